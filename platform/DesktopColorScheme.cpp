// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DesktopColorScheme.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

namespace {
// Follows the desktop's colour scheme through the settings portal and emits changed() when the
// preference or the application palette changes. The constructor subscribes to the portal's signal
// first and asks for the current value second, so a change between the two is not missed. The
// reply and the signal both end in apply(), which unwraps the value, maps it to a preference and
// stays quiet when nothing differs. Once a signal has been heard, m_heardChange makes a later
// reply to the first question count as outdated.
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

// Read() answers with the value inside a variant inside a variant (older
// portals) or inside one: unwrap them all.
QVariant unwrapped(QVariant value)
{
    // A number inside two variants takes two turns; a plain value takes none and is returned as it
    // came.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}
} // namespace

DesktopColorScheme::DesktopColorScheme(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{
    // Installed before the connection check, so palette changes are reported even without a
    // session bus.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
    if (!m_bus.isConnected())
        return;
    m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(onSettingChanged(QDBusMessage)));
    // Asked without waiting: start-up does not hang on a slow or missing portal.
    QDBusMessage read =
        QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    read << appearanceNamespace << colorSchemeKey;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DesktopColorScheme::onRead);
}

DesktopColorScheme& DesktopColorScheme::instance()
{
    // Not deleted here, so no destructor runs while statics are torn down. The first call has to
    // come after the application object exists, or the palette filter is not installed.
    static DesktopColorScheme* scheme = new DesktopColorScheme(QDBusConnection::sessionBus());
    return *scheme;
}

bool DesktopColorScheme::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance())
        Q_EMIT changed();
    return QObject::eventFilter(watched, event);
}

void DesktopColorScheme::onRead(QDBusPendingCallWatcher* call)
{
    // Comes before the early return so that the watcher is released on every path; it is still
    // emitting its signal, so it cannot be deleted directly.
    call->deleteLater();
    const QDBusMessage reply = call->reply();
    // A change signalled meanwhile is newer than this answer.
    if (m_heardChange || reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return;
    apply(reply.arguments().constFirst());
}

void DesktopColorScheme::onSettingChanged(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3 || arguments[0].toString() != appearanceNamespace ||
        arguments[1].toString() != colorSchemeKey)
        return;
    // Set even if the value matches the current preference, since a reply arriving later would
    // still be the older one.
    m_heardChange = true;
    apply(arguments[2]);
}

void DesktopColorScheme::apply(const QVariant& value)
{
    const QVariant v = unwrapped(value);
    bool ok = false;
    const uint code = v.toUInt(&ok);
    // 1: prefers dark, 2: prefers light, 0 (and anything else): no preference.
    const Preference preference = !ok         ? Preference::None
                                  : code == 1 ? Preference::Dark
                                  : code == 2 ? Preference::Light
                                              : Preference::None;
    if (preference == m_preference)
        return;
    m_preference = preference;
    Q_EMIT changed();
}
