// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StatusNotifierItem.h"

#include "platform/DBusMenuExporter.h"
#include "platform/StatusNotifierItemAdaptor.h"
#include "platform/TemplateInk.h"
#include "platform/X11.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString itemPath = QStringLiteral("/StatusNotifierItem");
// Ayatana's indicator service, the watcher of MATE's and Xfce's indicator
// applets, runs under this name too.
const QString ayatanaService = QStringLiteral("org.ayatana.indicator.application");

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
    // On the bus before the item is registered: hosts read the menu's path
    // with the other properties, and drop an item whose menu is not there.
    m_menu = std::make_unique<DBusMenuExporter>(m_bus, menuPath());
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
        if (!reply.isError())
            askWhetherHostDrawsOnlyNames();
    });
}

void StatusNotifierItem::askWhetherHostDrawsOnlyNames()
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    call << ayatanaService;
    auto* pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<bool> reply = *w;
        const bool namesOnly = reply.isValid() && reply.value();
        if (namesOnly == m_namesOnlyHost)
            return;
        const QString before = iconName();
        m_namesOnlyHost = namesOnly;
        if (iconName() != before)
            Q_EMIT m_adaptor->NewIcon();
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

    const QString nameBefore = iconName();
    m_iconName = content.iconName;
    m_pictureOverName = content.pictureOverName;
    // Where no name goes out, hosts do not look in the folder either.
    const bool newIcon = pixmaps != m_pixmaps || iconName() != nameBefore ||
                         (!iconName().isEmpty() && content.iconThemePath != m_iconThemePath);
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

void StatusNotifierItem::hostRequestedPanel(std::optional<QPoint> globalPos)
{
    const QPoint p = globalPos.value_or(m_lastActivation.isValid() ? m_lastActivation.topLeft() : QCursor::pos());
    m_lastActivation = QRect(p, QSize(1, 1));
    Q_EMIT openRequested(p);
}

void StatusNotifierItem::setActivationToken(const QString& token)
{
    // Qt's Wayland windows raise themselves with the token in this variable
    // (and consume it); under X11 it is harmless.
    if (!token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
}

QString StatusNotifierItem::menuPath()
{
    return QStringLiteral("/MenuBar");
}

void StatusNotifierItem::setMenu(TrayMenu* menu)
{
    m_menu->setMenu(menu);
}
