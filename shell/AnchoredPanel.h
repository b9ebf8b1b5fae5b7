// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

// The window that hangs under the tray icon: frameless, translucent, above
// other windows, able to take the keyboard, without a taskbar entry. It hosts
// one content widget at a time, sized to that widget's size hint, and reports
// every change of the hint so the owner can place it again.
//
// With a compositor a glass content gets room around it for its shadow; the
// window then takes clicks on the glass only, and the shadow lets them
// through to what lies below.
class AnchoredPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int cornerRadius = 18;

    AnchoredPanel();

    // The window's standing properties; translucent only with a compositor.
    void configure(bool translucent);
    // An ordinary window (a frame, a taskbar entry, placed by the window
    // manager) for a desktop without a tray, or the anchored panel again.
    // Either way the window is hidden; the owner shows it again.
    void setOrdinaryWindow(bool ordinary, bool translucent);
    bool isOrdinaryWindow() const { return m_ordinary; }
    // The room the window manager's frame takes above and below the content
    // of an ordinary window (a guess until it has been shown).
    int frameAllowance() const;
    // Resizes an ordinary window to its content, leaving its place to the
    // window manager.
    void setContentSize(QSize size);
    // The tallest the glass may be: a content that can scroll keeps within it.
    void setGlassHeightLimit(int height);
    // The panel stands on a bar below it (true) or hangs from one above it.
    // Where clicks on the shadow do not fall through to the bar (XWayland),
    // the shadow stops short of the bar.
    void setStandsOnBar(bool standsOnBar) { m_standsOnBar = standsOnBar; }
    // The room around the glass (the shadow), zero without a compositor.
    QMargins glassMargins() const;
    // The glass on the screen: what people see of the panel and can click.
    QRect glassGeometry() const;

    // Replaces the content (the old one is deleted later, so a callback of
    // the old content may still be on the stack). `sizeReport` is called
    // queued with the content's size hint now and after every change of it.
    void present(QWidget* content, std::function<void(QSize)> sizeReport);
    QWidget* content() const { return m_content; }

    // The frame with the content resized to it.
    void setFrame(const QRect& frame);
    // Shows the window, puts it on top and gives it the keyboard.
    void makeKeyAndOrderFront();

Q_SIGNALS:
    // The window lost the activation (the keyboard went to another window).
    void deactivated();
    // The window was hidden, for whatever reason.
    void hidden();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private Q_SLOTS:
    void reportSize();

private:
    void applyGlassHeightLimit();
    void updateInputRegion();

    QPointer<QWidget> m_content;
    std::function<void(QSize)> m_sizeReport;
    bool m_translucent = true;
    bool m_standsOnBar = false;
    bool m_ordinary = false;
    // The shadow margins last told to the window manager.
    QMargins m_shadowExtents;
    int m_glassHeightLimit = QWIDGETSIZE_MAX;
};

// Where the panel goes for a content of `size` (its glass and the `margins`
// around it) hanging from `anchor` on a screen. The glass: 3 points below
// the anchor, centred on it, at least 4 points inside the left and right
// edges of the work area (of the screen when none is given; the left wins
// when it is too narrow). An anchor in
// the screen's lower half (a tray at the bottom) gets the panel above it
// instead, 3 points above the anchor. The glass never leaves the work area
// (the screen when none is given): a panel that would reach past its far
// edge moves back until it is 4 points inside.
QRect anchoredPanelFrame(QPoint anchor, const QRect& screen, QSize size, const QMargins& margins = {},
                         const QRect& work = {});
// The tallest glass that fits the work area with the gap and the margin.
int glassHeightLimit(const QRect& work);
// The tallest glass that fits between `anchor` and the work area's far
// edge on the side the panel opens to (see anchoredPanelFrame); the whole
// work area's for an anchor near the middle of the screen.
int glassHeightLimit(const QRect& work, QPoint anchor, const QRect& screen);
