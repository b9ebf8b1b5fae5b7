// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class Timers;

// The desktop's record of whether this program opens at login. The program
// keeps no setting of its own for it: what is shown is always read back here.
class LoginItem {
public:
    enum class Status {
        NotRegistered,
        Enabled,
        // Asked for, but the user has not answered the desktop's question yet.
        RequiresApproval,
    };

    virtual ~LoginItem() = default;
    virtual Status status() const = 0;
    // Registers or removes the item; answers the failure's description, or
    // an empty string when the desktop accepted the request.
    virtual QString setRegistered(bool registered) = 0;

    // The backend for this session: the Background portal inside a Flatpak
    // sandbox, the user's XDG autostart folder otherwise.
    static std::unique_ptr<LoginItem> forThisSession();
};

// Switches opening at login on or off. A failure's description becomes the
// store's message; the answer is whether the item is enabled now.
bool setOpenAtLogin(LoginItem& item, Timers& store, bool enabled);
