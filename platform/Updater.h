// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/UpdateConfiguration.h"
#include "platform/UpdateFeed.h"
#include "platform/UpdateHelperProcess.h"
#include "reminders/Instant.h"

#include <QObject>
#include <QTimer>
#include <QVersionNumber>
#include <functional>
#include <optional>

class Clock;

// Checks the signed update feed and installs a newer release: once a day by
// the wall clock, or when the user asks. A package is verified against the
// build's public key before anything is written where it could run; a
// release that is not newer than the running one is never offered.
//
// The transfers and the signature check run in the update helper, a child
// process started for each (UpdateHelperProcess), so the program itself
// loads neither the network nor the signature library.
//
// Install follows how this copy was installed: a running AppImage is
// replaced (written beside it, synced, renamed over it); otherwise the
// package is kept in the downloads folder and opened with the desktop's
// installer.
class Updater : public QObject {
    Q_OBJECT
    enum class Work { Idle, Checking, Downloading };

public:
    struct Environment {
        QString runningVersion;
        QString appImage;     // the running AppImage, empty when not one
        QString downloadsDir; // where other packages are kept
        QString statePath;    // the last check and a skipped version
        std::function<bool(const QString& path)> openWithInstaller;
        QString helperProgram; // the update helper's executable
    };
    // The real environment of this process.
    static Environment thisProcess();
    // The update helper installed beside this program: in the package's
    // libexec folder, or next to the program in the build tree.
    static QString installedHelper();

    Updater(UpdateConfiguration configuration, Environment environment, const Clock& clock, QObject* parent = nullptr);

    static constexpr double checkInterval = 24 * 60 * 60;

    // Starts the daily checks: on the wall clock, looked at a minute after
    // the start and then once an hour.
    void startSchedule();
    static constexpr int firstLookDelayMs = 60 * 1000;
    // Checks if a day has passed since the last check.
    void checkIfDue();
    // Checks now. A user-initiated check reports every outcome; a scheduled
    // one only a newer release that was not skipped.
    void checkNow(bool userInitiated);
    // Downloads, verifies and installs the release last offered.
    void installOffered();
    // Offers this version no more in scheduled checks.
    void skipOffered();
    const std::optional<UpdateRelease>& offered() const { return m_offered; }
    bool isChecking() const { return m_work == Work::Checking; }
    bool isBusy() const { return m_work != Work::Idle; }
    // How long the helper may stay silent before it is stopped.
    void setHelperSilenceTimeout(int ms) { m_helper.setSilenceTimeout(ms); }
    // Starts the new copy and quits this one (after an AppImage was replaced).
    void restart();

Q_SIGNALS:
    void checking();
    void upToDate(QString version);
    void updateFound(UpdateRelease release);
    void downloadProgress(qint64 received, qint64 total);
    void failed(QString reason);
    // The AppImage was replaced; a restart runs the new version.
    void replaced(QString path);
    // The package was kept in the downloads folder and handed to the installer.
    void savedForInstaller(QString path, bool opened);

private:
    void finishCheck(const UpdateHelperProcess::Outcome& outcome);
    void finishDownload(const UpdateHelperProcess::Outcome& outcome);
    void fail(const QString& reason, bool userInitiated);
    QString packageKind() const;
    QString installAppImage(const QByteArray& package);
    QString keepForInstaller(const QByteArray& package, QString& path);
    void loadState();
    void saveState();

    UpdateConfiguration m_configuration;
    Environment m_environment;
    const Clock& m_clock;
    UpdateHelperProcess m_helper;
    QTimer m_schedule;
    std::optional<UpdateRelease> m_offered;
    std::optional<Instant> m_lastCheck;
    QString m_skipped;
    Work m_work = Work::Idle;
    bool m_reportAll = false; // the check under way was asked for by the user
};
