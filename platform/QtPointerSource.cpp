// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtPointerSource.h"

#include <QCursor>
#include <QGuiApplication>

// Takes a fresh snapshot from Qt's global cursor, button and modifier state, leaving escapeDown at
// its default of false.
PointerSource::State QtPointerSource::read() const
{
    State s;
    s.position = QCursor::pos();
    s.leftDown = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    s.modifiers = QGuiApplication::queryKeyboardModifiers();
    return s;
}
