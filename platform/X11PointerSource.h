// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PointerSource.h"

#include <QList>

// Reads the pointer with xcb_query_pointer on the root window: it answers
// while another client (the tray host) holds the pointer grab. The position
// comes from QCursor so it is in Qt's logical coordinates on scaled screens.
class X11PointerSource final : public PointerSource {
public:
    X11PointerSource();
    State read() const override;

private:
    QList<unsigned char> m_escapeKeycodes;
};
