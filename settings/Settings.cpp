// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include "settings/SettingsFileReader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>

namespace {
Settings* g_standard = nullptr;

const QString dataMember = QStringLiteral("data");

void warn(const QString& text)
{
    std::fprintf(stderr, "tollvik-reminder: %s\n", qPrintable(text));
}
} // namespace

Settings::Settings(const QString& filePath, QObject* parent)
    : QObject(parent)
    , m_path(filePath)
{
    load();
}

QString Settings::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tollvik-reminder/settings.json");
}

Settings& Settings::standard()
{
    if (!g_standard)
        g_standard = new Settings(defaultFilePath());
    return *g_standard;
}

void Settings::setStandard(Settings* settings)
{
    g_standard = settings;
}

void Settings::load()
{
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        // Not a damaged file but one we may not open (permissions, a folder in
        // its place): it stays where it is, and nothing is written over it.
        m_writable = false;
        m_loadFailure = {LoadFailure::Cause::CannotOpen, m_path, file.errorString(), {}};
        m_loadProblem = QStringLiteral("The settings file %1 could not be opened (%2); the defaults are used and "
                                       "nothing will be saved until it can be opened.")
                            .arg(m_path, file.errorString());
        warn(m_loadProblem);
        return;
    }
    QByteArray text = file.readAll();
    file.close();
    if (std::optional<SettingsContents> contents = SettingsFileReader::read(text)) {
        m_values = std::move(contents->values);
        m_base64 = std::move(contents->base64);
        return;
    }
    QString problem;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        problem = error.errorString();
    else if (!doc.isObject())
        problem = QStringLiteral("not a JSON object");
    else
        m_values = doc.object();
    if (problem.isEmpty())
        return;

    const QString aside =
        m_path + QStringLiteral(".corrupt-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (QFile::rename(m_path, aside)) {
        m_loadFailure = {LoadFailure::Cause::MovedAside, m_path, {}, aside};
        m_loadProblem = QStringLiteral("The settings file %1 could not be read (%2); it was moved to %3 and the "
                                       "defaults are used.")
                            .arg(m_path, problem, aside);
    } else {
        // Never write over a file we could not read: keep the defaults in memory only.
        m_writable = false;
        m_loadFailure = {LoadFailure::Cause::NotMovedAside, m_path, {}, {}};
        m_loadProblem = QStringLiteral("The settings file %1 could not be read (%2) nor moved aside; the defaults "
                                       "are used and nothing will be saved.")
                            .arg(m_path, problem);
    }
    warn(m_loadProblem);
}

bool Settings::write()
{
    if (!m_writable) {
        m_writeFailure = {WriteFailure::Cause::Unreadable, m_path, {}};
        m_writeProblem = m_loadProblem;
        Q_EMIT writeFailed(m_writeProblem);
        return false;
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    // Each step's error number is read straight after it fails: Qt keeps no
    // error of its own for a write that took only part of its bytes, and
    // what it does after a failed step may set errno again.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        m_writeFailure = WriteFailure::fromError(errno, m_path);
    } else {
        // The new file replaces the old one only once every byte of it is
        // written: a full disk cuts a write short, and a cut-off file renamed
        // over the good one would lose the entries it no longer holds.
        errno = 0;
        if (const qint64 unwritten = m_text.write(file, m_values, m_base64); unwritten > 0) {
            m_writeFailure = WriteFailure::afterShortWrite(errno, unwritten, m_path);
        } else if (errno = 0; !file.flush() || !file.commit()) {
            // The data may only reach the disk now (a disk that allocates
            // late, a network file system): the close says it is full.
            m_writeFailure = WriteFailure::fromError(errno, m_path);
        } else {
            m_writeFailure = {};
            m_writeProblem.clear();
            return true;
        }
        file.cancelWriting();
    }
    if (m_writeFailure.detail.isEmpty())
        m_writeFailure.detail = file.errorString();
    m_writeProblem = QStringLiteral("Could not save %1: %2").arg(m_path, m_writeFailure.detail);
    warn(m_writeProblem);
    Q_EMIT writeFailed(m_writeProblem);
    return false;
}

bool Settings::value(BoolKey key) const
{
    const QJsonValue v = m_values.value(QLatin1String(key.name));
    return v.isBool() ? v.toBool() : key.defaultValue;
}

double Settings::value(DoubleKey key) const
{
    const QJsonValue v = m_values.value(QLatin1String(key.name));
    return v.isDouble() ? v.toDouble() : key.defaultValue;
}

QString Settings::value(StringKey key) const
{
    const QJsonValue v = m_values.value(QLatin1String(key.name));
    return v.isString() ? v.toString() : QString::fromUtf8(key.defaultValue);
}

std::optional<QByteArray> Settings::value(DataKey key) const
{
    QByteArray base64;
    if (const auto set = m_base64.constFind(QLatin1String(key.name)); set != m_base64.constEnd()) {
        base64 = *set;
    } else {
        const QJsonValue v = m_values.value(QLatin1String(key.name));
        if (!v.isObject())
            return std::nullopt;
        const QJsonValue data = v.toObject().value(dataMember);
        if (!data.isString())
            return std::nullopt;
        base64 = data.toString().toLatin1();
    }
    auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}

bool Settings::set(BoolKey key, bool value)
{
    return setRaw(QLatin1String(key.name), value);
}

bool Settings::set(DoubleKey key, double value)
{
    return setRaw(QLatin1String(key.name), value);
}

bool Settings::set(StringKey key, const QString& value)
{
    return setRaw(QLatin1String(key.name), value);
}

bool Settings::set(DataKey key, const QByteArray& value)
{
    const QString name = QLatin1String(key.name);
    QByteArray base64 = value.toBase64();
    if (const auto set = m_base64.constFind(name); set != m_base64.constEnd() && *set == base64)
        return true;
    if (!m_base64.contains(name)) {
        const QJsonValue data = m_values.value(name).toObject().value(dataMember);
        if (data.isString() && data.toString() == QLatin1String(base64))
            return true;
    }
    m_values.remove(name);
    m_base64.insert(name, std::move(base64));
    return changedAndWritten(name);
}

QJsonValue Settings::raw(const QString& key) const
{
    if (const auto set = m_base64.constFind(key); set != m_base64.constEnd())
        return QJsonObject{{dataMember, QString::fromLatin1(*set)}};
    return m_values.value(key);
}

bool Settings::setRaw(const QString& key, const QJsonValue& value)
{
    if (raw(key) == value && (m_values.contains(key) || m_base64.contains(key)))
        return true;
    m_base64.remove(key);
    m_values.insert(key, value);
    return changedAndWritten(key);
}

bool Settings::changedAndWritten(const QString& key)
{
    m_text.invalidate(key);
    const bool ok = write();
    Q_EMIT changed(key);
    return ok;
}

bool Settings::remove(const QString& key)
{
    if (!m_values.contains(key) && !m_base64.contains(key))
        return true;
    m_values.remove(key);
    m_base64.remove(key);
    return changedAndWritten(key);
}
