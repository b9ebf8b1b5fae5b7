// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "l10n/L10n.h"
#include "platform/SingleInstance.h"
#include "platform/UpdateConfiguration.h"
#include "reminders/Clock.h"
#include "reminders/Instant.h"
#include "reminders/PhraseReader.h"
#include "reminders/PhraseText.h"
#include "reminders/RecurrenceText.h"
#include "reminders/TimeText.h"
#include "reminders/TimerLength.h"
#include "settings/Settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace CommandLine {
namespace {

enum Status { done = 0, unreachable = 1, badInput = 2 };

void say(std::FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

// Says what went wrong on standard error; the status to exit with.
int complain(const QString& text, Status status)
{
    say(stderr, QStringLiteral("tollvik-reminder: ") + text);
    return status;
}

int refuse(const QString& text)
{
    return complain(text, badInput);
}

int fail(const QString& text)
{
    return complain(text, unreachable);
}

QString problemText(TimerLength::Problem problem, const QString& given)
{
    switch (problem) {
    case TimerLength::Problem::None:
        break;
    case TimerLength::Problem::Empty:
        return L10n::text("add needs a length, such as 25m, 90s, 1h30m or at 17:30");
    case TimerLength::Problem::Malformed:
        return L10n::format("\"%@\" is not a length: write hours, minutes and seconds such as 25m, 90s or 1h30m",
                            {given});
    case TimerLength::Problem::NotPositive:
        return L10n::format("\"%@\" is no time at all: a timer runs at least one second", {given});
    case TimerLength::Problem::TooLong:
        return L10n::format("\"%@\" is longer than a year", {given});
    case TimerLength::Problem::BadClockTime:
        return L10n::format("\"%@\" is not a time of day: write at 17:30 (hours 0 to 23, minutes 00 to 59)", {given});
    }
    return {};
}

QDBusMessage call(const QDBusConnection& bus, const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(QString::fromLatin1(SingleInstance::serviceName),
                                                          QString::fromLatin1(SingleInstance::objectPath),
                                                          QString::fromLatin1(SingleInstance::serviceName), method);
    message.setArguments(arguments);
    // QtDBus finishes a failed call on its own thread: it hands the caller
    // the error first and only then reports the failure once more through
    // the bus's interface object (callWithCallbackFailed), copying a
    // QDBusError and a QDBusMessage. A client that leaves at once races that
    // last step against the teardown of Qt's type registry, and Qt warns
    // "Trying to construct an instance of an invalid type" (seen when a busy
    // program let the call time out). After an error, wait a moment for it.
    QDBusConnectionInterface* names = bus.interface();
    QEventLoop settled;
    QMetaObject::Connection watch;
    if (names)
        watch = QObject::connect(names, &QDBusConnectionInterface::callWithCallbackFailed, &settled, &QEventLoop::quit);
    const QDBusMessage reply = bus.call(message, QDBus::Block, 20000);
    if (names && reply.type() == QDBusMessage::ErrorMessage) {
        // Delivered here, on this thread, once it has been made.
        QTimer::singleShot(1000, &settled, &QEventLoop::quit);
        settled.exec();
    }
    QObject::disconnect(watch);
    return reply;
}

// The program is running once its name is on the bus. When it is not, it is
// started on its own, with nothing of this process's output, and waited for.
bool ensureRunning(const QDBusConnection& bus, QString& problem)
{
    QDBusConnectionInterface* names = bus.interface();
    const QString name = QString::fromLatin1(SingleInstance::serviceName);
    if (!names) {
        problem = L10n::text("there is no session bus to reach the program on");
        return false;
    }
    if (names->isServiceRegistered(name).value())
        return true;
    QProcess program;
    program.setProgram(QCoreApplication::applicationFilePath());
    program.setStandardInputFile(QProcess::nullDevice());
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!program.startDetached(&pid)) {
        problem = L10n::text("the program could not be started");
        return false;
    }
    // The started program takes its name before it reads its settings.
    const QDeadlineTimer deadline(20000);
    while (!names->isServiceRegistered(name).value()) {
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) {
            problem = L10n::text("the program quit as it started (is there a display?)");
            return false;
        }
        if (deadline.hasExpired()) {
            problem = L10n::text("the program was started but did not appear on the session bus");
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

// Makes sure the program runs; the status to exit with.
int reach()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    QString problem;
    if (!bus.isConnected())
        return fail(L10n::text("there is no session bus to reach the program on"));
    if (!ensureRunning(bus, problem))
        return fail(problem);
    return done;
}

// Asks the running program; the status to exit with.
int ask(const QString& method, const QVariantList& arguments, QDBusMessage& reply)
{
    reply = call(QDBusConnection::sessionBus(), method, arguments);
    if (reply.type() != QDBusMessage::ErrorMessage)
        return done;
    if (reply.errorName() == QDBusError::errorString(QDBusError::InvalidArgs))
        return refuse(reply.errorMessage());
    return fail(L10n::format("the running program did not answer: %@", {reply.errorMessage()}));
}

int send(const QString& method, QDBusMessage& reply)
{
    const int status = reach();
    return status == done ? ask(method, {}, reply) : status;
}

// Takes "--every RULE" (or "--every=RULE") out of the words of add; false
// when it is there without a rule.
bool takeEvery(QStringList& words, std::optional<QString>& every)
{
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i].startsWith(QLatin1String("--every="))) {
            every = words[i].mid(8);
            words.remove(i);
            return !every->isEmpty();
        }
        if (words[i] == QLatin1String("--every")) {
            if (i + 1 >= words.size())
                return false;
            every = words[i + 1];
            words.remove(i, 2);
            return true;
        }
    }
    return true;
}

