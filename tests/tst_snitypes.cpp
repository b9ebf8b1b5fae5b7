// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SniTypes.h"

#include <QDBusMetaType>
#include <QtTest>

// Checks the conversion between QImage and the pixmap type sent over D-Bus, and the D-Bus
// signatures of the registered types. Images go through Sni::pixmapFromImage and the bytes are
// compared with literal hex, so an error that cancels out on the way back still shows.
// Sni::imageFromPixmap is tried on good data and on sizes that do not fit their byte count or are
// not usable at all.
class TestSniTypes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pixmapIsArgbInNetworkByteOrder_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("opaque red") << QColor(255, 0, 0) << QByteArray::fromHex("ffff0000");
        QTest::newRow("opaque blue") << QColor(0, 0, 255) << QByteArray::fromHex("ff0000ff");
        // Premultiplied drawing surfaces are converted back: hosts expect straight alpha.
        QTest::newRow("half transparent white") << QColor(255, 255, 255, 128) << QByteArray::fromHex("80ffffff");
        QTest::newRow("transparent") << QColor(0, 0, 0, 0) << QByteArray::fromHex("00000000");
    }
    void pixmapIsArgbInNetworkByteOrder()
    {
        QFETCH(QColor, color);
        QFETCH(QByteArray, bytes);
        QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
        image.fill(color);
        const SniPixmap pixmap = Sni::pixmapFromImage(image);
        QCOMPARE(pixmap.width, 3);
        QCOMPARE(pixmap.height, 2);
        // Six pixels (3 x 2) at four bytes each make 24 bytes, with no padding between rows.
        QCOMPARE(pixmap.bytes, bytes.repeated(6));
    }

    void pixmapKeepsRowsInOrder()
    {
        QImage image(2, 2, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgb(1, 2, 3));
        image.setPixel(1, 0, qRgb(4, 5, 6));
        image.setPixel(0, 1, qRgb(7, 8, 9));
        image.setPixel(1, 1, qRgb(10, 11, 12));
        const SniPixmap pixmap = Sni::pixmapFromImage(image);
        QCOMPARE(pixmap.bytes, QByteArray::fromHex("ff010203ff040506ff070809ff0a0b0c"));
        QCOMPARE(Sni::imageFromPixmap(pixmap), image);
    }

    void malformedPixmapFromAPeerGivesNoImage_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("byteCount");
        QTest::newRow("too few bytes") << 2 << 2 << 15;
        QTest::newRow("too many bytes") << 2 << 2 << 17;
        QTest::newRow("negative width") << -2 << 2 << 16;
        // Zero bytes is the right count for 4 x 0, so comparing counts alone would let this row
        // through.
        QTest::newRow("zero height") << 4 << 0 << 0;
        // 100000 x 100000 x 4 is 40,000,000,000 bytes, more than a 32-bit int can hold.
        QTest::newRow("absurd size") << 100000 << 100000 << 16;
    }
    void malformedPixmapFromAPeerGivesNoImage()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, byteCount);
        QVERIFY(Sni::imageFromPixmap(SniPixmap{width, height, QByteArray(byteCount, '\xff')}).isNull());
    }

    // Hosts look the properties up by these exact signatures.
    void wireSignatures()
    {
        // QtDBus knows the signature of a custom type only once it is registered, so this call
        // comes first.
        Sni::registerTypes();
        QCOMPARE(QDBusMetaType::typeToSignature(QMetaType::fromType<SniToolTip>()), "(sa(iiay)ss)");
        QCOMPARE(QDBusMetaType::typeToSignature(QMetaType::fromType<SniPixmapList>()), "a(iiay)");
    }
};

QTEST_GUILESS_MAIN(TestSniTypes)
#include "tst_snitypes.moc"
