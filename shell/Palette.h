// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The colours of the countdown badge and the tether.
namespace Palette {
// Top of the tether gradient, start dot.
inline QColor cream()
{
    return QColor(251, 237, 220);
}
// Badge fill, middle of the tether gradient, border of the tether's label.
inline QColor tan()
{
    return QColor(223, 186, 146);
}
// Bottom of the tether gradient.
inline QColor umber()
{
    return QColor(116, 74, 51);
}
// Badge border, end ring, text of the tether's label.
inline QColor ivory()
{
    return QColor(255, 245, 229);
}
// Badge text, shadow line, fill of the tether's label.
inline QColor ink()
{
    return QColor(54, 43, 39);
}
} // namespace Palette
