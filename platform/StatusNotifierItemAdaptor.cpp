// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StatusNotifierItemAdaptor.h"

#include "platform/StatusNotifierItem.h"

StatusNotifierItemAdaptor::StatusNotifierItemAdaptor(StatusNotifierItem* item)
    : QDBusAbstractAdaptor(item)
    , m_item(item)
{
    // Hosts are told of changes by the item itself, at the moment they happen.
    setAutoRelaySignals(false);
}

QString StatusNotifierItemAdaptor::iconName() const
{
    return m_item->iconName();
}

QString StatusNotifierItemAdaptor::iconThemePath() const
{
    return m_item->iconThemePath();
}

SniPixmapList StatusNotifierItemAdaptor::iconPixmap() const
{
    return m_item->iconPixmaps();
}

SniToolTip StatusNotifierItemAdaptor::toolTip() const
{
    return m_item->toolTip();
}

QString StatusNotifierItemAdaptor::label() const
{
    return m_item->label();
}

QString StatusNotifierItemAdaptor::labelGuide() const
{
    // The widest text of the same shape, so hosts keep the label's room steady.
    QString guide = m_item->label();
    for (QChar& c : guide) {
        if (c.isDigit())
            c = QLatin1Char('0');
    }
    return guide;
}

void StatusNotifierItemAdaptor::Activate(int x, int y)
{
    m_item->hostActivated(QPoint(x, y));
}

void StatusNotifierItemAdaptor::SecondaryActivate(int x, int y)
{
    m_item->hostRequestedPanel(QPoint(x, y));
}

void StatusNotifierItemAdaptor::ContextMenu(int x, int y)
{
    // Hosts that show the exported menu themselves never call this; for the
    // others the panel holds everything the menu does.
    m_item->hostRequestedPanel(QPoint(x, y));
}

void StatusNotifierItemAdaptor::XAyatanaSecondaryActivate(uint)
{
    m_item->hostRequestedPanel(std::nullopt);
}

void StatusNotifierItemAdaptor::ProvideXdgActivationToken(const QString& token)
{
    m_item->setActivationToken(token);
}

QDBusObjectPath StatusNotifierItemAdaptor::menu() const
{
    return QDBusObjectPath(m_item->menuPath());
}

void StatusNotifierItemAdaptor::Scroll(int, const QString&) {}
