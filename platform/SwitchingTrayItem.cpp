#include "platform/SwitchingTrayItem.h"

#include "platform/StatusNotifierItem.h"
#include "platform/XEmbedTrayIcon.h"

SwitchingTrayItem::SwitchingTrayItem(QObject* parent)
    : TrayItem(parent)
    , m_xembed(std::make_unique<XEmbedTrayIcon>())
{
    relay(m_xembed.get());
    connect(m_xembed.get(), &TrayItem::dockedChanged, this, [this](bool docked) {
        if (docked) {
            // Not from inside the item's own signal: safe to drop it here.
            m_grace.stop();
            m_sni.reset();
        } else {
            offerStatusNotifierItem();
        }
        update();
    });
    m_grace.setSingleShot(true);
    m_grace.setInterval(3000);
    connect(&m_grace, &QTimer::timeout, this, &SwitchingTrayItem::offerStatusNotifierItem);
    if (XEmbedTrayIcon::managerPresent())
        m_grace.start();
    else
        offerStatusNotifierItem();
}

SwitchingTrayItem::~SwitchingTrayItem() = default;

void SwitchingTrayItem::relay(TrayItem* item)
{
    connect(item, &TrayItem::pressed, this, &TrayItem::pressed);
    connect(item, &TrayItem::moved, this, &TrayItem::moved);
    connect(item, &TrayItem::released, this, &TrayItem::released);
    connect(item, &TrayItem::activated, this, &TrayItem::activated);
    connect(item, &TrayItem::openRequested, this, &TrayItem::openRequested);
}

void SwitchingTrayItem::offerStatusNotifierItem()
{
    if (m_sni || m_xembed->isDocked())
        return;
    m_sni = std::make_unique<StatusNotifierItem>();
    relay(m_sni.get());
    connect(m_sni.get(), &TrayItem::dockedChanged, this, &SwitchingTrayItem::update);
    m_sni->setContent(m_content);
    m_sni->setMenu(m_menu);
}

TrayItem* SwitchingTrayItem::active() const
{
    if (m_xembed->isDocked())
        return m_xembed.get();
    if (m_sni && m_sni->isDocked())
        return m_sni.get();
    return nullptr;
}

void SwitchingTrayItem::update()
{
    const bool docked = active() != nullptr;
    if (docked == m_docked)
        return;
    m_docked = docked;
    Q_EMIT dockedChanged(docked);
}

void SwitchingTrayItem::setContent(const TrayContent& content)
{
    m_content = content;
    m_xembed->setContent(content);
    if (m_sni)
        m_sni->setContent(content);
}

void SwitchingTrayItem::setMenu(TrayMenu* menu)
{
    m_menu = menu;
    if (m_sni)
        m_sni->setMenu(menu);
}

QString SwitchingTrayItem::backendName() const
{
    const TrayItem* item = active();
    return item ? item->backendName() : QString();
}

bool SwitchingTrayItem::isDocked() const
{
    return m_docked;
}

QRect SwitchingTrayItem::iconGeometry() const
{
    const TrayItem* item = active();
    return item ? item->iconGeometry() : QRect();
}

bool SwitchingTrayItem::reportsDrag() const
{
    const TrayItem* item = active();
    return item && item->reportsDrag();
}