// Whether the program runs now (without starting it).
bool running()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnectionInterface* names = bus.isConnected() ? bus.interface() : nullptr;
    return names && names->isServiceRegistered(QString::fromLatin1(SingleInstance::serviceName)).value();
}

int add(QStringList words)
{
    std::optional<QString> every;
    if (!takeEvery(words, every))
        return refuse(L10n::format("--every needs a rule: %@", {QLatin1String(RecurrenceText::forms)}));
    if (words.isEmpty())
        return refuse(L10n::text("add needs a time, such as: add 25m Tea, add Tea in 20 min, add tomorrow 9 Call Mum"));
    // The shell may have split the text: "add tomorrow 9 call Mum".
    const QString text = words.join(QLatin1Char(' '));
    // Read in the desktop's language (and English) here, so that bad input
    // starts no program.
    const PhraseReader reader(SystemClock::instance(), PhraseText::languages());
    PhraseReader::Reading reading = reader.read(text);
    QDBusMessage reply;
    if (reading.problem == PhraseReader::Problem::NoTime && !every && running()) {
        // The running program also reads the interface language it was
        // set to, which this process does not know: let it try.
        return ask(QStringLiteral("AddText"), {text}, reply);
    }
    if (reading.problem != PhraseReader::Problem::None)
        return refuse(PhraseText::problem(reading));
    if (every && !RecurrenceText::parse(*every, reading.due.toDateTime().toLocalTime()))
        return refuse(
            L10n::format("\"%@\" is not a recurrence: write %@", {*every, QLatin1String(RecurrenceText::forms)}));
    if (const int status = reach(); status != done)
        return status;
    // Starting the program takes a moment: a moment in time is counted
    // again, so the deadline falls on the minute.
    if (!reading.length)
        reading = reader.read(text);
    if (reading.problem != PhraseReader::Problem::None)
        return refuse(PhraseText::problem(reading));
    if (every)
        return ask(QStringLiteral("AddRepeating"), {reading.seconds, reading.title, *every}, reply);
    return ask(QStringLiteral("AddTimer"), {reading.seconds, reading.title}, reply);
}

// pause, resume and extend: NAME|ID is every word up to the length, so a
// title with spaces needs no quotes. The running program picks the entry,
// and refuses a name that fits several, listing them.
int steer(const QString& command, const QStringList& words)
{
    const bool extend = command == QLatin1String("extend");
    const qsizetype nameWords = extend ? words.size() - 1 : words.size();
    const QString name = words.mid(0, nameWords).join(QLatin1Char(' '));
    if (nameWords < 1 || name.trimmed().isEmpty())
        return refuse(extend ? L10n::text("extend needs a name or id and a length, such as extend Tea 5m")
                             : L10n::format("%@ needs the name or id of an entry", {command}));
    QVariantList arguments{name};
    if (extend) {
        const QString given = words.last();
        const TimerLength::Result length = TimerLength::parse(given, QDateTime::currentDateTime());
        if (length.problem != TimerLength::Problem::None)
            return refuse(problemText(length.problem, given));
        arguments << length.seconds;
    }
    if (const int status = reach(); status != done)
        return status;
    QDBusMessage reply;
    const QString method = extend                              ? QStringLiteral("Extend")
                           : command == QLatin1String("pause") ? QStringLiteral("Pause")
                                                               : QStringLiteral("Resume");
    return ask(method, arguments, reply);
}

