<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>L10n</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Reminder in 5 minutes</source>
        <translation>Reminder in 5 minutes</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read nor kept aside, so changes are not saved yet.</source>
        <translation>Your saved reminders could not be read nor kept aside, so changes are not saved yet.</translation>
    </message>
    <message>
        <source>%@ (was due %@)</source>
        <translation>%@ (was due %@)</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>In %@</translation>
    </message>
    <message>
        <source>At %@</source>
        <translation>At %@</translation>
    </message>
    <message>
        <source>The notification could not be shown: %@</source>
        <translation>The notification could not be shown: %@</translation>
    </message>
    <message>
        <source>The notification could not be scheduled.</source>
        <translation>The notification could not be scheduled.</translation>
    </message>
    <message>
        <source>MAINTENANCE</source>
        <translation>MAINTENANCE</translation>
    </message>
    <message>
        <source>Delete expired reminders</source>
        <translation>Delete expired reminders</translation>
    </message>
    <message>
        <source>Delete all…</source>
        <translation>Delete all…</translation>
    </message>
    <message>
        <source>Reminder title</source>
        <translation>Reminder title</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Deadline</translation>
    </message>
    <message>
        <source>Save reminder</source>
        <translation>Save reminder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>New reminder</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Keyboard &amp; gestures</source>
        <translation>Keyboard &amp; gestures</translation>
    </message>
    <message>
        <source>Quick usage guide</source>
        <translation>Quick usage guide</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Personalize your experience</source>
        <translation>Personalize your experience</translation>
    </message>
    <message>
        <source>Your time, beautifully organized</source>
        <translation>Your time, beautifully organized</translation>
    </message>
    <message>
        <source>Back to reminders</source>
        <translation>Back to reminders</translation>
    </message>
    <message>
        <source>Delete all reminders?</source>
        <translation>Delete all reminders?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Quit Tollvik Reminder</source>
        <translation>Quit Tollvik Reminder</translation>
    </message>
    <message>
        <source>Or pull down to create</source>
        <translation>Or pull down to create</translation>
    </message>
    <message>
        <source>Drag the tray bell to set a timer</source>
        <translation>Drag the tray bell to set a timer</translation>
    </message>
    <message>
        <source>Press and drag down to choose a duration</source>
        <translation>Press and drag down to choose a duration</translation>
    </message>
    <message>
        <source>Reminder saved</source>
        <translation>Reminder saved</translation>
    </message>
    <message>
        <source>Optional title</source>
        <translation>Optional title</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Save title</source>
        <translation>Save title</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expired</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Notification 5 minutes before deadline</source>
        <translation>Notification 5 minutes before deadline</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dismiss</translation>
    </message>
    <message>
        <source>ACTIVE REMINDERS</source>
        <translation>ACTIVE REMINDERS</translation>
    </message>
    <message>
        <source>QUICK START</source>
        <translation>QUICK START</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>YOUR REMINDERS</source>
        <translation>YOUR REMINDERS</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>On track</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>All clear</translation>
    </message>
    <message>
        <source>Nothing scheduled yet</source>
        <translation>Nothing scheduled yet</translation>
    </message>
    <message>
        <source>Add a reminder to get started</source>
        <translation>Add a reminder to get started</translation>
    </message>
    <message>
        <source>LANGUAGE &amp; REGION</source>
        <translation>LANGUAGE &amp; REGION</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>App language</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>The interface updates immediately. System default follows your desktop&apos;s language.</source>
        <translation>The interface updates immediately. System default follows your desktop&apos;s language.</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>NOTIFICATIONS</translation>
    </message>
    <message>
        <source>Alert 5 minutes before deadline</source>
        <translation>Alert 5 minutes before deadline</translation>
    </message>
    <message>
        <source>Your desktop will show a notification with a sound when a reminder is 5 minutes away. Allow notifications for Tollvik Reminder in your desktop&apos;s settings.</source>
        <translation>Your desktop will show a notification with a sound when a reminder is 5 minutes away. Allow notifications for Tollvik Reminder in your desktop&apos;s settings.</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENERAL</translation>
    </message>
    <message>
        <source>Show countdown in the tray</source>
        <translation>Show countdown in the tray</translation>
    </message>
    <message>
        <source>Drag sensitivity</source>
        <translation>Drag sensitivity</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Hold Alt while dragging to fine-tune the duration.</source>
        <translation>Hold Alt while dragging to fine-tune the duration.</translation>
    </message>
    <message>
        <source>Sync with desktop tasks</source>
        <translation>Sync with desktop tasks</translation>
    </message>
    <message>
        <source>List for new reminders</source>
        <translation>List for new reminders</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Open at login</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>UPDATES</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>Checks the signed update feed for a newer version of Tollvik Reminder.</source>
        <translation>Checks the signed update feed for a newer version of Tollvik Reminder.</translation>
    </message>
    <message>
        <source>Updates need an update feed URL and a public signing key in the build configuration.</source>
        <translation>Updates need an update feed URL and a public signing key in the build configuration.</translation>
    </message>
    <message>
        <source>Updates are checked against signed releases and offered for secure installation.</source>
        <translation>Updates are checked against signed releases and offered for secure installation.</translation>
    </message>
    <message>
        <source>Updates are not configured yet. Add a secure update feed URL and the public signing key to the build configuration to enable them.</source>
        <translation>Updates are not configured yet. Add a secure update feed URL and the public signing key to the build configuration to enable them.</translation>
    </message>
    <message>
        <source>Default list</source>
        <translation>Default list</translation>
    </message>
    <message>
        <source>Drag to create</source>
        <translation>Drag to create</translation>
    </message>
    <message>
        <source>Drag the tray bell downward to choose a timer duration.</source>
        <translation>Drag the tray bell downward to choose a timer duration.</translation>
    </message>
    <message>
        <source>Alt + drag</source>
        <translation>Alt + drag</translation>
    </message>
    <message>
        <source>Choose a title, date and time from the main menu.</source>
        <translation>Choose a title, date and time from the main menu.</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>Quick start</translation>
    </message>
    <message>
        <source>Start a timer in 5, 15 or 60 minutes with one click.</source>
        <translation>Start a timer in 5, 15 or 60 minutes with one click.</translation>
    </message>
    <message>
        <source>Return / Escape</source>
        <translation>Return / Escape</translation>
    </message>
    <message>
        <source>Press Return to save a reminder title, or Escape to close the title prompt.</source>
        <translation>Press Return to save a reminder title, or Escape to close the title prompt.</translation>
    </message>
    <message>
        <source>In 5 minutes</source>
        <translation>In 5 minutes</translation>
    </message>
    <message>
        <source>In an hour</source>
        <translation>In an hour</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Tomorrow</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read. They were kept in %@.</source>
        <translation>Your saved reminders could not be read. They were kept in %@.</translation>
    </message>
    <message>
        <source>The settings could not be read and the defaults are used. The old file was kept as %@.</source>
        <translation>The settings could not be read and the defaults are used. The old file was kept as %@.</translation>
    </message>
    <message>
        <source>Turn on notifications for Tollvik Reminder in your desktop&apos;s settings to receive alerts.</source>
        <translation>Turn on notifications for Tollvik Reminder in your desktop&apos;s settings to receive alerts.</translation>
    </message>
    <message>
        <source>Click to view reminders · Drag down to set a timer</source>
        <translation>Click to view reminders · Drag down to set a timer</translation>
    </message>
    <message>
        <source>Your reminders could not be saved: one of them has a time out of range.</source>
        <translation>Your reminders could not be saved: one of them has a time out of range.</translation>
    </message>
    <message>
        <source>This reminder could not be set: its time is out of range.</source>
        <translation>This reminder could not be set: its time is out of range.</translation>
    </message>
    <message>
        <source>add needs a length, such as 25m, 90s, 1h30m or at 17:30</source>
        <translation>add needs a length, such as 25m, 90s, 1h30m or at 17:30</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a length: write hours, minutes and seconds such as 25m, 90s or 1h30m</source>
        <translation>&quot;%@&quot; is not a length: write hours, minutes and seconds such as 25m, 90s or 1h30m</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is no time at all: a timer runs at least one second</source>
        <translation>&quot;%@&quot; is no time at all: a timer runs at least one second</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is longer than a year</source>
        <translation>&quot;%@&quot; is longer than a year</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a time of day: write at 17:30 (hours 0 to 23, minutes 00 to 59)</source>
        <translation>&quot;%@&quot; is not a time of day: write at 17:30 (hours 0 to 23, minutes 00 to 59)</translation>
    </message>
    <message>
        <source>there is no session bus to reach the program on</source>
        <translation>there is no session bus to reach the program on</translation>
    </message>
    <message>
        <source>the program could not be started</source>
        <translation>the program could not be started</translation>
    </message>
    <message>
        <source>the program quit as it started (is there a display?)</source>
        <translation>the program quit as it started (is there a display?)</translation>
    </message>
    <message>
        <source>the program was started but did not appear on the session bus</source>
        <translation>the program was started but did not appear on the session bus</translation>
    </message>
    <message>
        <source>the running program did not answer: %@</source>
        <translation>the running program did not answer: %@</translation>
    </message>
    <message>
        <source>the title is longer than %@ characters</source>
        <translation>the title is longer than %@ characters</translation>
    </message>
    <message>
        <source>Tollvik Reminder: countdown timers and reminders in the system tray.
