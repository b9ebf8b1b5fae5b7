// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Updater.h"

#include "l10n/L10n.h"
#include "platform/UpdateHelperProtocol.h"
#include "reminders/Clock.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <unistd.h>
#include <utility>

namespace {

// Writes `data` to `path` in one step: a file beside it, flushed to disk,
// renamed over it. Answers the problem, or an empty string.
QString writeAtomically(const QString& path, const QByteArray& data, QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.setPermissions(permissions) ||
        !file.flush() || ::fsync(file.handle()) != 0 || !file.commit()) {
        const QString problem = file.errorString();
        file.cancelWriting();
        return L10n::format("Could not write %@: %@", {path, problem});
    }
    return {};
}

} // namespace

Updater::Environment Updater::thisProcess()
{
    Environment e;
    e.runningVersion = buildVersion();
    e.appImage = qEnvironmentVariable("APPIMAGE");
    e.downloadsDir = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    e.statePath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/updates.json");
    e.openWithInstaller = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    e.helperProgram = installedHelper();
    return e;
}

QString Updater::installedHelper()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(programDir.filePath(buildHelperPath()));
    if (QFileInfo(installed).isExecutable())
        return installed;
    return programDir.filePath(QFileInfo(installed).fileName());
}

Updater::Updater(UpdateConfiguration configuration, Environment environment, const Clock& clock, QObject* parent)
    : QObject(parent)
    , m_configuration(std::move(configuration))
    , m_environment(std::move(environment))
    , m_clock(clock)
    , m_helper(m_environment.helperProgram)
{
    connect(&m_helper, &UpdateHelperProcess::progress, this, &Updater::downloadProgress);
    loadState();
}

void Updater::startSchedule()
{
    // The hour is only how often the wall clock is looked at; suspends and
    // clock changes are caught by comparing against the last check.
    m_schedule.setInterval(60 * 60 * 1000);
    m_schedule.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_schedule, &QTimer::timeout, this, &Updater::checkIfDue, Qt::UniqueConnection);
    m_schedule.start();
    // Not during start-up: the first look waits until the program has settled.
    QTimer::singleShot(firstLookDelayMs, Qt::VeryCoarseTimer, this, &Updater::checkIfDue);
}

void Updater::checkIfDue()
{
    const Instant now = m_clock.now();
    // A last check in the future means the clock was set back: check too.
    if (!m_lastCheck || now >= *m_lastCheck + checkInterval || now < *m_lastCheck)
        checkNow(false);
}

void Updater::checkNow(bool userInitiated)
{
    if (m_work == Work::Downloading)
        return;
    // A scheduled check already under way reports to the user too.
    if (userInitiated) {
        m_reportAll = true;
        Q_EMIT checking();
    }
    if (m_work == Work::Checking)
        return;
    m_work = Work::Checking;
    m_helper.run(UpdateHelperProtocol::Request::feed(m_configuration.feedUrl, UpdateFeed::maxFeedBytes),
                 [this](const UpdateHelperProcess::Outcome& outcome) { finishCheck(outcome); });
}

void Updater::finishCheck(const UpdateHelperProcess::Outcome& outcome)
{
    m_work = Work::Idle;
    const bool userInitiated = std::exchange(m_reportAll, false);
    m_lastCheck = m_clock.now();
    saveState();
    if (!outcome.ok())
        return fail(L10n::format("The update check failed: %@", {outcome.problem}), userInitiated);
    // The feed is read here, with the same care as if it came from the server.
    const UpdateFeed parsed = UpdateFeed::parse(outcome.body, packageKind());
    if (!parsed.release)
        return fail(L10n::format("The update check failed: %@", {parsed.problem}), userInitiated);
    const UpdateRelease& release = *parsed.release;
    if (release.version <= QVersionNumber::fromString(m_environment.runningVersion)) {
        if (userInitiated)
            Q_EMIT upToDate(m_environment.runningVersion);
        return;
    }
    if (!userInitiated && release.version.toString() == m_skipped)
        return;
    m_offered = release;
    Q_EMIT updateFound(release);
}

