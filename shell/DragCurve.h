// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <Qt>

class Settings;

// The length of a timer for a drag distance (points) and a sensitivity: a
// piecewise-linear curve from 5 seconds up to a day at 1400 points and beyond,
// in steps of 5 seconds below a minute and whole minutes above.
double mapDragDistance(double distance, double scale);

// The length for a drag from origin to current: reads the "dragScale" setting
// at every call; holding Alt halves the sensitivity.
double dragDuration(Qt::KeyboardModifiers modifiers, QPointF current, QPointF origin, const Settings& settings);