Without a command it starts in the tray. The commands talk to the running program and start it when it is not running.

Commands:
  add LENGTH [TITLE]  add a timer; LENGTH is 25m, 90s, 1h30m or at 17:30
  list                list the entries with their countdowns
  show                open the panel</source>
        <translation>Tollvik Reminder: countdown timers and reminders in the system tray.
Without a command it starts in the tray. The commands talk to the running program and start it when it is not running.

Commands:
  add LENGTH [TITLE]  add a timer; LENGTH is 25m, 90s, 1h30m or at 17:30
  list                list the entries with their countdowns
  show                open the panel</translation>
    </message>
    <message>
        <source>%@ takes no arguments</source>
        <translation>%@ takes no arguments</translation>
    </message>
    <message>
        <source>unknown command &quot;%@&quot;; see --help</source>
        <translation>unknown command &quot;%@&quot;; see --help</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder when you log in.</source>
        <translation>Open Tollvik Reminder when you log in.</translation>
    </message>
    <message>
        <source>The desktop did not accept opening at login: %@</source>
        <translation>The desktop did not accept opening at login: %@</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to open at login.</source>
        <translation>The desktop did not answer the request to open at login.</translation>
    </message>
    <message>
        <source>The desktop could not change opening at login.</source>
        <translation>The desktop could not change opening at login.</translation>
    </message>
    <message>
        <source>%@ is not a secure (https) address.</source>
        <translation>%@ is not a secure (https) address.</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>The server sent more data than expected.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not secure (https).</source>
        <translation>The server redirected to an address that is not secure (https).</translation>
    </message>
    <message>
        <source>The update feed is not readable.</source>
        <translation>The update feed is not readable.</translation>
    </message>
    <message>
        <source>The update feed names no valid version.</source>
        <translation>The update feed names no valid version.</translation>
    </message>
    <message>
        <source>The update feed offers no package for this kind of installation.</source>
        <translation>The update feed offers no package for this kind of installation.</translation>
    </message>
    <message>
        <source>The update package is not offered over HTTPS.</source>
        <translation>The update package is not offered over HTTPS.</translation>
    </message>
    <message>
        <source>The update feed gives no valid package length.</source>
        <translation>The update feed gives no valid package length.</translation>
    </message>
    <message>
        <source>The update package has no valid signature.</source>
        <translation>The update package has no valid signature.</translation>
    </message>
    <message>
        <source>Could not write %@: %@</source>
        <translation>Could not write %@: %@</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>The update check failed: %@</translation>
    </message>
    <message>
        <source>The download failed: %@</source>
        <translation>The download failed: %@</translation>
    </message>
    <message>
        <source>The download is incomplete: %@ of %@ bytes arrived. Nothing was installed.</source>
        <translation>The download is incomplete: %@ of %@ bytes arrived. Nothing was installed.</translation>
    </message>
    <message>
        <source>The downloaded package is not signed with this program&apos;s key. Nothing was installed.</source>
        <translation>The downloaded package is not signed with this program&apos;s key. Nothing was installed.</translation>
    </message>
    <message>
        <source>Could not create the folder %@.</source>
        <translation>Could not create the folder %@.</translation>
    </message>
    <message>
        <source>Could not remove %@: %@</source>
        <translation>Could not remove %@: %@</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Skip this version</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software Update</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Release notes</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Downloading the update…</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Checking for updates…</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is the newest version.</source>
        <translation>Tollvik Reminder %@ is the newest version.</translation>
    </message>
    <message>
        <source>The update is installed. Restart Tollvik Reminder to use the new version.</source>
        <translation>The update is installed. Restart Tollvik Reminder to use the new version.</translation>
    </message>
    <message>
        <source>The verified update was saved as %@ and opened with your software installer.</source>
        <translation>The verified update was saved as %@ and opened with your software installer.</translation>
    </message>
    <message>
        <source>The verified update was saved as %@. Open it to install it.</source>
        <translation>The verified update was saved as %@. Open it to install it.</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is available.</source>
        <translation>Tollvik Reminder %@ is available.</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service could not be reached.</source>
        <translation>The desktop&apos;s task service could not be reached.</translation>
    </message>
    <message>
        <source>Choose a default task list in your desktop&apos;s tasks app.</source>
        <translation>Choose a default task list in your desktop&apos;s tasks app.</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service stopped. Your reminders are kept and mirrored again once it is back.</source>
        <translation>The desktop&apos;s task service stopped. Your reminders are kept and mirrored again once it is back.</translation>
    </message>
    <message>
        <source>Needs Evolution Data Server, the desktop&apos;s task service, which is not installed.</source>
        <translation>Needs Evolution Data Server, the desktop&apos;s task service, which is not installed.</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder</source>
        <translation>Open Tollvik Reminder</translation>
    </message>
    <message>
        <source>Start a timer: %@</source>
        <translation>Start a timer: %@</translation>
    </message>
    <message>
        <source>This desktop passes no drag from the tray bell. Pull down here, use the form above, or run “tollvik-reminder add 25m Tea” in a terminal.</source>
        <translation>This desktop passes no drag from the tray bell. Pull down here, use the form above, or run “tollvik-reminder add 25m Tea” in a terminal.</translation>
    </message>
    <message>
        <source>Open the panel</source>
        <translation>Open the panel</translation>
    </message>
    <message>
        <source>Tollvik Reminder has no tray icon here</source>
        <translation>Tollvik Reminder has no tray icon here</translation>
    </message>
    <message>
        <source>This desktop shows no tray icons, so the bell cannot appear. On GNOME, turn on the AppIndicator extension (package gnome-shell-extension-appindicator) in Extensions. Until then, start Tollvik Reminder again to open its window.</source>
        <translation>This desktop shows no tray icons, so the bell cannot appear. On GNOME, turn on the AppIndicator extension (package gnome-shell-extension-appindicator) in Extensions. Until then, start Tollvik Reminder again to open its window.</translation>
    </message>
    <message>
        <source>The update helper did not answer in time.</source>
        <translation>The update helper did not answer in time.</translation>
    </message>
    <message>
        <source>The update helper could not be started: %@</source>
        <translation>The update helper could not be started: %@</translation>
    </message>
    <message>
        <source>The update helper gave an answer that could not be read.</source>
        <translation>The update helper gave an answer that could not be read.</translation>
    </message>
    <message>
        <source>The update helper stopped without an answer.</source>
        <translation>The update helper stopped without an answer.</translation>
    </message>
    <message>
        <source>The server could not be reached.</source>
        <translation>The server could not be reached.</translation>
    </message>
    <message>
        <source>The update helper could not read the request.</source>
        <translation>The update helper could not read the request.</translation>
    </message>
    <message>
        <source>Desktop tasks need this program&apos;s task module, which is not installed.</source>
        <translation>Desktop tasks need this program&apos;s task module, which is not installed.</translation>
    </message>
    <message>
        <source>This program&apos;s task module could not be loaded: %@</source>
        <translation>This program&apos;s task module could not be loaded: %@</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is full.</source>
        <translation>Changes could not be saved to %@: the disk is full.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: your share of the disk (quota) is used up.</source>
        <translation>Changes could not be saved to %@: your share of the disk (quota) is used up.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the file would be larger than allowed.</source>
        <translation>Changes could not be saved to %@: the file would be larger than allowed.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: permission denied.</source>
        <translation>Changes could not be saved to %@: permission denied.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is read-only.</source>
        <translation>Changes could not be saved to %@: the disk is read-only.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk reported an error.</source>
        <translation>Changes could not be saved to %@: the disk reported an error.</translation>
    </message>
    <message>
        <source>Changes are not saved: %@ could not be read when the program started and is left as it was.</source>
        <translation>Changes are not saved: %@ could not be read when the program started and is left as it was.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: %@</source>
        <translation>Changes could not be saved to %@: %@</translation>
    </message>
    <message>
        <source>the running program answered in an unknown form (%@)</source>
        <translation>the running program answered in an unknown form (%@)</translation>
    </message>
    <message>
        <source>Sound even in Do Not Disturb</source>
        <translation>Sound even in Do Not Disturb</translation>
    </message>
    <message>
        <source>Ring until answered</source>
        <translation>Ring until answered</translation>
    </message>
    <message>
        <source>At a deadline the alarm repeats, growing louder, until you snooze or close the notification or open this panel. It stops by itself after 10 minutes.</source>
        <translation>At a deadline the alarm repeats, growing louder, until you snooze or close the notification or open this panel. It stops by itself after 10 minutes.</translation>
    </message>
    <message>
        <source>%@ reminders were due while you were away</source>
        <translation>%@ reminders were due while you were away</translation>
    </message>
    <message>
        <source>and %@ more</source>
        <translation>and %@ more</translation>
    </message>
    <message>
        <source>%@ ago</source>
        <translation>%@ ago</translation>
    </message>
    <message>
        <source>Snooze all 5 min</source>
        <translation>Snooze all 5 min</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Missed while you were away</source>
        <translation>Missed while you were away</translation>
    </message>
    <message>
        <source>Open or close the panel</source>
        <translation>Open or close the panel</translation>
    </message>
    <message>
        <source>Start the last timer again</source>
        <translation>Start the last timer again</translation>
    </message>
    <message>
        <source>%@ is not a key this keyboard has. Choose another shortcut.</source>
        <translation>%@ is not a key this keyboard has. Choose another shortcut.</translation>
    </message>
    <message>
        <source>Another program already uses %@. Choose another shortcut.</source>
        <translation>Another program already uses %@. Choose another shortcut.</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>KEYBOARD</translation>
    </message>
    <message>
        <source>Click a shortcut and press the new keys. The shortcuts work in every program.</source>
        <translation>Click a shortcut and press the new keys. The shortcuts work in every program.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Turn off</translation>
    </message>
    <message>
        <source>Turn off: %@</source>
        <translation>Turn off: %@</translation>
    </message>
    <message>
        <source>The desktop did not answer. The shortcut does not work.</source>
        <translation>The desktop did not answer. The shortcut does not work.</translation>
    </message>
    <message>
        <source>The desktop did not accept %@ as a shortcut.</source>
        <translation>The desktop did not accept %@ as a shortcut.</translation>
    </message>
    <message>
        <source>This desktop offers no shortcuts that work in every program.</source>
        <translation>This desktop offers no shortcuts that work in every program.</translation>
    </message>
    <message>
        <source>Every %@ h</source>
        <translation>Every %@ h</translation>
    </message>
    <message>
        <source>Every %@ h, %@–%@</source>
        <translation>Every %@ h, %@–%@</translation>
    </message>
    <message>
        <source>Daily %@</source>
        <translation>Daily %@</translation>
    </message>
    <message>
        <source>Weekdays %@</source>
        <translation>Weekdays %@</translation>
    </message>
    <message>
        <source>Weekly %@</source>
        <translation>Weekly %@</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repeats</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>Does not repeat</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Every day</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Every weekday</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Every week</translation>
    </message>
    <message>
        <source>Every few hours</source>
        <translation>Every few hours</translation>
    </message>
    <message>
        <source>On chosen days</source>
        <translation>On chosen days</translation>
    </message>
    <message>
        <source>Hours between reminders</source>
        <translation>Hours between reminders</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Until</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Every</translation>
    </message>
    <message>
        <source>h, from</source>
        <translation>h, from</translation>
    </message>
    <message>
        <source>to</source>
        <translation>to</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 min</translation>
    </message>
    <message>
        <source>--every needs a rule: %@</source>
        <translation>--every needs a rule: %@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a recurrence: write %@</source>
        <translation>&quot;%@&quot; is not a recurrence: write %@</translation>
    </message>
    <message>
        <source>extend needs a name or id and a length, such as extend Tea 5m</source>
        <translation>extend needs a name or id and a length, such as extend Tea 5m</translation>
    </message>
    <message>
        <source>%@ needs the name or id of an entry</source>
        <translation>%@ needs the name or id of an entry</translation>
    </message>
    <message>
        <source>Paused · %@</source>
        <translation>Paused · %@</translation>
    </message>
    <message>
        <source>  add LENGTH [TITLE] --every RULE
                      a reminder that comes again; RULE is day, weekday, week,
                      mon,thu, 2h or 2h,8:00-20:00
  pause NAME|ID       pause a running timer; it keeps its time
  resume NAME|ID      run a paused timer again
  extend NAME|ID LENGTH
                      give an entry more time, such as extend Tea 5m</source>
        <translation>  add LENGTH [TITLE] --every RULE
                      a reminder that comes again; RULE is day, weekday, week,
                      mon,thu, 2h or 2h,8:00-20:00
  pause NAME|ID       pause a running timer; it keeps its time
  resume NAME|ID      run a paused timer again
  extend NAME|ID LENGTH
                      give an entry more time, such as extend Tea 5m</translation>
    </message>
    <message>
        <source>add, list, show, pause, resume or extend</source>
        <translation>add, list, show, pause, resume or extend</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 min</translation>
    </message>
    <message>
        <source>+15 min</source>
        <translation>+15 min</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Delete this one or all of them?</source>
        <translation>Delete this one or all of them?</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>This one</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>P pauses or resumes a timer, + gives it 5 more minutes.</source>
        <translation>P pauses or resumes a timer, + gives it 5 more minutes.</translation>
    </message>
    <message>
        <source>The settings file %@ could not be opened (%@). The defaults are used, and nothing is saved until it can be opened.</source>
        <translation>The settings file %@ could not be opened (%@). The defaults are used, and nothing is saved until it can be opened.</translation>
    </message>
    <message>
        <source>The settings file %@ could not be read nor moved aside. The defaults are used, and nothing is saved.</source>
        <translation>The settings file %@ could not be read nor moved aside. The defaults are used, and nothing is saved.</translation>
    </message>
    <message>
        <source>Click to view reminders or set a timer</source>
        <translation>Click to view reminders or set a timer</translation>
    </message>
    <message>
        <source>Type a time and a title, such as &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>Type a time and a title, such as &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</translation>
    </message>
    <message>
        <source>No time found in &quot;%@&quot;: write, for example, &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>No time found in &quot;%@&quot;: write, for example, &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a date</source>
        <translation>&quot;%@&quot; is not a date</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is more than a year away</source>
        <translation>&quot;%@&quot; is more than a year away</translation>
    </message>
    <message>
        <source>&quot;%@&quot; gives the time a second time</source>
        <translation>&quot;%@&quot; gives the time a second time</translation>
    </message>
    <message>
        <source>&quot;%@&quot; has already passed</source>
        <translation>&quot;%@&quot; has already passed</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>today %@</translation>
    </message>
    <message>
        <source>tomorrow %@</source>
        <translation>tomorrow %@</translation>
    </message>
    <message>
        <source>%@ — %@, in %@</source>
        <translation>%@ — %@, in %@</translation>
    </message>
    <message>
        <source>Tea in 20 min, tomorrow 9 Call Mum</source>
        <translation>Tea in 20 min, tomorrow 9 Call Mum</translation>
    </message>
    <message>
        <source>New entry in words</source>
        <translation>New entry in words</translation>
    </message>
    <message>
        <source>add needs a time, such as: add 25m Tea, add Tea in 20 min, add tomorrow 9 Call Mum</source>
        <translation>add needs a time, such as: add 25m Tea, add Tea in 20 min, add tomorrow 9 Call Mum</translation>
    </message>
    <message>
        <source>add also takes the time in words, before or after the title, in the interface language, the desktop&apos;s or English: add Tea in 20 min, add tomorrow 9 Call Mum, add Friday 14:00 Dentist</source>
        <translation>add also takes the time in words, before or after the title, in the interface language, the desktop&apos;s or English: add Tea in 20 min, add tomorrow 9 Call Mum, add Friday 14:00 Dentist</translation>
    </message>
</context>
</TS>
