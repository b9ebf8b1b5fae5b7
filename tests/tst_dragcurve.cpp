// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSettings.h"
#include "shell/DragCurve.h"

#include <QJsonValue>
#include <QtTest>

// Pins down how the distance of a drag becomes a length in seconds. One table feeds
// mapDragDistance directly at scale 1.0; the other goes through dragDuration, which takes two
// points, the held modifiers and the stored dragScale. The expected values are the lengths after
// rounding, so a change to a knot, a rounding step or the scale limits shows up here.
class TestDragCurve : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void curve_data()
    {
        QTest::addColumn<double>("distance");
        QTest::addColumn<double>("length");
        QTest::newRow("no movement is the 5 s minimum") << 0.0 << 5.0;
        QTest::newRow("1 pt: 4.17 s rounds to 5") << 1.0 << 5.0;
        QTest::newRow("5 pt: 5-second steps") << 5.0 << 20.0;
        // The first stretch is a straight line to 300 s at 72 points, about 4.17 s a point: 41.7 s
        // here, which the 5-second step brings to 40.
        QTest::newRow("10 pt") << 10.0 << 40.0;
        QTest::newRow("14.4 pt: exactly a minute") << 14.4 << 60.0;
        QTest::newRow("20 pt: 83 s rounds to a minute") << 20.0 << 60.0;
        // From a minute up the step is a whole minute: 36 points give 150 s, and 2.5 minutes
        // become 3.
        QTest::newRow("36 pt: 2.5 min rounds away from zero") << 36.0 << 180.0;
        QTest::newRow("knot 1") << 72.0 << 300.0;
        QTest::newRow("100 pt") << 100.0 << 600.0;
        QTest::newRow("knot 4") << 171.0 << 1800.0;
        // On the line between knots 4 and 5, 29 points past the first: 1800 + 29 * 68.84 is about
        // 3796 s, or 63.3 minutes, hence 63.
        QTest::newRow("200 pt") << 200.0 << 3780.0;
        QTest::newRow("knot 5: one day") << 1400.0 << 86400.0;
        QTest::newRow("past the last knot keeps rising") << 2000.0 << 127680.0;
        QTest::newRow("negative counts as 0") << -5.0 << 5.0;
        QTest::newRow("NaN counts as 0") << std::nan("") << 5.0;
    }
    void curve()
    {
        QFETCH(double, distance);
        QFETCH(double, length);
        QCOMPARE(mapDragDistance(distance, 1.0), length);
    }

    void sensitivity_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<double>("length");
        QTest::newRow("default") << QJsonValue(QJsonValue::Undefined) << 0 << 600.0;
        // The scale acts on the distance, not on the result: 50 points give 208 s, 3.47 minutes,
        // so 180 rather than half of 600.
        QTest::newRow("Alt halves it") << QJsonValue(QJsonValue::Undefined) << int(Qt::AltModifier) << 180.0;
        QTest::newRow("High") << QJsonValue(1.4) << 0 << 1200.0;
        QTest::newRow("Fine") << QJsonValue(0.7) << 0 << 300.0;
        // Hand-edited scales stay within the picker's choices: a huge one
        // would make every drag endless, and its entry unsaveable.
        QTest::newRow("1e308 acts as High") << QJsonValue(1e308) << 0 << 1200.0;
        QTest::newRow("-1e308 acts as Fine") << QJsonValue(-1e308) << 0 << 300.0;
        QTest::newRow("0 acts as Fine") << QJsonValue(0.0) << 0 << 300.0;
        QTest::newRow("stored as text acts as 1.0") << QJsonValue(QStringLiteral("1.4")) << 0 << 600.0;
        QTest::newRow("Shift does nothing") << QJsonValue(QJsonValue::Undefined) << int(Qt::ShiftModifier) << 600.0;
    }
    void sensitivity()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(int, modifiers);
        QFETCH(double, length);
        TestSettings settings;
        // An undefined value leaves the key unset, which is how the default rows differ from those
        // that store something.
        if (!stored.isUndefined())
            settings->setRaw(QStringLiteral("dragScale"), stored);
        // 100 points as a diagonal: sideways movement counts as much as downward.
        const QPointF origin(500, 20);
        QCOMPARE(dragDuration(Qt::KeyboardModifiers(modifiers), origin + QPointF(60, 80), origin, *settings), length);
    }

    void scaleIsReadAtEveryCall()
    {
        TestSettings settings;
        const QPointF origin(0, 0), current(0, 100);
        QCOMPARE(dragDuration({}, current, origin, *settings), 600.0);
        settings->set(Keys::dragScale, 1.4);
        QCOMPARE(dragDuration({}, current, origin, *settings), 1200.0);
    }
};

QTEST_GUILESS_MAIN(TestDragCurve)
#include "tst_dragcurve.moc"
