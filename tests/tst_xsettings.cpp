// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound/XSettings.h"

#include <QtEndian>
#include <QtTest>

namespace {
// The XSETTINGS property's bytes, as a settings daemon writes them.
class Blob {
public:
    // The count goes into the header as given and is not checked against the settings appended
    // afterwards, so a caller can build a blob whose count disagrees with its contents.
    explicit Blob(bool bigEndian, int count)
        : m_big(bigEndian)
    {
        m_bytes.append(char(bigEndian ? 1 : 0));
        // Three filler bytes bring the byte-order mark to four, so the numbers that follow start
        // on a 4-byte boundary.
        m_bytes.append(3, '\0');
        card32(7); // serial
        card32(quint32(count));
    }
    Blob& integer(const QByteArray& name, qint32 value)
    {
        head(0, name);
        card32(quint32(value));
        return *this;
    }
    Blob& string(const QByteArray& name, const QByteArray& value)
    {
        head(1, name);
        card32(quint32(value.size()));
        padded(value);
        return *this;
    }
    Blob& color(const QByteArray& name)
    {
        head(2, name);
        // Eight equal bytes read the same in either byte order, so this value needs no conversion.
        m_bytes.append(8, '\x7f');
        return *this;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    // Starts each setting and must run before its value is appended. The length field holds the
    // name's size without padding, so a reader has to round it up to find what follows.
    void head(char type, const QByteArray& name)
    {
        m_bytes.append(type);
        m_bytes.append('\0');
        uchar length[2];
        m_big ? qToBigEndian(quint16(name.size()), length) : qToLittleEndian(quint16(name.size()), length);
        m_bytes.append(reinterpret_cast<const char*>(length), 2);
        padded(name);
        card32(3); // last change
    }
    void padded(const QByteArray& text)
    {
        m_bytes.append(text);
        // The outer remainder keeps text that already fits from gaining four extra bytes: 7 bytes
        // get 1 zero, 8 get none.
        m_bytes.append((4 - text.size() % 4) % 4, '\0');
    }
    void card32(quint32 value)
    {
        uchar out[4];
        m_big ? qToBigEndian(value, out) : qToLittleEndian(value, out);
        m_bytes.append(reinterpret_cast<const char*>(out), 4);
    }
    bool m_big;
    QByteArray m_bytes;
};
} // namespace

// The desktop's event-sounds switch as a settings daemon publishes it: the
// setting found among others, in either byte order, and nothing read from
// bytes that do not hold settings.
class TestXSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTheEventSoundsSwitch_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("value"); // -1: none
        const QByteArray name("Net/EnableEventSounds");
        // The wanted setting comes last, so a reader reaches it only by stepping correctly over a
        // string, a color and another integer, each with its own value size.
        const QByteArray many = Blob(false, 4)
                                    .string("Net/ThemeName", "Adwaita")
                                    .color("Gtk/Color")
                                    .integer("Net/EnableInputFeedbackSounds", 1)
                                    .integer(name, 0)
                                    .bytes();
        QTest::newRow("among others, off") << many << 0;
        QTest::newRow("on") << Blob(false, 1).integer(name, 1).bytes() << 1;
        QTest::newRow("most significant byte first") << Blob(true, 2).color("Gtk/Color").integer(name, 0).bytes() << 0;
        QTest::newRow("not there") << Blob(false, 1).integer("Net/DoubleClickTime", 400).bytes() << -1;
        QTest::newRow("a string by that name") << Blob(false, 1).string(name, "0").bytes() << -1;
        // The blob ends with the wanted setting's 4-byte value, so dropping 3 bytes leaves just
        // one of them.
        QTest::newRow("cut short") << many.chopped(3) << -1;
        QTest::newRow("more settings counted than there are") << Blob(false, 2).integer("A", 1).bytes() << -1;
        // The replacement edits in place, hence the copy of the const blob.
        QTest::newRow("unknown byte order") << QByteArray(many).replace(0, 1, "\x02") << -1;
        QTest::newRow("empty") << QByteArray() << -1;
    }
    void readsTheEventSoundsSwitch()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, value);
        const std::optional<int> read = XSettings::integer(bytes, QByteArrayLiteral("Net/EnableEventSounds"));
        // An absent result becomes -1, which stays distinct because the rows that expect a value
        // use only 0 or 1.
        QCOMPARE(read.value_or(-1), value);
    }
};

// Only byte arrays are parsed, so the test needs no display.
QTEST_GUILESS_MAIN(TestXSettings)
#include "tst_xsettings.moc"
