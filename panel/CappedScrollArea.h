// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

// A vertical scroll area as tall as its content up to a cap; taller content
// scrolls. Transparent, frameless, so the glass shows through.
class CappedScrollArea : public QScrollArea {
    Q_OBJECT
public:
    CappedScrollArea(int maxHeight, QWidget* parent = nullptr);
    void setContent(QWidget* content);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_cap;
};
