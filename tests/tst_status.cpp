// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeNotificationCenter.h"
#include "FakeShellServices.h"
#include "FakeTrayItem.h"
#include "ManualClock.h"
#include "TestSettings.h"
#include "app/Delegate.h"
#include "platform/SniTypes.h"
#include "platform/StatusNotifierItem.h"
#include "platform/TemplateInk.h"
#include "reminders/LoadFailureText.h"
#include "reminders/NotificationIdentifiers.h"
#include "reminders/Timers.h"
#include "shell/Palette.h"
#include "shell/StatusImages.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtTest>

namespace {
// KDE Plasma's panels: Breeze, and Breeze Dark (panel and window colours).
const QColor breezeLight(0xef, 0xf0, 0xf1);
const QColor breezeDark(0x31, 0x36, 0x3b);
const QColor breezeDarkWindow(0x20, 0x23, 0x26);

bool isBadge(const TrayContent& c)
{
    return !c.label.isEmpty();
}

// Pixels of an icon that stand out from a panel of the given colour.
// Pixels of the icon that stand out from the panel behind it by at least 3:1.
int standingOut(const QImage& icon, const QColor& panel)
{
    QImage shown(icon.size(), QImage::Format_RGB32);
    shown.fill(panel);
    QPainter(&shown).drawImage(QPoint(0, 0), icon);
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            count += TemplateInk::contrast(shown.pixelColor(x, y), panel) >= 3.0 ? 1 : 0;
    return count;
}
} // namespace

class TestStatus : public QObject {
    Q_OBJECT

    struct Fixture {
        TestSettings settings;
        ManualClock clock;
        FakeShellServices desktop;
        std::unique_ptr<Delegate> delegate;
        FakeTrayItem* tray = nullptr;

        // `drags`: the tray passes a drag from the bell on.
        void start(bool drags = true)
        {
            delegate = std::make_unique<Delegate>(*settings, clock, desktop.services());
            auto item = std::make_unique<FakeTrayItem>();
            item->drags = drags;
            tray = item.get();
            delegate->applicationDidFinishLaunching(std::move(item));
        }
    };

private Q_SLOTS:
    // A StatusNotifierItem host gives no colour behind the icon: the plain
    // bell's pixmap reads on a light panel and on a dark one, and hosts that
    // draw named icons get the symbolic bell (from the theme or the cache).
    // The colour a template bell takes in the XEmbed tray, from what the
    // program could learn of the tray: the colour beside the icon on the
    // screen and the foreground the tray publishes.
    void templateInkFollowsWhatIsKnown_data()
    {
        QTest::addColumn<QColor>("backdrop");
        QTest::addColumn<QColor>("published");
        QTest::addColumn<QColor>("expected");
        const QColor none;
        const QColor white(Qt::white);
        const QColor dark(34, 30, 28);
        QTest::newRow("nothing known: haloed") << none << none << none;
        QTest::newRow("only the foreground") << none << QColor(0x1c, 0x3f, 0x94) << QColor(0x1c, 0x3f, 0x94);
        QTest::newRow("light bar") << QColor(0xf6, 0xf5, 0xf4) << none << dark;
        QTest::newRow("dark bar") << QColor(0x2b, 0x2b, 0x2b) << none << white;
        QTest::newRow("blue bar") << QColor(0x1e, 0x3a, 0x8a) << none << white;
        QTest::newRow("foreground that reads")
            << QColor(0xf6, 0xf5, 0xf4) << QColor(0x1c, 0x3f, 0x94) << QColor(0x1c, 0x3f, 0x94);
        QTest::newRow("foreground that vanishes") << QColor(0xf6, 0xf5, 0xf4) << QColor(0xee, 0xee, 0xec) << dark;
    }
    void templateInkFollowsWhatIsKnown()
    {
        QFETCH(QColor, backdrop);
        QFETCH(QColor, published);
        QFETCH(QColor, expected);
        const QColor ink = TemplateInk::choose(backdrop, published);
        QCOMPARE(ink, expected);
        // The bell reads on the bar seen, or, haloed, on any bar.
        const QImage shown = TemplateInk::shown(StatusImages::bellIcon(QSize(22, 22), 1.0), ink);
        QList<QColor> bars{backdrop};
        if (!backdrop.isValid())
            bars = ink.isValid() ? QList<QColor>{} : QList<QColor>{QColor(0xf6, 0xf5, 0xf4),
                                                                   QColor(0x2b, 0x2b, 0x2b),
                                                                   QColor(0x1e, 0x3a, 0x8a),
                                                                   breezeLight,
                                                                   breezeDark,
                                                                   breezeDarkWindow};
        for (const QColor& bar : bars)
            QVERIFY2(standingOut(shown, bar) >= 20, qPrintable(bar.name()));
    }

