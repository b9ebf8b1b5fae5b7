// SPDX-License-Identifier: GPL-3.0-or-later
// The panel under the tray icon: what it shows, where it hangs, when it closes.
#include "shell/PanelPresenter.h"

#include "platform/DesktopGeometry.h"
#include "platform/OutsidePressMonitor.h"
#include "platform/TrayItem.h"
#include "shell/AnchoredPanel.h"
#include "shell/OutsideClickCatcher.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {
// A press this close to the bell snaps the panel's anchor to its middle.
constexpr int anchorSlop = 1;
// SNI hosts tell where the pointer was on activation but not where the icon
// is; a press this close to that point counts as one on the icon.
constexpr int activationSlop = 16;
// The farthest a tray icon's middle lies from the bar's edge the panel hangs from.
constexpr int barReach = 64;
// waybar 0.9.17 reports Activate's point inside its icon, not on the screen:
// a point this near the desktop's top-left corner, with no bar window under
// it, is such a point.
constexpr int iconRelativeReach = 48;

// Where a bar's tray is when nothing says where the icon is: at its end, as
// bars put their trays (waybar's modules-right, GNOME's, KDE's and others').
int trayEnd(const QRect& bar)
{
    return bar.right() - std::min(bar.height(), bar.width()) / 2;
}
// How far inside the work area's edge the panel's anchor stays when only
// the bar's edge is known.
constexpr int screenEdgeInset = 16;
} // namespace

PanelPresenter::PanelPresenter(const DesktopGeometry& desktop, QObject* parent)
    : QObject(parent)
    , m_desktop(desktop)
{
}

PanelPresenter::~PanelPresenter() = default;

AnchoredPanel& PanelPresenter::panel()
{
    if (!m_panel) {
        m_panel = std::make_unique<AnchoredPanel>();
        connect(m_panel.get(), &AnchoredPanel::deactivated, this, &PanelPresenter::panelDeactivated);
        connect(m_panel.get(), &AnchoredPanel::hidden, this, &PanelPresenter::updateCatcher);
    }
    return *m_panel;
}

void PanelPresenter::setStatusItem(TrayItem* item)
{
    if (m_status)
        disconnect(m_status, nullptr, this, nullptr);
    m_status = item;
    if (!item)
        return;
    connect(item, &TrayItem::activated, this, [this](QPoint p) {
        m_lastActivation = p;
        // Hosts report the click where the button went up, which after a
        // press dragged off the icon is far from it; the press that began
        // the click, when the desktop reported it, was on the icon.
        m_activationPress = std::exchange(m_lastDesktopPress, std::nullopt);
    });
    connect(item, &TrayItem::openRequested, this, [this](QPoint p) { m_lastActivation = p; });
}

void PanelPresenter::configurePanel()
{
    panel().configure(m_desktop.compositorActive());
}

void PanelPresenter::installOutsideClickMonitor(OutsidePressMonitor& monitor)
{
    // Without a compositor the catcher's clear pixels would be black; there
    // the loss of the activation has to do.
    m_catchOutsideClicks = !monitor.seesOtherPrograms() && m_desktop.compositorActive();
    connect(&monitor, &OutsidePressMonitor::pressed, this, &PanelPresenter::outsidePress, Qt::UniqueConnection);
}

void PanelPresenter::panelDeactivated()
{
    if (m_standalone)
        return;
    // Another window took the keyboard: people turned to it. Even where
    // presses in other programs are reported, this is the only sign of a
    // click on a Wayland surface (the desktop, the bar, a native window)
    // when the program runs in XWayland. Asked once the activation has moved
    // on: to a menu of the panel, or to the panel again, it stays open.
    QPointer<AnchoredPanel> panel(m_panel.get());
    QTimer::singleShot(0, this, [this, panel] {
        if (!panel || !panel->isVisible() || panel->isActiveWindow() || m_pressing || QApplication::activePopupWidget())
            return;
        if (m_catcher && m_catcher->owns(QApplication::activeWindow()))
            return;
        hideAsDismissed(QCursor::pos(), false);
    });
}

void PanelPresenter::hideAsDismissed(QPoint where, bool placeKnown)
{
    if (!m_panel || !m_panel->isVisible())
        return;
    m_panel->hide();
    m_dismissed.start();
    m_dismissedAt = where;
    m_dismissedAnchor = placeKnown ? std::nullopt : m_anchor;
}

