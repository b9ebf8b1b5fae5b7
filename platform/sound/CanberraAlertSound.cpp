// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/CanberraAlertSound.h"

#include "platform/sound/CanberraPlayer.h"
#include "platform/sound/XSettings.h"

#include <QThread>

CanberraAlertSound::CanberraAlertSound(QObject* parent)
    : QObject(parent)
{
}

CanberraAlertSound::~CanberraAlertSound()
{
    if (!m_thread)
        return;
    // The player is destroyed on its own thread as the thread ends.
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

bool CanberraAlertSound::enabled() const
{
    // Without the library the notification server had better sound it.
    return XSettings::integer(QByteArrayLiteral("Net/EnableEventSounds")).value_or(1) != 0 &&
           CanberraPlayer::available();
}

void CanberraAlertSound::play(const QString& name, double volume)
{
    if (!m_thread) {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("alert sound"));
        auto* player = new CanberraPlayer;
        player->moveToThread(m_thread);
        connect(m_thread, &QThread::finished, player, &QObject::deleteLater);
        m_player = player;
        m_thread->start();
    }
    // The answer comes back to this thread; the destructor waits for the
    // sound's thread, so none is left for a destroyed object.
    QMetaObject::invokeMethod(m_player, [this, player = m_player, name, volume] {
        const bool started = player->play(name, volume);
        QMetaObject::invokeMethod(
            this, [this, started] { reportPlay(started); }, Qt::QueuedConnection);
    });
}

void CanberraAlertSound::stop()
{
    if (m_player)
        QMetaObject::invokeMethod(m_player, [player = m_player] { player->stop(); });
}
