/*
 * Runs two tray backends side by side until one reports that it is docked, then keeps and queries
 * that one alone. Content goes to whichever backends still exist, and the pointer and activation
 * signals of both pass through from the start. Until the first docked report settles the choice,
 * queries answer with false or an empty value.
 */
#include "platform/WaitingTrayItem.h"

#include "platform/StatusNotifierItem.h"
#include "platform/XEmbedTrayIcon.h"

WaitingTrayItem::WaitingTrayItem(QObject* parent)
    : TrayItem(parent)
    , m_xembed(std::make_unique<XEmbedTrayIcon>())
    , m_sni(std::make_unique<StatusNotifierItem>())
{
    adopt(m_xembed.get());
    adopt(m_sni.get());
}

WaitingTrayItem::~WaitingTrayItem() = default;

void WaitingTrayItem::adopt(TrayItem* item)
{
    connect(item, &TrayItem::pressed, this, &TrayItem::pressed);
    connect(item, &TrayItem::moved, this, &TrayItem::moved);
    connect(item, &TrayItem::released, this, &TrayItem::released);
    connect(item, &TrayItem::activated, this, &TrayItem::activated);
    connect(item, &TrayItem::openRequested, this, &TrayItem::openRequested);
    connect(item, &TrayItem::dockedChanged, this, [this, item](bool docked) {
        // The choice is made before the signal goes on, so a listener that asks isDocked() or
        // iconGeometry() already reaches the winner. A report from a backend that was not chosen
        // stops here.
        if (docked && !m_chosen)
            chosen(item);
        if (item == m_chosen)
            Q_EMIT dockedChanged(docked);
    });
}

void WaitingTrayItem::chosen(TrayItem* winner)
{
    m_chosen = winner;
    // The loser is not emitting right now (only the winner is): safe to drop.
    if (winner == m_xembed.get())
        m_sni.reset();
    else
        m_xembed.reset();
}

void WaitingTrayItem::setContent(const TrayContent& content)
{
    for (TrayItem* item : {m_xembed.get(), m_sni.get()}) {
        if (item)
            item->setContent(content);
    }
}

QString WaitingTrayItem::backendName() const
{
    return m_chosen ? m_chosen->backendName() : QString();
}

bool WaitingTrayItem::isDocked() const
{
    return m_chosen && m_chosen->isDocked();
}

QRect WaitingTrayItem::iconGeometry() const
{
    return m_chosen ? m_chosen->iconGeometry() : QRect();
}