void PanelPresenter::hidePanel()
{
    if (m_panel)
        m_panel->hide();
}

void PanelPresenter::pressBegan(QScreen* display, QPoint origin, bool fromHandle)
{
    m_pressing = true;
    m_pressFromHandle = fromHandle;
    m_display = display;
    if (!fromHandle) {
        QPoint at = origin;
        if (m_lastActivation == origin && m_activationPress && !barAt(*m_activationPress).isNull()) {
            at = *m_activationPress;
            if (QScreen* screen = QGuiApplication::screenAt(at))
                m_display = screen;
        }
        m_anchor = panelAnchorFor(m_display, at);
    }
    // A click toggles: it closes the main content it finds open, but turns
    // the title prompt into the main content. Where a host sends the click
    // only when the button goes up, the panel may have lost the activation
    // at the press already: a panel dismissed there just now was open for
    // this click.
    // Under XWayland a click on the bar is seen only as the lost activation,
    // with no place (the pointer's last known one may be stale): then the
    // click counts as the one on the bell when it lands where the panel hung
    // from.
    // The host's call comes after its own handling of the click, later still
    // on a busy machine.
    constexpr qint64 sameClick = 600;
    constexpr qint64 sameClickUnplaced = 1500;
    const bool atPlace = (m_dismissedAt - origin).manhattanLength() <= 2 * activationSlop;
    const bool atAnchor = m_dismissedAnchor && std::abs(origin.x() - m_dismissedAnchor->x()) <= activationSlop &&
                          std::abs(origin.y() - m_dismissedAnchor->y()) <= barReach;
    const qint64 since = m_dismissed.isValid() ? m_dismissed.elapsed() : sameClickUnplaced;
    const bool justDismissed = (atPlace && since < sameClick) || (atAnchor && since < sameClickUnplaced);
    m_dismissed.invalidate();
    m_wasOpen = (panel().isVisible() || justDismissed) && !m_lastActiveTitle;
    if (!fromHandle)
        hidePanel();
}

void PanelPresenter::dragStarted()
{
    // A drag from the pull card leaves the panel open until it really moves.
    if (m_pressFromHandle)
        hidePanel();
}

void PanelPresenter::clicked()
{
    if (!m_wasOpen)
        showPanel();
}

void PanelPresenter::pressEnded()
{
    m_pressing = false;
}

bool PanelPresenter::unknownPoint(QPoint p) const
{
    if (!barAt(p).isNull())
        return false;
    return m_lastActivation == p && p.x() >= 0 && p.y() >= 0 && p.x() < iconRelativeReach && p.y() < iconRelativeReach;
}

bool PanelPresenter::nearStatusItem(QPoint p, int slop) const
{
    if (m_status) {
        const QRect icon = m_status->iconGeometry();
        if (icon.isValid())
            return icon.adjusted(-slop, -slop, slop, slop).contains(p);
    }
    return false;
}

QRect PanelPresenter::barAt(QPoint p) const
{
    QScreen* screen = QGuiApplication::screenAt(p);
    const QRect bar = m_desktop.topLevelRectAt(p);
    if (!screen || !bar.contains(p) || bar.height() > screen->geometry().height() / 4)
        return {};
    return bar;
}

QRect PanelPresenter::nearestBar(const QRect& screen, QPoint p) const
{
    QRect nearest;
    int best = 0;
    for (const QRect& bar : m_desktop.bars()) {
        // Bars along the top or the bottom edge of this screen.
        if (!bar.intersects(screen) || bar.height() > screen.height() / 4)
            continue;
        const int dy = p.y() < bar.top() ? bar.top() - p.y() : std::max(0, p.y() - bar.bottom());
        const int dx = p.x() < bar.left() ? bar.left() - p.x() : std::max(0, p.x() - bar.right());
        const int distance = dy * screen.width() + dx;
        if (nearest.isNull() || distance < best) {
            nearest = bar;
            best = distance;
        }
    }
    return nearest;
}

