// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/OutsidePressMonitor.h"

#include <QAbstractNativeEventFilter>

// Every left or right button press anywhere on the X11 desktop, also in other
// applications and while another client holds a grab: XInput 2 raw button
// events on the root window. Nothing is polled; without XInput 2.1 (or off
// X11) it reports nothing and says so.
class XInputPressMonitor final : public OutsidePressMonitor, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit XInputPressMonitor(QObject* parent = nullptr);
    ~XInputPressMonitor() override;

    // XInput 2.1 or later answered. Under XWayland only the presses of other X clients reach the X server,
    // none on Wayland surfaces (the desktop, the bars, native windows).
    bool seesOtherPrograms() const override { return m_opcode != 0 && !m_xwayland; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    int m_opcode = 0;
    bool m_xwayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
};
