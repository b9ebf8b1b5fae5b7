// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <Qt>

// The pointer and keyboard as the whole desktop sees them, read on demand.
// During a drag the button is held over another client's window (the tray
// host, or nothing of ours at all), so Qt's own event state does not know it.
class PointerSource {
public:
    struct State {
        QPoint position;         // global, in Qt's logical coordinates
        bool leftDown = false;   // the left button is physically held
        bool escapeDown = false; // the Escape key is held right now
        Qt::KeyboardModifiers modifiers;
    };

    virtual ~PointerSource() = default;
    virtual State read() const = 0;
};
