// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StatusImages.h"

#include "shell/Palette.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>

namespace {

// Images are drawn in logical pixels on a 96 dpi QImage, where the points of
// the drawing geometry are pixels; fonts are sized in those pixels too.
QFont fontOfPixels(double px, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(px * 72.0 / 96.0);
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The countdown's digits each take the advance of the widest digit of their
// script, so the badge keeps its width from minute to minute ("11m" as wide
// as "10m") also in fonts whose digits are proportional.
double digitCell(const QFontMetricsF& metrics, QChar digit)
{
    const char16_t zero = char16_t(digit.unicode() - digit.digitValue());
    double widest = 0;
    for (char16_t d = zero; d < zero + 10; ++d)
        widest = std::max(widest, metrics.horizontalAdvance(QChar(d)));
    return widest;
}

// Runs of the text, each either all digits or free of digits.
QStringList digitRuns(const QString& text)
{
    QStringList runs;
    for (const QChar c : text) {
        if (runs.isEmpty() || runs.last().back().isDigit() != c.isDigit())
            runs.append(QString());
        runs.last().append(c);
    }
    return runs;
}

double fixedDigitAdvance(const QFontMetricsF& metrics, const QString& text)
{
    double width = 0;
    for (const QString& run : digitRuns(text))
        width += run.front().isDigit() ? digitCell(metrics, run.front()) * double(run.size())
                                       : metrics.horizontalAdvance(run);
    return width;
}

// Draws the text from `left`, vertically centred in `box`, digits centred in
// their cells. Right-to-left texts are drawn whole, in their own order.
void drawFixedDigits(QPainter& p, const QRectF& box, const QString& text)
{
    if (text.isRightToLeft()) {
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
        return;
    }
    const QFontMetricsF metrics(p.font(), p.device());
    double x = box.left();
    for (const QString& run : digitRuns(text)) {
        if (!run.front().isDigit()) {
            p.drawText(QRectF(x, box.top(), metrics.horizontalAdvance(run) + 1, box.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, run);
            x += metrics.horizontalAdvance(run);
            continue;
        }
        const double cell = digitCell(metrics, run.front());
        for (const QChar digit : run) {
            p.drawText(QRectF(x, box.top(), cell, box.height()), Qt::AlignHCenter | Qt::AlignVCenter, QString(digit));
            x += cell;
        }
    }
}

QImage canvas(QSize size, qreal dpr)
{
    QImage image(QSize(qCeil(size.width() * dpr), qCeil(size.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

// Maps the 18 x 18 bell geometry (origin bottom left, y upward) into rect.
void enterBellSpace(QPainter& p, const QRectF& rect)
{
    p.translate(rect.left(), rect.bottom());
    p.scale(rect.width() / 18.0, -rect.height() / 18.0);
}

QPainterPath bellBody()
{
    QPainterPath path(QPointF(4.95, 5.55));
    path.cubicTo(6.05, 6.55, 6.25, 7.45, 6.25, 8.2);
    path.lineTo(6.25, 10.05);
    path.cubicTo(6.25, 11.6, 7.4, 12.65, 9, 12.65);
    path.cubicTo(10.6, 12.65, 11.75, 11.6, 11.75, 10.05);
    path.lineTo(11.75, 8.2);
    path.cubicTo(11.75, 7.45, 11.95, 6.55, 13.05, 5.55);
    path.closeSubpath();
    return path;
}

QPainterPath bellClapper()
{
    QPainterPath path(QPointF(7.82, 4.58));
    path.cubicTo(8.17, 3.38, 9.83, 3.38, 10.18, 4.58);
    return path;
}

QColor white(double alpha)
{
    QColor c(Qt::white);
    c.setAlphaF(float(alpha));
    return c;
}

// The bell itself; the plain icon also fills the body faintly.
void drawBell(QPainter& p, const QRectF& rect, bool filledBody)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    enterBellSpace(p, rect);
    p.setBrush(filledBody ? QBrush(white(0.15)) : Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1.32, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bellBody());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1.23, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bellClapper());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(8.35, 13.05, 1.3, 1.3));
    p.restore();
}

const QImage& measuringDevice()
{
    static const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    return device;
}

} // namespace

namespace StatusImages {

QImage bellIcon(QSize size, qreal dpr)
{
    QImage image = canvas(size, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF(0, 0), QSizeF(size));
    // Keep the bell square and centred in whatever box the host gives.
    const double side = std::min(box.width(), box.height());
    const QRectF square(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    p.save();
    enterBellSpace(p, square);
    p.setBrush(white(0.07));
    p.setPen(QPen(white(0.43), 0.85));
    p.drawEllipse(QRectF(1.25, 1.25, 15.5, 15.5));
    p.restore();
    drawBell(p, square, true);
    return image;
}

QImage badgeBell(QSize size, qreal dpr)
{
    QImage image = canvas(size, dpr);
    QPainter p(&image);
    drawBell(p, QRectF(QPointF(0, 0), QSizeF(size)), false);
    return image;
}

QFont badgeFont()
{
    return fontOfPixels(12.5, QFont::DemiBold);
}

int badgeWidth(const QString& text)
{
    const QFontMetricsF metrics(badgeFont(), &measuringDevice());
    return int(std::ceil(fixedDigitAdvance(metrics, text))) + 30 + 10;
}

QImage countdownBadge(const QString& text, int width, qreal dpr)
{
    QImage image = canvas(QSize(width, 22), dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QColor border = Palette::ivory();
    border.setAlphaF(0.8f);
    p.setPen(QPen(border, 0.9));
    p.setBrush(Palette::tan());
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1.0, 21.0), 10.5, 10.5);
    drawBell(p, QRectF(6, 2, 18, 18), false);
    p.setFont(badgeFont());
    p.setPen(Palette::ink());
    // 30 = the bell's inset 6 + its width 18 + a gap of 6.
    drawFixedDigits(p, QRectF(30, 0, width - 30.0, 22), text);
    return image;
}

QImage squareBadge(const QString& text, int side, qreal dpr)
{
    QImage image = canvas(QSize(side, side), dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double s = side;
    QColor border = Palette::ivory();
    border.setAlphaF(0.8f);
    p.setPen(QPen(border, std::max(0.9, s / 24.0)));
    p.setBrush(Palette::tan());
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1.0, s - 1.0), s * 0.24, s * 0.24);

    // "1h 5m" goes on two lines; a single unit ("59s", "5m") on one.
    const QStringList lines = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const double inner = s - std::max(2.0, s * 0.12);
    const double lineHeight = inner / double(std::max<qsizetype>(lines.size(), 1));
    double px = lineHeight * 1.05;
    QFont font = fontOfPixels(px, QFont::Bold);
    const QImage& device = measuringDevice();
    for (int tries = 0; tries < 24; ++tries) {
        const QFontMetricsF metrics(font, &device);
        double widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.tightBoundingRect(line).width());
        if (widest <= inner && metrics.capHeight() * 1.15 <= lineHeight)
            break;
        px *= 0.92;
        font = fontOfPixels(px, QFont::Bold);
    }
    p.setFont(font);
    p.setPen(Palette::ink());
    const double top = (s - lineHeight * double(lines.size())) / 2;
    for (qsizetype i = 0; i < lines.size(); ++i)
        p.drawText(QRectF(0, top + lineHeight * double(i), s, lineHeight), Qt::AlignCenter, lines[i]);
    return image;
}

QImage badgeForBox(const QString& text, QSize box, qreal dpr)
{
    const int natural = badgeWidth(text);
    // A box at least as wide as the badge (scaled to the box's height) gets
    // the full pill; anything narrower gets the square form.
    if (box.height() > 0 && box.width() * 22 >= natural * box.height()) {
        // Drawn at the box's height; the result is natural * scale wide.
        const double scale = box.height() / 22.0;
        QImage image = countdownBadge(text, natural, dpr * scale);
        image.setDevicePixelRatio(dpr);
        return image;
    }
    const int side = std::min(box.width(), box.height());
    return squareBadge(text, side, dpr);
}

} // namespace StatusImages

QString StatusImages::symbolicIconThemePath()
{
    // Installed with the program (where the package puts it), hosts find it in the theme.
    const QString installed =
        QStringLiteral("icons/hicolor/symbolic/apps/") + symbolicIconName + QStringLiteral(".svg");
    if (!QStandardPaths::locate(QStandardPaths::GenericDataLocation, installed).isEmpty())
        return QString();
    const QString inTheme = QStringLiteral("/hicolor/scalable/apps/") + symbolicIconName + QStringLiteral(".svg");
    // Not installed (a build run from its folder): the program's own copy.
    QFile source(QStringLiteral(":/tray/") + symbolicIconName + QStringLiteral(".svg"));
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty() || !source.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray svg = source.readAll();
    const QString folder = cache + QStringLiteral("/icons");
    // GTK hosts (waybar) look a name up in a theme folder only when it has an
    // index.theme, and find an icon without a theme at the folder's top.
    const QByteArray index = QByteArrayLiteral("[Icon Theme]\nName=hicolor\nDirectories=scalable/apps\n\n"
                                               "[scalable/apps]\nSize=16\nMinSize=8\nMaxSize=512\nType=Scalable\n");
    const std::pair<QString, QByteArray> files[] = {
        {folder + inTheme, svg},
        {folder + QStringLiteral("/hicolor/index.theme"), index},
        {folder + QLatin1Char('/') + symbolicIconName + QStringLiteral(".svg"), svg}};
    for (const auto& [path, bytes] : files) {
        QFile existing(path);
        if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
            continue;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return QString();
    }
    return folder;
}
