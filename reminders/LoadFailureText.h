// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/LoadFailure.h"

#include <QString>

// What the panel says at start-up when the settings file could not be taken
// in, in the interface language: the desktop's, as the settings' own choice
// is what could not be read. "" when nothing went wrong.
QString loadFailureText(const LoadFailure& failure);