QPoint PanelPresenter::panelAnchorFor(QScreen* screen, QPoint p) const
{
    const QRect icon = m_status ? m_status->iconGeometry() : QRect();
    // A StatusNotifierItem knows only the point of its last activation,
    // which tells nothing about the bar.
    const bool onIcon = icon.width() > 1 && icon.height() > 1 && nearStatusItem(p, anchorSlop);
    int x = onIcon ? int(QRectF(icon).center().x()) : p.x();
    // The panel hangs from the lower edge of the bar that holds the tray, or
    // stands on its upper edge when the bar is at the bottom of the screen.
    // The bar is the top-level window under the press; away from any (a
    // host reported a point off its bar) the nearest bar on the screen,
    // failing that the edge of the work area the bar reserves, or the icon.
    const QRect full = screen->geometry();
    const QRect work = m_desktop.workArea(*screen);
    QRect bar = barAt(p);
    if (bar.isNull() && !onIcon) {
        bar = nearestBar(full, p);
        if (!bar.isNull())
            x = unknownPoint(p) ? trayEnd(bar) : std::clamp(x, bar.left(), bar.right());
    }
    if (bar.isNull())
        bar = onIcon ? icon : QRect(p, QSize(1, 0));
    if (bar.center().y() > full.y() + full.height() / 2)
        return QPoint(x, std::min(bar.top(), work.y() + work.height()));
    return QPoint(x, std::max(bar.y() + bar.height(), work.y()));
}

void PanelPresenter::outsidePress(QPoint p)
{
    m_lastDesktopPress = p;
    if (!m_panel || !m_panel->isVisible() || m_standalone)
        return;
    // Presses on our own windows are the gesture's and the panel's business;
    // only clicks in other applications close the panel.
    if (onOwnWindow(p) || m_pressing || nearStatusItem(p, 1))
        return;
    if (m_lastActivation && QRect(*m_lastActivation, QSize())
                                .adjusted(-activationSlop, -activationSlop, activationSlop, activationSlop)
                                .contains(p))
        return;
    QPointer<PanelPresenter> self(this);
    QTimer::singleShot(0, this, [self, p] {
        if (self)
            self->hideAsDismissed(p);
    });
}

bool PanelPresenter::onOwnWindow(QPoint p) const
{
    if (m_panel && m_panel->isVisible() && m_panel->glassGeometry().contains(p))
        return true;
    // Menus and other popups the panel opened lie outside its frame.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The tray icon sits in the host's window (nearStatusItem tells);
        // the tether's window lets every click through.
        if (window == m_panel.get() || (m_catcher && m_catcher->owns(window)) || !window->isVisible() ||
            window->inherits("TrayIconWindow") || window->windowFlags().testFlag(Qt::WindowTransparentForInput))
            continue;
        if (window->frameGeometry().contains(p))
            return true;
    }
    return false;
}

void PanelPresenter::requestPanel()
{
    if (m_panel && m_panel->isVisible()) {
        m_panel->makeKeyAndOrderFront();
        return;
    }
    showPanel();
}

void PanelPresenter::showPanel(std::optional<Entry> entry)
{
    m_lastActiveTitle = entry.has_value();
    QWidget* content = nullptr;
    if (!entry && m_mainContentFactory)
        content = m_mainContentFactory();
    else if (entry && m_titlePromptFactory)
        content = m_titlePromptFactory(*entry);
    presentPanel(content);
}

QPoint PanelPresenter::unpressedAnchorPoint(QScreen** screen) const
{
    // The tray icon where the host tells the icon's place, else where the
    // host last activated it.
    const QRect icon = m_status ? m_status->iconGeometry() : QRect();
    if (icon.isValid() && QGuiApplication::screenAt(icon.center())) {
        *screen = QGuiApplication::screenAt(icon.center());
        return icon.center();
    }
    if (m_lastActivation && QGuiApplication::screenAt(*m_lastActivation)) {
        *screen = QGuiApplication::screenAt(*m_lastActivation);
        return *m_lastActivation;
    }
    // Neither known (a StatusNotifierItem host that has not activated the
    // item yet): the edge of the screen where the work area leaves room for
    // a bar, at its right end, where the desktops put their trays.
    QScreen* s = QGuiApplication::screenAt(QCursor::pos());
    if (!s)
        s = QGuiApplication::primaryScreen();
    *screen = s;
    if (!s)
        return {};
    const QRect full = s->geometry();
    const QRect work = m_desktop.workArea(*s);
    const int right = work.x() + work.width() - 1 - screenEdgeInset;
    if (work.y() > full.y())
        return QPoint(right, work.y() - 1);
    if (work.y() + work.height() < full.y() + full.height())
        return QPoint(right, work.y() + work.height());
    return QCursor::pos();
}

