#pragma once

#include <QObject>
#include <QPoint>

// Reports left and right button presses anywhere on the desktop, also in
// other applications, so the panel can close when people click elsewhere.
// A desktop that cannot tell about other applications' presses reports none.
class OutsidePressMonitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    // The pointer's position when the press is handled.
    void pressed(QPoint globalPos);
};
