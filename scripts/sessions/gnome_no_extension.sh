# SPDX-License-Identifier: GPL-3.0-or-later
# GNOME Shell 43 headless on Wayland without the AppIndicator extension, as
# Fedora Workstation ships it: no tray of any kind. Sourced by scripts/test-session.
GNOME_APPINDICATOR=0
# shellcheck source=gnome.sh
. "$(dirname "${BASH_SOURCE[0]}")/gnome.sh"
