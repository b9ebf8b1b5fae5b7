// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A container drawn as a glass card of the given corner radius.
class GlassCard : public QWidget {
    Q_OBJECT
public:
    explicit GlassCard(qreal radius, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_radius;
};
