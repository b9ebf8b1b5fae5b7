// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The small captioned icon row that opens each section of the settings,
// maintenance and guide pages: the icon in accent, the caption in 10 pt
// semibold, secondary, tracked.
QWidget* sectionHeader(const QString& icon, const QString& title, QWidget* parent = nullptr);
