// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/ClampedText.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

namespace {

// Enough for two lines of ordinary text in the panel; grown when the lines
// reach its end.
constexpr qsizetype firstPrefix = 512;

// Takes at most length UTF-16 units from the start, one fewer where the cut would split a
// surrogate pair. Breaks are replaced one for one, so positions and sizes in the prefix still
// match the text; linesFor() relies on that.
QString prefixOf(const QString& text, qsizetype length)
{
    if (length >= text.size())
        length = text.size();
    else if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    QString prefix = text.left(length);
    // Line and paragraph breaks in a hand-edited title read as spaces.
    for (QChar& c : prefix)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return prefix;
}

} // namespace

ClampedText::ClampedText(const QString& text, int maxLines, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
    , m_maxLines(std::max(1, maxLines))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ClampedText::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    // Widths are raised to at least 1 in linesFor(), so -1 matches none and forces a new layout.
    m_cachedWidth = -1;
    updateGeometry();
    update();
}

// Returns the one shared cache by reference: a call with another width, even through
// heightForWidth(), overwrites the lines a caller still holds.
const QStringList& ClampedText::linesFor(int width) const
{
    width = std::max(width, 1);
    if (width == m_cachedWidth)
        return m_cachedLines;
    m_cachedWidth = width;
    m_cachedLines.clear();

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qsizetype length = firstPrefix;
    for (;;) {
        const QString prefix = prefixOf(m_text, length);
        // A pass is final when it holds the whole text or when its lines stop short of the cut.
        const bool whole = prefix.size() == m_text.size();
        QTextLayout layout(prefix, font());
        layout.setTextOption(option);
        layout.beginLayout();
        QList<QTextLine> lines;
        while (lines.size() < m_maxLines) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            lines.append(line);
        }
        layout.endLayout();
        const qsizetype used = lines.isEmpty() ? 0 : lines.last().textStart() + lines.last().textLength();
        // Lines that reach the end of a cut prefix might break otherwise with
        // the text that follows: look further.
        if (!whole && used >= prefix.size() - 1) {
            // The prefix grows from 512 to 2048 to 8192 units and so on, laid out afresh each
            // time. The loop ends at the latest once the prefix is the whole text.
            length *= 4;
            continue;
        }
        m_laidOut = prefix.size();
        // Text is left over either beyond the prefix or within it: if two lines end at unit 90 of
        // a 300-unit text, the prefix is whole but the text is still cut.
        const bool cut = !whole || used < prefix.size();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QTextLine& line = lines[i];
            QString text = prefix.mid(line.textStart(), line.textLength());
            if (cut && i == lines.size() - 1) {
                // The last line shows as much as fits before the "…".
                const QFontMetrics metrics(font());
                const QChar ellipsis(0x2026);
                QString kept = text.trimmed();
                // Drops one character at a time, a surrogate pair as a unit, until the rest fits
                // with the ellipsis. If nothing fits, the line is the ellipsis alone.
                while (!kept.isEmpty() && metrics.horizontalAdvance(kept + ellipsis) > width)
                    kept.chop(kept.size() >= 2 && kept.back().isLowSurrogate() ? 2 : 1);
                text = kept.trimmed() + ellipsis;
            } else if (i < lines.size() - 1) {
                // Drops the space at which the line was wrapped. The last line of a text that fits
                // is kept as it is.
                text = text.trimmed();
            }
            m_cachedLines.append(text);
        }
        return m_cachedLines;
    }
}

QStringList ClampedText::shownLines() const
{
    return linesFor(width());
}

int ClampedText::heightForWidth(int width) const
{
    // Reserves one line at least, so the height never falls to zero.
    const qsizetype lines = std::max<qsizetype>(1, linesFor(width).size());
    return int(lines) * QFontMetrics(font()).lineSpacing();
}

QSize ClampedText::sizeHint() const
{
    // As wide as a short title needs; long ones wrap at the width given.
    const QFontMetrics metrics(font());
    // Measuring at most 80 units keeps the hint cheap for long texts. A measured 419 gives 420, is
    // capped to 300, and the height is then worked out for 300.
    const int natural = metrics.horizontalAdvance(prefixOf(m_text, 80)) + 1;
    const int w = std::min(natural, 300);
    return QSize(w, heightForWidth(w));
}

QSize ClampedText::minimumSizeHint() const
{
    // A layout may squeeze the widget to 40 wide and one line high, less if the text itself is
    // narrower.
    return QSize(std::min(sizeHint().width(), 40), QFontMetrics(font()).lineSpacing());
}

void ClampedText::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    const int spacing = QFontMetrics(font()).lineSpacing();
    const QStringList& lines = linesFor(width());
    for (qsizetype i = 0; i < lines.size(); ++i)
        p.drawText(QRect(0, int(i) * spacing, width(), spacing), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   lines[i]);
}

void ClampedText::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        // The cache is keyed by width alone, so a new font has to invalidate it by hand.
        m_cachedWidth = -1;
        updateGeometry();
    }
    QWidget::changeEvent(event);
}