    void statusNotifierBellReadsOnAnyPanel()
    {
        Fixture f;
        f.start();
        const TrayContent bell = f.tray->contents.last();
        QCOMPARE(bell.iconName, QStringLiteral("org.tollvik.Reminder-symbolic"));
        StatusNotifierItem item;
        item.setContent(bell);
        QCOMPARE(item.iconName(), bell.iconName);
        QVERIFY(!item.iconThemePath().isEmpty());
        // Laid out as an icon theme: hosts look in <path>/hicolor/<size>/apps.
        const QString file =
            item.iconThemePath() + QStringLiteral("/hicolor/scalable/apps/") + item.iconName() + QStringLiteral(".svg");
        QVERIFY2(!QIcon(file).pixmap(16).isNull(), qPrintable(file));
        const QImage icon = Sni::imageFromPixmap(item.iconPixmaps().first());
        // The symbolic bell as a host that does not recolour it draws it.
        const QImage symbolic = QIcon(file).pixmap(22).toImage();
        // Breeze's light and dark panels (KDE Plasma) among them.
        for (const QColor panel :
             {QColor(Qt::white), QColor(0xf6, 0xf5, 0xf4), QColor(0xee, 0xee, 0xee), breezeLight, QColor(Qt::black),
              QColor(0x30, 0x30, 0x30), QColor(0x1e, 0x3a, 0x8a), breezeDark, breezeDarkWindow}) {
            QVERIFY2(standingOut(icon, panel) >= 20, qPrintable(panel.name()));
            QVERIFY2(standingOut(symbolic, panel) >= 20, qPrintable(QStringLiteral("symbolic on ") + panel.name()));
        }
        // Plasma draws the symbolic bell in its colour scheme's text colour.
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray source = svg.readAll();
        for (const auto& [panel, text] :
             {std::pair{breezeLight, QColor(0x23, 0x26, 0x29)}, std::pair{breezeDark, QColor(0xfc, 0xfc, 0xfc)},
              std::pair{breezeDarkWindow, QColor(0xfc, 0xfc, 0xfc)}}) {
            // As Plasma does: the colour the style sheet gives ColorScheme-Text.
            QString recoloured = QString::fromUtf8(source);
            recoloured.replace(
                QRegularExpression(QStringLiteral("(\\.ColorScheme-Text\\s*\\{\\s*color:\\s*)#[0-9a-fA-F]{6}")),
                QStringLiteral("\\1") + text.name());
            QVERIFY(recoloured.contains(text.name()));
            QImage drawn(22, 22, QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            QPainter p(&drawn);
            QSvgRenderer(recoloured.toUtf8()).render(&p);
            p.end();
            QVERIFY2(standingOut(drawn, panel) >= 20, qPrintable(QStringLiteral("recoloured on ") + panel.name()));
        }
        // The countdown badge is a picture of its own: hosts that draw
        // pictures are given no name, so they draw it; the bell's name stays
        // for hosts that draw only named icons, with the countdown beside it.
        f.delegate->store().add(QString(), std::nullopt, 90);
        f.delegate->refreshStatus();
        const TrayContent badge = f.tray->contents.last();
        QVERIFY(badge.pictureOverName);
        QCOMPARE(badge.iconName, bell.iconName);
        QVERIFY(!badge.label.isEmpty());
        item.setContent(badge);
        QVERIFY(item.iconName().isEmpty());
    }

    // The tool tip promises the drag only where the tray passes it on, and
    // follows when the tray tells otherwise (at docking, or at a click).
    void toolTipNamesTheWayToATimer()
    {
        const QString drag = QStringLiteral("Click to view reminders · Drag down to set a timer");
        const QString click = QStringLiteral("Click to view reminders or set a timer");
        Fixture f;
        f.start(false);
        QCOMPARE(f.tray->contents.last().toolTip, click);
        f.tray->drags = true;
        f.tray->setDocked(true);
        QCOMPARE(f.tray->contents.last().toolTip, drag);
        // Told at the first click, as GNOME's legacy tray does.
        const qsizetype shown = f.tray->contents.size();
        f.tray->drags = false;
        Q_EMIT f.tray->released(QPoint(1010, 10));
        QCOMPARE(f.tray->contents.last().toolTip, click);
        QCOMPARE(f.tray->contents.size(), shown + 1);
        // Nothing new is shown while it stays the same.
        Q_EMIT f.tray->activated(QPoint(1010, 10));
        QCOMPARE(f.tray->contents.size(), shown + 1);
        // With a countdown the way follows on the tool tip's last line.
        f.delegate->store().add(QString(), std::nullopt, 600);
        f.delegate->refreshStatus();
        QCOMPARE(f.tray->contents.last().toolTip.section(QLatin1Char('\n'), -1), click);
    }

    void noEntriesShowsTheBellOnce()
    {
        Fixture f;
        f.start();
        QCOMPARE(f.tray->contents.size(), 1);
        QVERIFY(!isBadge(f.tray->contents.last()));
        QCOMPARE(f.tray->contents.last().toolTip, QStringLiteral("Click to view reminders · Drag down to set a timer"));
        f.delegate->refreshStatus();
        QCOMPARE(f.tray->contents.size(), 1);
    }

    void badgeFollowsTheNearestDeadline()
    {
        Fixture f;
        f.start();
        f.delegate->store().add(QStringLiteral("later"), std::nullopt, 3900);
        f.delegate->store().add(QStringLiteral("soon"), std::nullopt, 90);
        f.delegate->refreshStatus();
        const TrayContent badge = f.tray->contents.last();
        QCOMPARE(badge.label, QStringLiteral("2m"));
        QCOMPARE(badge.accessibleName, QStringLiteral("Tollvik Reminder: 2m"));
        QVERIFY(badge.toolTip.contains(QStringLiteral("2m")));
        QVERIFY(badge.preferredAspect > 1.5);

        // Same text on the next tick: the item is not touched.
        const qsizetype drawn = f.tray->contents.size();
        f.clock.advance(1);
        f.delegate->refreshStatus();
        QCOMPARE(f.tray->contents.size(), drawn);

        // The nearest runs out: the same tick marks it and shows the next one.
        f.clock.advance(89);
        f.delegate->refreshStatus();
        QVERIFY(f.delegate->store().items().at(1).completed);
        QCOMPARE(f.tray->contents.last().label, QStringLiteral("1h 4m"));

        f.clock.advance(3900);
        f.delegate->refreshStatus();
        QVERIFY(!isBadge(f.tray->contents.last()));
    }

    void countdownSettingSwitchesTheBadge()
    {
        Fixture f;
        f.start();
        f.delegate->store().add(QString(), std::nullopt, 600);
        f.delegate->refreshStatus();
        QVERIFY(isBadge(f.tray->contents.last()));
        f.settings->set(Keys::countdown, false);
        f.delegate->refreshStatus();
        QVERIFY(!isBadge(f.tray->contents.last()));
        f.settings->setRaw(QStringLiteral("countdown"), 0); // another type counts as on
        f.delegate->refreshStatus();
        QVERIFY(isBadge(f.tray->contents.last()));
    }

    // What could not be read at start-up is named in the panel's message row.
    void startupProblemsReachTheMessage()
    {
        {
            Fixture f;
            f.settings->set(Keys::entries, QByteArray("[{\"id\":1}]"));
            f.settings.reopen();
            f.start();
            QVERIFY(!f.delegate->store().unreadableEntriesBackup().isEmpty());
            QVERIFY(f.delegate->store().message().contains(f.delegate->store().unreadableEntriesBackup()));
        }
        {
            Fixture f;
            QFile file(f.settings.path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"countdown\": tr");
            file.close();
            Settings& reopened = f.settings.reopen();
            f.start();
            QVERIFY(!reopened.movedAsidePath().isEmpty());
            QVERIFY(f.delegate->store().message().contains(reopened.movedAsidePath()));
        }
        {
            // A settings file that cannot be opened (a folder in its place):
            // said in the interface language, which is the desktop's, as the
            // file's own choice could not be read.
            Fixture f;
            QVERIFY(QFile::remove(f.settings.path()) || !QFile::exists(f.settings.path()));
            QVERIFY(QDir().mkpath(f.settings.path() + QStringLiteral("/inside")));
            Settings& reopened = f.settings.reopen();
            QCOMPARE(int(reopened.loadFailure().cause), int(LoadFailure::Cause::CannotOpen));
            f.start();
            const QString message = f.delegate->store().message();
            QVERIFY2(message.startsWith(QStringLiteral("The settings file ")) && message.contains(f.settings.path()),
                     qPrintable(message));
            QCOMPARE(message, loadFailureText(reopened.loadFailure()));
            {
                TestSettings french;
                french->set(Keys::uiLanguage, QStringLiteral("fr"));
                for (LoadFailure::Cause cause : {LoadFailure::Cause::CannotOpen, LoadFailure::Cause::MovedAside,
                                                 LoadFailure::Cause::NotMovedAside}) {
                    LoadFailure failure = reopened.loadFailure();
                    failure.cause = cause;
                    failure.aside = failure.path + QStringLiteral(".corrupt");
                    Settings::setStandard(&*f.settings);
                    const QString english = loadFailureText(failure);
                    Settings::setStandard(&*french);
                    const QString translated = loadFailureText(failure);
                    QVERIFY2(!english.isEmpty() && translated != english, qPrintable(english));
                    QVERIFY2(
                        translated.contains(cause == LoadFailure::Cause::MovedAside ? failure.aside : failure.path),
                        qPrintable(translated));
                }
            }
            Settings::setStandard(&*f.settings);
            QVERIFY(QDir(f.settings.path()).removeRecursively());
        }
        {
            // Entries stored as a plain list instead of bytes.
            Fixture f;
            f.settings->setRaw(QStringLiteral("entries"), QJsonArray{1, 2});
            f.settings.reopen();
            f.start();
            QVERIFY(!f.delegate->store().unreadableEntriesBackup().isEmpty());
            QVERIFY(f.delegate->store().message().contains(f.delegate->store().unreadableEntriesBackup()));
        }
        {
            // No copy can be written: said at once, not at the first change.
            Fixture f;
            f.settings->set(Keys::entries, QByteArray("[{\"id\":1}]"));
            Settings& reopened = f.settings.reopen();
            QVERIFY(QDir(f.settings.dirPath()).removeRecursively());
            QFile blocker(f.settings.dirPath());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            Q_UNUSED(reopened);
            f.start();
            QVERIFY(f.delegate->store().message().contains(QStringLiteral("nor kept aside")));
            QVERIFY(QFile::remove(f.settings.dirPath()));
        }
    }

    // Deadlines are planned at start-up, not when the notification service
    // first answers: one that comes before that answer is still shown.
    void startupPlansBeforeTheServiceAnswers()
    {
        Fixture f;
        Entry soon;
        {
            Timers earlier(*f.settings, f.clock);
            soon = earlier.add(QStringLiteral("soon"), std::nullopt, 30);
        }
        f.settings.reopen();
        FakeNotificationCenter center;
        center.answerAtOnce = false;
        f.delegate = std::make_unique<Delegate>(*f.settings, f.clock, f.desktop.services());
        f.delegate->setNotificationCenter(&center);
        f.delegate->applicationDidFinishLaunching(std::make_unique<FakeTrayItem>());
        QVERIFY(center.heldAnswer);
        QVERIFY(center.pending.contains(NotificationIdentifiers(soon).deadline));

        // A refusal only sets the message; the plan stays.
        center.heldAnswer(false);
        QVERIFY(f.delegate->store().message().contains(QStringLiteral("Turn on notifications")));
        QVERIFY(center.pending.contains(NotificationIdentifiers(soon).deadline));
    }

    void badgeWidthIsTextPlusForty()
    {
        const QString text = QStringLiteral("12m");
        const QImage device(1, 1, QImage::Format_ARGB32);
        const QFontMetricsF metrics(StatusImages::badgeFont(), &device);
        // The digits in cells of the widest digit, the unit as the font has it.
        double widest = 0;
        for (char d = '0'; d <= '9'; ++d)
            widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(d)));
        QCOMPARE(StatusImages::badgeWidth(text),
                 int(std::ceil(2 * widest + metrics.horizontalAdvance(QStringLiteral("m")))) + 40);
    }

    // From minute to minute the badge keeps its width: the tray does not
    // shift the icons beside it every minute.
    void badgeKeepsItsWidthWhileCounting()
    {
        for (const char* form : {"%1m", "1h %1m", "%1s"}) {
            const QString pattern = QString::fromLatin1(form);
            const int first = StatusImages::badgeWidth(pattern.arg(10));
            for (int n = 11; n < 60; ++n)
                QCOMPARE(StatusImages::badgeWidth(pattern.arg(n)), first);
        }
    }

    void imagesAreSharpAtBothRatios_data()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }
    void imagesAreSharpAtBothRatios()
    {
        QFETCH(qreal, dpr);
        const QImage badge = StatusImages::countdownBadge(QStringLiteral("1h 5m"), 79, dpr);
        QCOMPARE(badge.size(), QSize(qRound(79 * dpr), qRound(22 * dpr)));
        QCOMPARE(badge.devicePixelRatio(), dpr);
        // Inside the pill, right of the text: the tan fill.
        const QColor fill = badge.pixelColor(int(75 * dpr), int(11 * dpr));
        QCOMPARE(fill.rgb(), Palette::tan().rgb());
        // The corner outside the rounded pill stays transparent.
        QCOMPARE(badge.pixelColor(0, 0).alpha(), 0);

        const QImage bell = StatusImages::bellIcon(QSize(18, 18), dpr);
        QCOMPARE(bell.size(), QSize(qRound(18 * dpr), qRound(18 * dpr)));
        // The knob at (9, 13.7) in bell space, y upward: row 18 - 13.7 from the top.
        QCOMPARE(bell.pixelColor(int(9 * dpr), int(4.3 * dpr)).rgb(), QColor(Qt::white).rgb());
    }

    // Hosts that give a square still get a legible countdown: the text fills
    // most of the square's width.
    void squareBadgeFillsTheSquare_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("22 px") << 22;
        QTest::newRow("44 px") << 44;
    }
    void squareBadgeFillsTheSquare()
    {
        QFETCH(int, side);
        const QImage image = StatusImages::badgeForBox(QStringLiteral("1h 5m"), QSize(side, side), 1.0);
        QCOMPARE(image.size(), QSize(side, side));
        int inkLeft = side, inkRight = -1;
        const QColor ink = Palette::ink();
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (qAbs(c.red() - ink.red()) < 40 && qAbs(c.green() - ink.green()) < 40 && c.alpha() > 200) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
            }
        QVERIFY2(inkRight - inkLeft >= side / 2,
                 qPrintable(QStringLiteral("text spans %1 px").arg(inkRight - inkLeft)));
    }
};

QTEST_MAIN(TestStatus)
#include "tst_status.moc"