// One line an entry: the countdown, the local due time and the title, apart
// by tabs for scripts.
int list()
{
    QDBusMessage reply;
    if (const int status = send(QStringLiteral("List"), reply); status != done)
        return status;
    // Something else on the program's name may answer in another form.
    if (reply.signature() != QLatin1String("aa{sv}"))
        return fail(L10n::format("the running program answered in an unknown form (%@)", {reply.signature()}));
    const QList<QVariantMap> entries =
        qdbus_cast<QList<QVariantMap>>(reply.arguments().value(0).value<QDBusArgument>());
    for (const QVariantMap& entry : entries) {
        const double remaining = entry.value(QStringLiteral("remaining")).toDouble();
        const bool expired = entry.value(QStringLiteral("completed")).toBool() || remaining <= 0;
        const bool paused = !expired && entry.value(QStringLiteral("paused")).toBool();
        const QString countdown = expired  ? L10n::text("Expired")
                                  : paused ? pausedPhrase(remaining)
                                           : countdownText(remaining);
        const QDateTime due = Instant::fromUnixSeconds(entry.value(QStringLiteral("due")).toDouble()).toDateTime();
        // A title is one line; breaks and tabs a script put in it would split the row.
        QString label = entry.value(QStringLiteral("label")).toString();
        for (QChar& c : label) {
            if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                c = QLatin1Char(' ');
        }
        // How it comes again, when it does, is a fourth column.
        QString repeats = entry.value(QStringLiteral("repeats")).toString();
        if (!repeats.isEmpty())
            repeats.prepend(QLatin1Char('\t'));
        say(stdout, countdown + QLatin1Char('\t') + due.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                        QLatin1Char('\t') + label + repeats);
    }
    return done;
}

} // namespace

bool wanted(int argc)
{
    return argc > 1;
}

int run(const QStringList& arguments)
{
    // The running program owns the settings file: this process never opens
    // it (nor moves an unreadable one aside), so its texts and times follow
    // the desktop's language.
    static Settings noFile{QString()};
    Settings::setStandard(&noFile);
    QCoreApplication::setApplicationVersion(buildVersion());
    QCommandLineParser parser;
    parser.setApplicationDescription(
        L10n::text("Tollvik Reminder: countdown timers and reminders in the system tray.\n"
                   "Without a command it starts in the tray. The commands talk to the running program and "
                   "start it when it is not running.\n"
                   "\n"
                   "Commands:\n"
                   "  add LENGTH [TITLE]  add a timer; LENGTH is 25m, 90s, 1h30m or at 17:30\n"
                   "  list                list the entries with their countdowns\n"
                   "  show                open the panel"));
    // Added apart from the text above, so that its translations stay whole.
    parser.setApplicationDescription(
        parser.applicationDescription() + QLatin1Char('\n') +
        L10n::text("  add LENGTH [TITLE] --every RULE\n"
                   "                      a reminder that comes again; RULE is day, weekday, week,\n"
                   "                      mon,thu, 2h or 2h,8:00-20:00\n"
                   "  pause NAME|ID       pause a running timer; it keeps its time\n"
                   "  resume NAME|ID      run a paused timer again\n"
                   "  extend NAME|ID LENGTH\n"
                   "                      give an entry more time, such as extend Tea 5m") +
        QLatin1Char('\n') +
        L10n::text("add also takes the time in words, before or after the title, in the interface language, the "
                   "desktop's or English: add Tea in 20 min, add tomorrow 9 Call Mum, add Friday 14:00 Dentist"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), L10n::text("add, list, show, pause, resume or extend"),
                                 QStringLiteral("[command [arguments...]]"));
    // Whatever follows the command is its own ("add -5m" is a bad length, not an option).
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (parser.isSet(help))
        parser.showHelp(done);
    if (parser.isSet(version))
        parser.showVersion();

    const QStringList words = parser.positionalArguments();
    const QString command = words.value(0);
    if (command == QLatin1String("add"))
        return add(words.mid(1));
    if (command == QLatin1String("pause") || command == QLatin1String("resume") || command == QLatin1String("extend"))
        return steer(command, words.mid(1));
    if (command == QLatin1String("list") || command == QLatin1String("show")) {
        if (words.size() > 1)
            return refuse(L10n::format("%@ takes no arguments", {command}));
        if (command == QLatin1String("list"))
            return list();
        QDBusMessage reply;
        return send(QStringLiteral("ShowPanel"), reply);
    }
    return refuse(L10n::format("unknown command \"%@\"; see --help", {command}));
}

} // namespace CommandLine
