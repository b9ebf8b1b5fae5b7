// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/GlassWidget.h"
#include "panel/PanelServices.h"
#include "panel/PanelState.h"

#include <QPointer>
#include <QVariantAnimation>
#include <functional>
#include <memory>

class CappedScrollArea;
class Clock;
class PanelBottomBar;
class QLabel;
class QMenu;
class QVBoxLayout;
class Settings;
class ShapeButton;
class SymbolView;
class Timers;

// The panel's main view: header, the current page (reminders, settings or
// usage guide) and the bottom bar, on the warm glass. One Panel serves one
// presentation; the next presentation builds a new one, so it always opens
// on the reminders page with nothing expanded and the form closed.
//
// The hosting window follows sizeHint(): contentSizeChanged() is emitted on
// every change of it, at every animation frame while the height animates.
// The hint keeps within maximumHeight(); taller content scrolls.
class Panel : public GlassWidget {
    Q_OBJECT
public:
    static constexpr int panelWidth = 390;
    // Makes the widget that lies over the pull card and starts the drag
    // gesture when pressed; it is given the card as parent and kept covering it.
    using PullSurfaceFactory = std::function<QWidget*(QWidget* card)>;

    Panel(Timers& store, Settings& settings, const Clock& clock, PanelServices services = {},
          PullSurfaceFactory pullSurface = {}, QWidget* parent = nullptr);
    ~Panel() override;

    Timers& store() const { return m_store; }
    Settings& settings() const { return m_settings; }
    const Clock& clock() const { return m_clock; }
    const PanelServices& services() const { return m_services; }
    const PullSurfaceFactory& pullSurface() const { return m_pullSurface; }
    PanelState& state() { return m_state; }
    const PanelState& state() const { return m_state; }
    PanelPage page() const { return pageFor(m_state.showingTips, m_state.settings); }
    QWidget* pageWidget() const { return m_page; }
    ColorScheme scheme() const;

    // Navigation, each animated over 0.2 s.
    void toggleSettings();
    void toggleGuide();
    void back();
    void setAppearance(const QString& value);
    // The bottom bar's appearance menu, with the stored choice checked (none
    // when the stored string is none of the three).
    std::unique_ptr<QMenu> appearanceMenu();
    // "Delete all…" raises the confirmation; its answer removes everything or nothing.
    void askDeleteAll();
    void answerDeleteAll(bool remove);

    // One tick of the program's one-second clock: the shown page brings its
    // countdowns up to date. The panel keeps no timer of its own, so an open
    // panel wakes the program no more often than a closed one.
    void tick();

    // Something inside changed its size: follow it, animated over `ms`.
    void contentChanged(int ms);
    // Ends a running height animation at its target (tests, screenshots).
    void finishAnimation();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

Q_SIGNALS:
    void contentSizeChanged(QSize size);
    // The quit button: the program ends at once; every change is already saved.
    void quitRequested();
    // Escape: the panel wants to be closed.
    void closeRequested();
    // The interface language changed while this panel was up.
    void languageChanged();
    // After each tick of the program's clock (tick()).
    void ticked();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintInsideGlass(QPainter& painter, const QRectF& glass) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildHeader(QVBoxLayout* root);
    void buildBottomBar(QVBoxLayout* root);
    void buildPage();
    void retranslate();
    void followLanguage();
    void applyScheme();
    void settingChanged(const QString& key);
    void showConfirmation();
    int contentHeight() const;
    void placeContent();
    void navigate(const std::function<void()>& change);

    Timers& m_store;
    Settings& m_settings;
    const Clock& m_clock;
    PanelServices m_services;
    PullSurfaceFactory m_pullSurface;
    PanelState m_state;

    CappedScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_pageArea = nullptr;
    QWidget* m_page = nullptr;
    std::optional<PanelPage> m_builtPage;
    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    ShapeButton* m_backButton = nullptr;
    PanelBottomBar* m_bottomBar = nullptr;
    QPointer<QWidget> m_confirmation;

    QVariantAnimation m_heightAnimation;
    int m_shownHeight = 0;
};