void PanelPresenter::presentPanel(QWidget* content)
{
    const int g = ++m_contentGeneration;
    if (!m_display || !m_anchor) {
        // Opened before any press (a notification, a second start).
        QScreen* screen = nullptr;
        const QPoint p = unpressedAnchorPoint(&screen);
        if (!screen) {
            delete content;
            return;
        }
        m_display = screen;
        m_anchor = panelAnchorFor(screen, p);
    }
    const QRect work = m_desktop.workArea(*m_display);
    const QRect screen = m_display->geometry();
    panel().setGlassHeightLimit(m_standalone ? work.height() - panel().frameAllowance()
                                             : glassHeightLimit(work, *m_anchor, screen));
    panel().setStandsOnBar(m_anchor->y() > screen.y() + screen.height() / 2);
    QPointer<PanelPresenter> self(this);
    panel().present(content, [self, g](QSize size) {
        if (self && self->m_contentGeneration == g)
            self->placePanel(size.width(), size.height());
    });
    if (content) {
        const QSize fitting = content->sizeHint();
        placePanel(fitting.width(), fitting.height());
    }
    panel().makeKeyAndOrderFront();
    // Now that it is shown, where the window manager would put it elsewhere.
    m_desktop.keepWindowAt(panel().winId(), panel().geometry());
    updateCatcher();
    Q_EMIT panelShown();
}

void PanelPresenter::updateCatcher()
{
    const bool wanted = m_catchOutsideClicks && !m_standalone && m_panel && m_panel->isVisible() && m_display;
    if (!wanted) {
        if (m_catcher)
            m_catcher->hide();
        return;
    }
    if (!m_catcher) {
        m_catcher = std::make_unique<OutsideClickCatcher>();
        connect(m_catcher.get(), &OutsideClickCatcher::pressed, this, [this](QPoint p) {
            if (!m_pressing)
                hideAsDismissed(p);
        });
    }
    m_catcher->cover(m_desktop.workArea(*m_display), m_panel->glassGeometry());
    if (!m_catcher->isVisible())
        m_catcher->show();
}

void PanelPresenter::placePanel(int width, int height)
{
    if (!m_display || !m_anchor || width <= 0 || height <= 0)
        return;
    if (m_standalone) {
        // The window manager places an ordinary window; only its size is ours.
        panel().setContentSize(QSize(width, height));
        return;
    }
    panel().setFrame(anchoredPanelFrame(*m_anchor, m_display->geometry(), QSize(width, height), panel().glassMargins(),
                                        m_desktop.workArea(*m_display)));
    m_desktop.keepWindowAt(panel().winId(), panel().geometry());
    if (m_catcher && m_catcher->isVisible())
        updateCatcher();
}

void PanelPresenter::setStandalone(bool standalone)
{
    if (m_standalone == standalone)
        return;
    m_standalone = standalone;
    const bool wasShown = m_panel && m_panel->isVisible();
    panel().setOrdinaryWindow(standalone, m_desktop.compositorActive());
    applyTitle();
    // A panel open when its bell went away stays open, as a window; the
    // window closes when the bell comes, which opens the panel from then on.
    if (wasShown && standalone)
        showPanel();
}

void PanelPresenter::setCountdown(const QString& countdown)
{
    if (m_countdown == countdown)
        return;
    m_countdown = countdown;
    applyTitle();
}

void PanelPresenter::applyTitle()
{
    if (!m_standalone) {
        panel().setWindowTitle(QStringLiteral("Tollvik Reminder panel"));
        return;
    }
    // Without a tray the window's title is where the countdown shows, in
    // the taskbar and the window switcher.
    const QString name = QStringLiteral("Tollvik Reminder");
    panel().setWindowTitle(m_countdown.isEmpty() ? name : m_countdown + QStringLiteral(" · ") + name);
}
