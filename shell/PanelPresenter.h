// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Entry.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <functional>
#include <memory>
#include <optional>

class AnchoredPanel;
class OutsideClickCatcher;
class DesktopGeometry;
class OutsidePressMonitor;
class QWidget;
class TrayItem;

// The panel under the tray icon: what it shows, where it hangs and when it
// closes. It hangs from the bar that holds the tray, below the press that
// opened it (or above a bar at the bottom of the screen), inside the work
// area, and follows its content's size. It closes at a click in another
// program, when another window takes the activation (under XWayland no X
// client sees presses on Wayland surfaces, so that is all it learns of a
// click there), on Escape and at a second click on the bell; a drag from the
// bell or the pull card hides it.
//
// On a desktop without any tray the panel is an ordinary window instead:
// listed in the taskbar and the window switcher, placed by the window
// manager, its title carrying the countdown.
class PanelPresenter : public QObject {
    Q_OBJECT
public:
    // The panel's main view, and the title prompt of a new timer.
    using MainContentFactory = std::function<QWidget*()>;
    using TitlePromptFactory = std::function<QWidget*(const Entry& entry)>;

    explicit PanelPresenter(const DesktopGeometry& desktop, QObject* parent = nullptr);
    ~PanelPresenter() override;

    void setMainContentFactory(MainContentFactory factory) { m_mainContentFactory = std::move(factory); }
    void setTitlePromptFactory(TitlePromptFactory factory) { m_titlePromptFactory = std::move(factory); }
    // The icon the panel hangs from, and whose activations tell where it is.
    void setStatusItem(TrayItem* item);
    // The window's standing properties; translucent only with a compositor.
    void configurePanel();
    // Closes the panel at presses in other programs; on a desktop that does
    // not tell about them, when the panel loses the activation to a window
    // that is not ours.
    void installOutsideClickMonitor(OutsidePressMonitor& monitor);

    // The main content without an entry, the title prompt for a new timer with one.
    void showPanel(std::optional<Entry> entry = std::nullopt);
    // Asked for from outside the gesture (a second start, a notification, a
    // right click on the icon): shows the main content, or only raises the
    // panel when it is open, so any number of requests builds it once.
    void requestPanel();
    void presentPanel(QWidget* content);
    void placePanel(int width, int height);
    void hidePanel();
    // No tray shows the bell: the panel becomes an ordinary window (and an
    // anchored one again once a tray appears).
    void setStandalone(bool standalone);
    bool standalone() const { return m_standalone; }
    // The countdown the tray would show, for the standalone window's title.
    void setCountdown(const QString& countdown);
    // A press anywhere on the desktop.
    void outsidePress(QPoint globalPos);
    // A point on one of the program's own windows: the panel's glass, a menu
    // it opened, the tray icon.
    bool onOwnWindow(QPoint globalPos) const;

    AnchoredPanel& panel();
    // The panel shows (or last showed) the title prompt rather than the main view.
    bool lastActiveTitle() const { return m_lastActiveTitle; }

    // The press's part in what the panel does (the gesture's signals).
    void pressBegan(QScreen* display, QPoint origin, bool fromHandle);
    void dragStarted();
    void clicked();
    void pressEnded();

private:
    QPoint panelAnchorFor(QScreen* screen, QPoint p) const;
    // The bar under a point: the top-level window there, if it is low enough
    // to be one; a null rectangle otherwise.
    QRect barAt(QPoint p) const;
    // The desktop's bar along the top or bottom of `screen` closest to `p`.
    QRect nearestBar(const QRect& screen, QPoint p) const;
    void panelDeactivated();
    // `p` tells nothing of where the icon is (a host's point inside its
    // icon): the panel hangs at the tray's end of the nearest bar.
    bool unknownPoint(QPoint p) const;
    // Hidden because people turned to something else (a click elsewhere,
    // another window activated): a click on the bell that caused it closes.
    // `placeKnown` false: where the click that dismissed the panel was is not known.
    void hideAsDismissed(QPoint where, bool placeKnown = true);
    bool nearStatusItem(QPoint p, int slop) const;
    // Where the panel hangs when it opens before any press.
    QPoint unpressedAnchorPoint(QScreen** screen) const;
    void applyTitle();
    // The catcher around the panel as it is now shown, or hidden with it.
    void updateCatcher();

    const DesktopGeometry& m_desktop;
    std::unique_ptr<AnchoredPanel> m_panel;
    QPointer<TrayItem> m_status;
    MainContentFactory m_mainContentFactory;
    TitlePromptFactory m_titlePromptFactory;
    // Where the panel hangs from, once a press or a presentation set it.
    QPointer<QScreen> m_display;
    std::optional<QPoint> m_anchor;
    // Tells a size report of an older content apart.
    int m_contentGeneration = 0;
    // The title prompt of a new timer is what the panel shows.
    bool m_lastActiveTitle = false;
    bool m_pressing = false;
    bool m_pressFromHandle = false;
    bool m_wasOpen = false;
    // Where the desktop does not report presses in other programs but
    // composites (XWayland), a clear window around the panel takes them.
    bool m_catchOutsideClicks = false;
    std::unique_ptr<OutsideClickCatcher> m_catcher;
    // An ordinary window, for a desktop without a tray.
    bool m_standalone = false;
    QString m_countdown;
    // When the panel was last dismissed by a click elsewhere or the loss of
    // the activation: a press on the bell that began it must not reopen it.
    QElapsedTimer m_dismissed;
    QPoint m_dismissedAt;
    // Where the panel hung from when it was dismissed by a click in an unknown place.
    std::optional<QPoint> m_dismissedAnchor;
    // Where the last host activation happened: SNI hosts do not tell where
    // the icon is, so this stands for its place.
    std::optional<QPoint> m_lastActivation;
    // The last press the desktop reported, and the one that began the click
    // the host last activated the item with.
    std::optional<QPoint> m_lastDesktopPress;
    std::optional<QPoint> m_activationPress;
};
