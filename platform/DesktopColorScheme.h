// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>

class QDBusMessage;
class QDBusPendingCallWatcher;

// The desktop's light or dark preference as the settings portal gives it
// (org.freedesktop.appearance color-scheme), followed while the desktop
// changes it. Qt 6.4 reads no such preference itself; without a portal the
// preference stays None and the application palette decides.
class DesktopColorScheme : public QObject {
    Q_OBJECT
public:
    enum class Preference { None, Dark, Light };

    explicit DesktopColorScheme(const QDBusConnection& bus, QObject* parent = nullptr);
    // The one on the session bus that the program's views follow, made on first use.
    static DesktopColorScheme& instance();

    Preference preference() const { return m_preference; }

Q_SIGNALS:
    // The preference changed, or the application palette did (a desktop
    // without the portal switched its theme).
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    // SettingChanged(namespace, key, value)
    void onSettingChanged(const QDBusMessage& message);

private:
    void onRead(QDBusPendingCallWatcher* call);
    void apply(const QVariant& value);

    QDBusConnection m_bus;
    Preference m_preference = Preference::None;
    bool m_heardChange = false;
};
