// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shortcuts/GlobalShortcuts.h"

#include <QDBusConnection>
#include <QHash>
#include <QMap>
#include <functional>

class QDBusMessage;

// Global shortcuts through the desktop portal
// (org.freedesktop.portal.GlobalShortcuts): the program names its
// shortcuts and the keys it would like, and the desktop decides (it may ask
// the user, or let them choose other keys in its own settings). Every call
// is asynchronous; a change binds the whole set again in a new session.
class PortalShortcuts final : public GlobalShortcuts {
    Q_OBJECT
public:
    explicit PortalShortcuts(const QDBusConnection& bus, QObject* parent = nullptr);
    ~PortalShortcuts() override;

    void bind(const QString& id, const QString& description, const QString& keys) override;
    QString problem(const QString& id) const override;

    // Answers once, later, whether the desktop's portal offers global
    // shortcuts; a portal that does not answer in time does not.
    static void probe(const QDBusConnection& bus, QObject* context, const std::function<void(bool offered)>& answer);
    // The portal's name for a key sequence text ("Meta+Alt+T": "LOGO+ALT+t"),
    // or "" for none.
    static QString trigger(const QString& keys);

private Q_SLOTS:
    void onResponse(const QDBusMessage& message);
    void onActivated(const QDBusMessage& message);

private:
    enum class Stage { idle, creating, binding };
    void queueRebind();
    void rebind();
    void closeSession();
    // Subscribes to the answer of the request the next call makes, then
    // makes it; the token names the request.
    void request(const QString& method, const QVariantList& arguments, const QString& token, Stage stage);
    void finishRequest();
    void setProblems(const QHash<QString, QString>& problems);
    QString nextToken();

    QDBusConnection m_bus;
    struct Wanted {
        QString description;
        QString keys;
    };
    QMap<QString, Wanted> m_wanted;
    QHash<QString, QString> m_problems;
    QString m_session;
    QString m_requestPath;
    Stage m_stage = Stage::idle;
    bool m_changedMeanwhile = false;
    bool m_rebindQueued = false;
    quint64 m_tokens = 0;
};
