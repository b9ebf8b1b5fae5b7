#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPoint>

// Every left or right button press anywhere on the X11 desktop, also in other
// applications and while another client holds a grab: XInput 2 raw button
// events on the root window. Nothing is polled; without XInput 2 (or off
// X11) it simply reports nothing.
class OutsidePressMonitor : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit OutsidePressMonitor(QObject* parent = nullptr);
    ~OutsidePressMonitor() override;

    bool active() const { return m_opcode != 0; }
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    // The pointer's position when the press is handled.
    void pressed(QPoint globalPos);

private:
    int m_opcode = 0;
};
