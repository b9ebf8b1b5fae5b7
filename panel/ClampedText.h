// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

// A text shown on at most a few lines, wrapped at word boundaries or, inside a
// word longer than a line, anywhere; when it does not fit, the last line ends
// in "…". Only as much of the text is laid out as the lines can show, so a
// title of a megabyte costs no more than one of a hundred characters.
class ClampedText : public QWidget {
    Q_OBJECT
public:
    ClampedText(const QString& text, int maxLines, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    // The lines drawn at the current width (the last one may end in "…").
    QStringList shownLines() const;
    // How many characters of the text the last layout looked at.
    qsizetype laidOutLength() const { return m_laidOut; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QStringList& linesFor(int width) const;

    QString m_text;
    int m_maxLines;
    mutable int m_cachedWidth = -1;
    mutable QStringList m_cachedLines;
    mutable qsizetype m_laidOut = 0;
};
