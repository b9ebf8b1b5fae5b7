// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

// Reports left and right button presses anywhere on the desktop, also in
// other applications, so the panel can close when people click elsewhere.
// A desktop that cannot tell about other applications' presses reports none,
// and says so: the panel then closes when it loses the activation instead.
class OutsidePressMonitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Presses in other applications reach pressed().
    virtual bool seesOtherPrograms() const = 0;

Q_SIGNALS:
    // The pointer's position when the press is handled.
    void pressed(QPoint globalPos);
};
