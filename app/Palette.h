#pragma once

#include <QColor>

// The six colours of the countdown badge and the tether.
namespace Palette {
inline QColor sand()
{
    return QColor(223, 186, 146);
} // middle of the tether gradient
inline QColor cream()
{
    return QColor(251, 237, 220);
} // top of the tether gradient, start dot
inline QColor umber()
{
    return QColor(116, 74, 51);
} // bottom of the tether gradient
inline QColor tan()
{
    return QColor(223, 186, 146);
} // badge fill, tether label border
inline QColor ivory()
{
    return QColor(255, 245, 229);
} // badge border, end ring, label text
inline QColor ink()
{
    return QColor(54, 43, 39);
} // badge text, shadow line, label fill
} // namespace Palette
