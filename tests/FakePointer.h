// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PointerSource.h"

// The pointer and keys the gesture's sampler reads, set by the test.
class FakePointer final : public PointerSource {
public:
    State state;
    State read() const override { return state; }
};
