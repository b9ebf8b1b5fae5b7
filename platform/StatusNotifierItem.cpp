#include "platform/StatusNotifierItem.h"

#include "platform/StatusNotifierItemAdaptor.h"
#include "platform/TemplateInk.h"
#include "platform/X11.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString itemPath = QStringLiteral("/StatusNotifierItem");

// The sizes hosts commonly draw, at single and double density.
constexpr int iconSide = 22;

int nextInstance()
{
    static int instance = 0;
    return ++instance;
}
} // namespace

StatusNotifierItem::StatusNotifierItem(QObject* parent)
    : TrayItem(parent)
    , m_bus(QDBusConnection::sessionBus())
    , m_serviceName(QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                        .arg(QCoreApplication::applicationPid())
                        .arg(nextInstance()))
    , m_watcher(watcherService, m_bus, QDBusServiceWatcher::WatchForOwnerChange)
{
    Sni::registerTypes();
    m_adaptor = new StatusNotifierItemAdaptor(this);
    m_exported = m_bus.isConnected() && m_bus.registerObject(itemPath, this, QDBusConnection::ExportAdaptors) &&
                 m_bus.registerService(m_serviceName);
    if (!m_exported) {
        qWarning("tollvik-reminder: cannot offer the tray item on the session bus: %s",
                 qPrintable(m_bus.lastError().message()));
        return;
    }
    connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                setRegistered(false);
                if (!newOwner.isEmpty())
                    registerWithWatcher();
            });
    registerWithWatcher();
}

StatusNotifierItem::~StatusNotifierItem()
{
    if (m_exported) {
        m_bus.unregisterService(m_serviceName);
        m_bus.unregisterObject(itemPath);
    }
}

bool StatusNotifierItem::watcherPresent()
{
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(watcherService).value();
}

void StatusNotifierItem::registerWithWatcher()
{
    QDBusMessage call = QDBusMessage::createMethodCall(watcherService, watcherPath, watcherService,
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    auto* pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<> reply = *w;
        // No watcher yet is normal: the service watcher calls again when one appears.
        setRegistered(!reply.isError());
    });
}

void StatusNotifierItem::setRegistered(bool registered)
{
    if (m_registered == registered)
        return;
    m_registered = registered;
    Q_EMIT dockedChanged(registered);
}

void StatusNotifierItem::setContent(const TrayContent& content)
{
    SniPixmapList pixmaps;
    if (content.paint) {
        for (const qreal dpr : {1.0, 2.0}) {
            const QImage image = content.paint(QSize(iconSide, iconSide), dpr);
            pixmaps.append(Sni::pixmapFromImage(content.isTemplate ? TemplateInk::haloed(image) : image));
        }
    }
    SniToolTip tip;
    // The first line is the heading, the rest the body.
    const qsizetype lineEnd = content.toolTip.indexOf(QLatin1Char('\n'));
    tip.title = lineEnd < 0 ? content.toolTip : content.toolTip.left(lineEnd);
    tip.text = lineEnd < 0 ? QString() : content.toolTip.mid(lineEnd + 1);

    const bool newIcon =
        pixmaps != m_pixmaps || content.iconName != m_iconName || content.iconThemePath != m_iconThemePath;
    m_iconName = content.iconName;
    m_iconThemePath = content.iconThemePath;
    const bool newTip = tip != m_toolTip;
    const bool newLabel = content.label != m_label;
    m_pixmaps = pixmaps;
    m_toolTip = tip;
    m_label = content.label;
    if (newIcon)
        Q_EMIT m_adaptor->NewIcon();
    if (newTip)
        Q_EMIT m_adaptor->NewToolTip();
    if (newLabel)
        Q_EMIT m_adaptor->XAyatanaNewLabel(m_label, m_adaptor->labelGuide());
}

void StatusNotifierItem::hostActivated(QPoint screenPos)
{
    // Hosts count the X screen's pixels (Plasma on Wayland multiplies its
    // own coordinates so for XWayland clients that scale themselves).
    const QPoint globalPos = X11::toLogical(screenPos);
    m_lastActivation = QRect(globalPos, QSize(1, 1));
    Q_EMIT activated(globalPos);
}

void StatusNotifierItem::hostRequestedPanel(QPoint globalPos)
{
    m_lastActivation = QRect(globalPos, QSize(1, 1));
    Q_EMIT openRequested(globalPos);
}
