// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DragCurve.h"

#include "settings/Settings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
struct Knot {
    double distance;
    double length;
};
constexpr std::array<Knot, 6> knots{{
    {0, 0},
    {72, 300},
    {118, 840},
    {156, 1500},
    {171, 1800},
    {1400, 86400},
}};
} // namespace

double mapDragDistance(double distance, double scale)
{
    const double d = (std::isnan(distance) || distance < 0) ? 0.0 : distance;
    const double a = d * scale;
    std::size_t band = knots.size() - 1;
    if (a <= 0) {
        band = 0;
    } else {
        for (std::size_t i = 1; i < knots.size(); ++i) {
            if (a <= knots[i].distance) {
                band = i;
                break;
            }
        }
    }
    // Past the last knot the last segment keeps its slope: a long drag can exceed a day.
    const Knot lo = knots[band == 0 ? 0 : band - 1];
    const Knot hi = knots[band];
    double y = lo.length + (hi.length - lo.length) * (a - lo.distance) / std::max(hi.distance - lo.distance, 1.0);
    const double step = y < 60 ? 5.0 : 60.0;
    y = step * std::round(y / step); // std::round rounds halves away from zero
    return std::max(y, 5.0);
}

double dragDuration(Qt::KeyboardModifiers modifiers, QPointF current, QPointF origin, const Settings& settings)
{
    const double factor = modifiers.testFlag(Qt::AltModifier) ? 0.5 : 1.0;
    const QPointF delta = current - origin;
    const double distance = std::hypot(delta.x(), delta.y());
    // A hand-edited scale stays within the picker's choices; one that is not
    // a number at all acts as the default.
    double scale = settings.value(Keys::dragScale);
    scale = std::isfinite(scale) ? std::clamp(scale, 0.7, 1.4) : Keys::dragScale.defaultValue;
    return mapDragDistance(distance, scale * factor);
}
