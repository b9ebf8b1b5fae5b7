// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DesktopGeometry.h"
#include "platform/OutsidePressMonitor.h"

#include <QScreen>

// A desktop whose layout the test sets: by default no window lies under any
// point, windows may cover whole screens, and a compositor runs.
class FakeDesktopGeometry final : public DesktopGeometry {
public:
    QRect topLevelRectAt(QPoint globalPos) const override { return bar.contains(globalPos) ? bar : QRect(); }
    QList<QRect> bars() const override { return bar.isValid() ? QList<QRect>{bar} : QList<QRect>(); }
    QRect workArea(const QScreen& screen) const override { return work.isValid() ? work : screen.geometry(); }
    bool compositorActive() const override { return compositor; }

    QRect bar;
    QRect work;
    bool compositor = true;
};

// Presses in other programs, made by the test.
class FakeOutsidePressMonitor final : public OutsidePressMonitor {
public:
    void press(QPoint globalPos) { Q_EMIT pressed(globalPos); }
    bool seesOtherPrograms() const override { return sees; }

    // False: a desktop without XInput 2.1.
    bool sees = true;
};
