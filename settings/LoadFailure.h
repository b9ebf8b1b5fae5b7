// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why the settings file could not be taken in at start-up; the program then
// runs on the defaults. Told to people in the interface language by the
// program's messages, which the settings themselves know nothing of.
struct LoadFailure {
    enum class Cause {
        None,
        CannotOpen,    // not opened (permissions, a folder in its place): left where it is, never written
        MovedAside,    // unreadable, moved to `aside`
        NotMovedAside, // unreadable, and could not be moved: never written
    };

    Cause cause = Cause::None;
    // The settings file.
    QString path;
    // The system's words for why it could not be opened, or "".
    QString detail;
    // Where an unreadable file was moved, or "".
    QString aside;
};
