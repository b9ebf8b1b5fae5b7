// The panel under the tray icon: what it shows, where it hangs, when it closes.
#include "app/Delegate.h"

#include "panel/Panel.h"
#include "panel/QuickTitle.h"
#include "platform/OutsidePressMonitor.h"
#include "platform/TrayItem.h"
#include "platform/X11Desktop.h"
#include "reminders/Timers.h"
#include "shell/AnchoredPanel.h"
#include "shell/PullTarget.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {
// SNI hosts tell where the pointer was on activation but not where the icon
// is; a press this close to that point counts as one on the icon.
constexpr int activationSlop = 16;
} // namespace

AnchoredPanel& Delegate::panel()
{
    if (!m_panel)
        m_panel = std::make_unique<AnchoredPanel>();
    return *m_panel;
}

void Delegate::configurePanel()
{
    panel().configure(X11Desktop::compositorActive());
}

void Delegate::hidePanel()
{
    if (m_panel)
        m_panel->hide();
}

void Delegate::installOutsideClickMonitor()
{
    if (m_outsideClickMonitor)
        return;
    m_outsideClickMonitor = std::make_unique<OutsidePressMonitor>();
    connect(m_outsideClickMonitor.get(), &OutsidePressMonitor::pressed, this, &Delegate::outsidePress);
}

void Delegate::outsidePress(QPoint p)
{
    if (!m_panel || !m_panel->isVisible())
        return;
    // Presses on our own windows are the gesture's and the panel's business;
    // only clicks in other applications close the panel.
    if (m_panel->frameGeometry().contains(p) || m_origin || nearStatusItem(p, 1))
        return;
    if (m_lastActivation &&
        (QRect(*m_lastActivation, QSize()).adjusted(-activationSlop, -activationSlop, activationSlop, activationSlop))
            .contains(p))
        return;
    QPointer<AnchoredPanel> panel(m_panel.get());
    QTimer::singleShot(0, this, [panel] {
        if (panel)
            panel->hide();
    });
}

void Delegate::showPanel(std::optional<Entry> entry)
{
    m_lastActiveTitle = entry.has_value();
    QWidget* content = nullptr;
    if (!entry) {
        QPointer<Delegate> self(this);
        auto pullPressed = [self](QPoint p) {
            if (self)
                self->beginPress(true, p);
        };
        if (m_mainContentFactory) {
            content = m_mainContentFactory(*m_store, pullPressed);
        } else {
            auto* main = new Panel(*m_store, m_settings, m_clock, {},
                                   [pullPressed](QWidget* card) { return PullTarget::over(card, pullPressed); });
            connect(main, &Panel::quitRequested, QCoreApplication::instance(), &QCoreApplication::quit);
            content = main;
        }
    } else {
        QPointer<Delegate> self(this);
        const QUuid id = entry->id;
        auto finish = [self, id](std::optional<QString> title) {
            if (!self)
                return;
            if (title)
                self->m_store->rename(id, *title);
            else
                self->m_store->remove({id});
            self->refreshStatus();
            self->hidePanel();
        };
        content =
            m_titlePromptFactory ? m_titlePromptFactory(*entry, finish) : new QuickTitle(*entry, finish, m_settings);
    }
    presentPanel(content);
}

void Delegate::presentPanel(QWidget* content)
{
    const int g = ++m_contentGeneration;
    if (!m_display || !m_anchor) {
        // Opened before any press (a notification, a second start): hang it
        // from the tray icon, or where the host last activated it, or, with
        // neither known, from where the pointer is.
        QRect icon = m_status ? m_status->iconGeometry() : QRect();
        QPoint p = icon.isValid() ? icon.center() : m_lastActivation.value_or(QCursor::pos());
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
    QPointer<Delegate> self(this);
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

void Delegate::placePanel(int width, int height)
{
    if (!m_display || !m_anchor || width <= 0 || height <= 0)
        return;
    panel().setFrame(anchoredPanelFrame(*m_anchor, m_display->geometry(), QSize(width, height)));
}
