// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/XdgAutostart.h"

#include "l10n/L10n.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Turns opening at login on and off by writing or deleting one desktop entry, and reads the state
// back from that same file on each query, so edits from outside count at once. The static helpers
// work out the usual path and command, while the constructor takes both as given. The command is
// quoted when the entry is written and stored unquoted until then.
constexpr auto applicationId = "org.tollvik.Reminder";
constexpr auto installedCommand = "tollvik-reminder";

// The value of `key` in the [Desktop Entry] group, or an empty string.
QString entryValue(const QByteArray& contents, const QByteArray& key)
{
    // False until the main group's header is met, so the same key in another group does not count.
    // The first match in the group wins.
    bool inMainGroup = false;
    for (const QByteArray& raw : contents.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        // `eq > 0` drops lines without a key. A commented "#Hidden=true" yields the key "#Hidden"
        // and so does not match "Hidden".
        const qsizetype eq = line.indexOf('=');
        if (inMainGroup && eq > 0 && line.left(eq).trimmed() == key)
            return QString::fromUtf8(line.mid(eq + 1).trimmed());
    }
    return {};
}

} // namespace

XdgAutostart::XdgAutostart(QString entryPath, QString command)
    : m_path(std::move(entryPath))
    , m_command(std::move(command))
{
}

QString XdgAutostart::userEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/") +
           QLatin1String(applicationId) + QStringLiteral(".desktop");
}

QString XdgAutostart::launchCommand()
{
    // The running binary of an AppImage lies in a temporary mount that is gone after exit; the
    // path of the image itself still works at the next login.
    if (const QString appImage = qEnvironmentVariable("APPIMAGE"); !appImage.isEmpty())
        return appImage;
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString installed = QStandardPaths::findExecutable(QLatin1String(installedCommand));
    // Both sides are canonical, so a symlink on the PATH that leads to this binary still matches.
    if (!installed.isEmpty() && QFileInfo(installed).canonicalFilePath() == self)
        return QLatin1String(installedCommand);
    return self;
}

QString XdgAutostart::execValue(const QString& command)
{
    // Quoted as one argument: inside the quotes ", `, $ and \ take a
    // backslash; then the whole value is escaped as a string (\ doubles),
    // and a literal % is written %%.
    QString quoted;
    // The order matters. For a$b the loop gives a\$b and the doubling a\\$b; a single backslash
    // ends up as four. The outer quotes are added after the loop so that they are not escaped
    // themselves.
    for (const QChar c : command) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted = u'"' + quoted + u'"';
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    quoted.replace(u'%', QStringLiteral("%%"));
    return quoted;
}

LoginItem::Status XdgAutostart::status() const
{
    QFile file(m_path);
    // An entry that exists but cannot be read counts as off too.
    if (!file.open(QIODevice::ReadOnly))
        return Status::NotRegistered;
    const QByteArray contents = file.read(64 * 1024);
    // A missing key reads as empty and leaves the entry enabled; the values are compared exactly,
    // in lower case.
    if (entryValue(contents, "Hidden") == QLatin1String("true") ||
        entryValue(contents, "X-GNOME-Autostart-enabled") == QLatin1String("false"))
        return Status::NotRegistered;
    return Status::Enabled;
}

QString XdgAutostart::setRegistered(bool registered)
{
    if (!registered) {
        // Only our own entry; a missing one is already off.
        QFile file(m_path);
        if (file.exists() && !file.remove())
            return L10n::format("Could not remove %@: %@", {m_path, file.errorString()});
        return {};
    }
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return L10n::format("Could not create the folder %@.", {folder});
    // QSaveFile writes to a temporary file and replaces the entry on commit(), so a failure leaves
    // the old entry whole. commit() also reports an earlier failed write, which is why write()
    // goes unchecked.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return L10n::format("Could not write %@: %@", {m_path, file.errorString()});
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Tollvik Reminder\n"
                                         "Comment=Countdown timers and reminders in the system tray\n"
                                         "Exec=%1\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(execValue(m_command));
    file.write(entry.toUtf8());
    if (!file.commit())
        return L10n::format("Could not write %@: %@", {m_path, file.errorString()});
    return {};
}
