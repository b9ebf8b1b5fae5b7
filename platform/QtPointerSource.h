// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PointerSource.h"

// For platforms without X11: Qt's idea of the state, which only follows the
// button while one of our windows has the pointer, and never sees Escape
// pressed in another window.
class QtPointerSource final : public PointerSource {
public:
    State read() const override;
};
