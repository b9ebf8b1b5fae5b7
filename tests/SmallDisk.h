// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// A folder where writes run out of room, in one of two real ways:
// - Tmpfs: a small tmpfs is mounted on it (needs root and a machine that
//   allows mounting) and filled until only `room` bytes are left, so a
//   write fails with ENOSPC part of the way through;
// - SizeLimit: the process may not grow any file beyond `room` bytes
//   (RLIMIT_FSIZE, SIGXFSZ ignored), so a write fails with EFBIG part of
//   the way through. Works everywhere.
// fill() takes the room away; everything is undone on destruction.
class SmallDisk {
public:
    enum class Kind { Tmpfs, SizeLimit };

    explicit SmallDisk(Kind kind)
        : m_kind(kind)
    {
        m_path = m_dir.path() + QStringLiteral("/disk");
        QDir().mkpath(m_path);
        if (kind == Kind::Tmpfs) {
            m_ready = geteuid() == 0 &&
                      QProcess::execute(QStringLiteral("mount"),
                                        {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                         QStringLiteral("size=256k"), QStringLiteral("tmpfs"), m_path}) == 0;
            m_mounted = m_ready;
        } else {
            m_ready = getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
        }
    }
    ~SmallDisk()
    {
        if (m_limited) {
            setrlimit(RLIMIT_FSIZE, &m_saved);
            std::signal(SIGXFSZ, SIG_DFL);
        }
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool ready() const { return m_ready; }
    QString path() const { return m_path; }

    // Leaves about `room` bytes for the next write.
    void fill(qint64 room)
    {
        if (m_kind == Kind::SizeLimit) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit = m_saved;
            limit.rlim_cur = rlim_t(room);
            setrlimit(RLIMIT_FSIZE, &limit);
            m_limited = true;
            return;
        }
        QFile filler(m_path + QStringLiteral("/filler"));
        filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        // Gives back whole pages until `room` is free.
        filler.resize(std::max<qint64>(0, filler.size() - room));
    }

    // Mounts the tmpfs read-only, as a disk the system took out of writing
    // after an error would be. False for a size limit, which cannot.
    bool makeReadOnly()
    {
        return m_mounted && QProcess::execute(QStringLiteral("mount"),
                                              {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_path}) == 0;
    }

private:
    Kind m_kind;
    QTemporaryDir m_dir;
    QString m_path;
    bool m_ready = false;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_saved{};
};
