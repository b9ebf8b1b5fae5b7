// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The program's logo ("ReminderBrand"), drawn in its own colours, fitted
// without distortion into its box at the screen's pixel density.
class BrandLogo : public QWidget {
    Q_OBJECT
public:
    explicit BrandLogo(int side, QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(m_side, m_side); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_side;
};
