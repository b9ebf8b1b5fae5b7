// SPDX-License-Identifier: GPL-3.0-or-later
// "Automatic" appearance follows the desktop while the panel is up: the
// settings portal's color-scheme (served here by a small fake portal on the
// test's private session bus) and Qt's application palette.
#include "PanelFixture.h"
#include "panel/Appearance.h"
#include "panel/Panel.h"
#include "platform/DesktopColorScheme.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>

namespace {

const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// The part of xdg-desktop-portal's Settings interface the program reads, on a
// connection of its own so that its answers go through the bus.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit FakePortal(uint scheme)
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-portal")))
        , m_scheme(scheme)
    {
        m_bus.registerObject(portalPath, this, QDBusConnection::ExportScriptableSlots);
        m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    ~FakePortal() override
    {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
    }
    // What the desktop's settings do when the user picks another scheme.
    void change(uint scheme)
    {
        m_scheme = scheme;
        QDBusMessage signal =
            QDBusMessage::createSignal(portalPath, settingsInterface, QStringLiteral("SettingChanged"));
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(m_scheme));
        m_bus.send(signal);
    }

public Q_SLOTS:
    // Like the portal itself, the value comes in a variant inside a variant.
    Q_SCRIPTABLE QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        if (nameSpace == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("color-scheme"))
            return QDBusVariant(QVariant::fromValue(QDBusVariant(m_scheme)));
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QString())));
    }

private:
    QDBusConnection m_bus;
    uint m_scheme;
};

void keepShot(QWidget& widget, const QString& name)
{
    QDir().mkpath(QStringLiteral(TOLLVIK_ARTIFACTS));
    widget.grab().save(QStringLiteral(TOLLVIK_ARTIFACTS "/colorscheme-%1.png").arg(name));
}

} // namespace

class TestColorScheme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void automaticFollowsThePortal()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("needs a session bus (make test runs one)");
        FakePortal portal(2); // light
        QTRY_COMPARE(DesktopColorScheme::instance().preference(), DesktopColorScheme::Preference::Light);

        PanelFixture f;
        f.addIn(QStringLiteral("Tea"), 300);
        f.settings->set(Keys::appearance, QStringLiteral("automatic"));
        Panel panel(*f.store, *f.settings, f.clock);
        panel.show();
        QCOMPARE(Appearance::schemeOf(&panel), ColorScheme::Light);
        keepShot(panel, QStringLiteral("portal-light"));

        // The desktop switches to dark while the panel is open.
        portal.change(1);
        QTRY_COMPARE(Appearance::schemeOf(&panel), ColorScheme::Dark);
        keepShot(panel, QStringLiteral("portal-dark"));

        // A forced choice stays put.
        f.settings->set(Keys::appearance, QStringLiteral("light"));
        portal.change(1);
        portal.change(0);
        QTRY_COMPARE(DesktopColorScheme::instance().preference(), DesktopColorScheme::Preference::None);
        QCOMPARE(Appearance::schemeOf(&panel), ColorScheme::Light);
    }

    // Without a stated preference the application palette decides, also when
    // it changes while the panel is up.
    void automaticFollowsThePalette()
    {
        QCOMPARE(DesktopColorScheme::instance().preference(), DesktopColorScheme::Preference::None);
        const QPalette original = QApplication::palette();
        PanelFixture f;
        Panel panel(*f.store, *f.settings, f.clock);
        panel.show();
        QPalette light = original;
        light.setColor(QPalette::Window, QColor(240, 240, 240));
        light.setColor(QPalette::WindowText, Qt::black);
        QApplication::setPalette(light);
        QCOMPARE(Appearance::schemeOf(&panel), ColorScheme::Light);

        QPalette dark = original;
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        dark.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(dark);
        QCOMPARE(Appearance::schemeOf(&panel), ColorScheme::Dark);
        keepShot(panel, QStringLiteral("palette-dark"));
        QApplication::setPalette(original);
    }
};

QTEST_MAIN(TestColorScheme)
#include "tst_colorscheme.moc"
