// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shortcuts/DesktopShortcuts.h"

#include "l10n/L10n.h"
#include "platform/X11.h"
#include "platform/shortcuts/PortalShortcuts.h"
#include "platform/shortcuts/X11KeyGrab.h"

// Passes shortcuts on to one backend, chosen when the portal probe answers. Until then bind() just
// records; use() then connects the backend and replays the record. Signals of the backend are
// relayed as this object's own, so callers need not know which one was chosen.
DesktopShortcuts::DesktopShortcuts(QObject* parent)
    : DesktopShortcuts(QDBusConnection::sessionBus(), parent)
{
}

DesktopShortcuts::DesktopShortcuts(const QDBusConnection& bus, QObject* parent)
    : GlobalShortcuts(parent)
{
    PortalShortcuts::probe(bus, this, [this, bus](bool offered) {
        if (offered)
            use(std::make_unique<PortalShortcuts>(bus));
        else if (X11::available())
            use(std::make_unique<X11KeyGrab>());
        else
            use(nullptr);
    });
}

DesktopShortcuts::~DesktopShortcuts() = default;

void DesktopShortcuts::use(std::unique_ptr<GlobalShortcuts> backend)
{
    // Set before the signals below, since their receivers may call problem(), which depends on it.
    m_decided = true;
    m_backend = std::move(backend);
    if (m_backend) {
        // Connected before the replay, so that a problem raised inside bind() is passed on.
        connect(m_backend.get(), &GlobalShortcuts::activated, this, &GlobalShortcuts::activated);
        connect(m_backend.get(), &GlobalShortcuts::problemChanged, this, &GlobalShortcuts::problemChanged);
        for (auto it = m_bindings.cbegin(); it != m_bindings.cend(); ++it)
            m_backend->bind(it.key(), it->description, it->keys);
    }
    // The answer of problem() may have changed for any recorded id, also when there is no backend.
    for (auto it = m_bindings.cbegin(); it != m_bindings.cend(); ++it)
        Q_EMIT problemChanged(it.key());
}

void DesktopShortcuts::bind(const QString& id, const QString& description, const QString& keys)
{
    m_bindings.insert(id, Binding{description, keys});
    if (m_backend)
        m_backend->bind(id, description, keys);
}

QString DesktopShortcuts::problem(const QString& id) const
{
    if (m_backend)
        return m_backend->problem(id);
    // Before the decision, and for an unbound or unknown id, there is no problem to tell.
    if (m_decided && !m_bindings.value(id).keys.isEmpty())
        return L10n::text("This desktop offers no shortcuts that work in every program.");
    return QString();
}
