// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>

// How a template picture (drawn in white, like the plain bell) is shown on a
// tray whose colours the program may or may not know.
namespace TemplateInk {
// The contrast ratio of two opaque colours as the accessibility guidelines
// define it: 1 (the same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b);

// The colour to draw the picture in. The tray's published foreground wins
// when it reads on the backdrop (or the backdrop is unknown); otherwise
// white or a dark ink, whichever stands out more from the backdrop. Invalid
// when neither is known: the picture is then shown with a halo.
QColor choose(const QColor& backdrop, const QColor& trayForeground);

// The picture with everything it draws recoloured in `ink`.
QImage tinted(QImage white, const QColor& ink);
// The white picture inside a dark rim one device pixel wide: the rim reads on
// light trays, the white on dark ones.
QImage haloed(QImage white);
// tinted() when an ink is known, haloed() when not.
QImage shown(const QImage& white, const QColor& ink);
} // namespace TemplateInk
