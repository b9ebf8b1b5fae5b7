#pragma once

#include <QDBusConnection>
#include <QObject>

// One running program per session. The first process takes a well-known name
// on the session bus; a later one asks it to open its panel and leaves, so
// the saved entries are never written by two processes.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tollvik.Reminder")
public:
    static constexpr const char* serviceName = "org.tollvik.Reminder";
    static constexpr const char* objectPath = "/org/tollvik/Reminder";

    enum class Role {
        First,  // this process owns the name and goes on
        Second, // another process owns it and has been asked to show its panel
        Alone,  // no session bus: nothing to share with, go on
    };

    explicit SingleInstance(const QDBusConnection& bus, QObject* parent = nullptr);
    Role claim();
    // What went wrong when asking the running process, or "".
    QString problem() const { return m_problem; }

public Q_SLOTS:
    Q_SCRIPTABLE void ShowPanel();

Q_SIGNALS:
    void showPanelRequested();

private:
    QDBusConnection m_bus;
    QString m_problem;
};
