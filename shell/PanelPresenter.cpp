// The panel under the tray icon: what it shows, where it hangs, when it closes.
#include "shell/PanelPresenter.h"

#include "platform/DesktopGeometry.h"
#include "platform/OutsidePressMonitor.h"
#include "platform/TrayItem.h"
#include "shell/AnchoredPanel.h"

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
    m_seesOutsidePresses = monitor.seesOtherPrograms();
    connect(&monitor, &OutsidePressMonitor::pressed, this, &PanelPresenter::outsidePress, Qt::UniqueConnection);
}

void PanelPresenter::panelDeactivated()
{
    if (m_seesOutsidePresses)
        return;
    // Without reports of other programs' presses, losing the keyboard to
    // another window stands for a click there. Asked once the activation
    // has moved on: to a menu of the panel it stays open.
    QPointer<AnchoredPanel> panel(m_panel.get());
    QTimer::singleShot(0, this, [this, panel] {
        if (!panel || !panel->isVisible() || panel->isActiveWindow() || m_pressing || QApplication::activePopupWidget())
            return;
        panel->hide();
    });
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
    // the title prompt into the main content.
    m_wasOpen = panel().isVisible() && !m_lastActiveTitle;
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
            x = std::clamp(x, bar.left(), bar.right());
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
    if (!m_panel || !m_panel->isVisible())
        return;
    // Presses on our own windows are the gesture's and the panel's business;
    // only clicks in other applications close the panel.
    if (onOwnWindow(p) || m_pressing || nearStatusItem(p, 1))
        return;
    if (m_lastActivation && QRect(*m_lastActivation, QSize())
                                .adjusted(-activationSlop, -activationSlop, activationSlop, activationSlop)
                                .contains(p))
        return;
    QPointer<AnchoredPanel> panel(m_panel.get());
    QTimer::singleShot(0, this, [panel] {
        if (panel)
            panel->hide();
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
        if (window == m_panel.get() || !window->isVisible() || window->inherits("TrayIconWindow") ||
            window->windowFlags().testFlag(Qt::WindowTransparentForInput))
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

void PanelPresenter::presentPanel(QWidget* content)
{
    const int g = ++m_contentGeneration;
    if (!m_display || !m_anchor) {
        // Opened before any press (a notification, a second start): hang it
        // from the tray icon, or where the host last activated it, or, with
        // neither known, from where the pointer is.
        const QRect icon = m_status ? m_status->iconGeometry() : QRect();
        const QPoint p = icon.isValid() ? icon.center() : m_lastActivation.value_or(QCursor::pos());
        QScreen* screen = QGuiApplication::screenAt(p);
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (!screen) {
            delete content;
            return;
        }
        m_display = screen;
        m_anchor = panelAnchorFor(screen, p);
    }
    panel().setGlassHeightLimit(glassHeightLimit(m_desktop.workArea(*m_display)));
    const QRect screen = m_display->geometry();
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
}

void PanelPresenter::placePanel(int width, int height)
{
    if (!m_display || !m_anchor || width <= 0 || height <= 0)
        return;
    panel().setFrame(anchoredPanelFrame(*m_anchor, m_display->geometry(), QSize(width, height), panel().glassMargins(),
                                        m_desktop.workArea(*m_display)));
}