void Updater::installOffered()
{
    if (m_work != Work::Idle || !m_offered)
        return;
    m_work = Work::Downloading;
    // The helper answers with the package only once its signature holds.
    m_helper.run(UpdateHelperProtocol::Request::package(*m_offered, m_configuration.publicKey),
                 [this](const UpdateHelperProcess::Outcome& outcome) { finishDownload(outcome); });
}

void Updater::finishDownload(const UpdateHelperProcess::Outcome& outcome)
{
    using UpdateHelperProtocol::Failure;
    m_work = Work::Idle;
    const UpdateRelease& release = *m_offered;
    if (!outcome.ok()) {
        // Those two say themselves that nothing was installed.
        if (outcome.failure == Failure::Incomplete || outcome.failure == Failure::BadSignature)
            return fail(outcome.problem, true);
        return fail(L10n::format("The download failed: %@", {outcome.problem}), true);
    }
    // The helper's answer was read against the release's length already;
    // nothing is written where it could run unless it verified the package.
    const QByteArray& package = outcome.body;
    if (package.size() != release.length)
        return fail(L10n::text("The update helper gave an answer that could not be read."), true);
    if (release.kind == QLatin1String("appimage")) {
        if (const QString failure = installAppImage(package); !failure.isEmpty())
            return fail(failure, true);
        Q_EMIT replaced(m_environment.appImage);
        return;
    }
    QString path;
    if (const QString failure = keepForInstaller(package, path); !failure.isEmpty())
        return fail(failure, true);
    const bool opened = m_environment.openWithInstaller && m_environment.openWithInstaller(path);
    Q_EMIT savedForInstaller(path, opened);
}

void Updater::skipOffered()
{
    if (!m_offered)
        return;
    m_skipped = m_offered->version.toString();
    saveState();
}

void Updater::fail(const QString& reason, bool userInitiated)
{
    if (userInitiated)
        Q_EMIT failed(reason);
}

QString Updater::packageKind() const
{
    return m_environment.appImage.isEmpty() ? QStringLiteral("deb") : QStringLiteral("appimage");
}

QString Updater::installAppImage(const QByteArray& package)
{
    const QFileInfo current(m_environment.appImage);
    const QFileDevice::Permissions permissions =
        current.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    return writeAtomically(current.absoluteFilePath(), package, permissions);
}

QString Updater::keepForInstaller(const QByteArray& package, QString& path)
{
    // Our own name, never one from the server: it cannot point elsewhere.
    const QString name = QStringLiteral("tollvik-reminder_%1.%2").arg(m_offered->version.toString(), m_offered->kind);
    if (!QDir().mkpath(m_environment.downloadsDir))
        return L10n::format("Could not create the folder %@.", {m_environment.downloadsDir});
    path = QDir(m_environment.downloadsDir).filePath(name);
    return writeAtomically(path, package,
                           QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                               QFileDevice::ReadOther);
}

void Updater::restart()
{
    const QString appImage = m_environment.appImage;
    if (appImage.isEmpty())
        return;
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
            [appImage] { QProcess::startDetached(appImage, {}); });
    QCoreApplication::quit();
}

void Updater::loadState()
{
    QFile file(m_environment.statePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject state = QJsonDocument::fromJson(file.read(64 * 1024)).object();
    if (const QJsonValue last = state.value(QLatin1String("lastCheck")); last.isDouble())
        m_lastCheck = Instant::fromUnixSeconds(last.toDouble());
    m_skipped = state.value(QLatin1String("skippedVersion")).toString();
}

void Updater::saveState()
{
    if (m_environment.statePath.isEmpty())
        return;
    QJsonObject state;
    if (m_lastCheck)
        state.insert(QLatin1String("lastCheck"), m_lastCheck->unixSeconds());
    if (!m_skipped.isEmpty())
        state.insert(QLatin1String("skippedVersion"), m_skipped);
    QDir().mkpath(QFileInfo(m_environment.statePath).absolutePath());
    // Losing this file costs one extra check at most.
    writeAtomically(m_environment.statePath, QJsonDocument(state).toJson(),
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
