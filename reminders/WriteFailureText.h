// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/WriteFailure.h"

#include <QString>

// What the panel says when a change could not be saved, in the interface
// language: the file and the cause the system gave.
QString writeFailureText(const WriteFailure& failure);
