<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>L10n</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Reminder in 5 minutes</source>
        <translation>Påmindelse om 5 minutter</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Påmindelse</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read nor kept aside, so changes are not saved yet.</source>
        <translation>Dine gemte påmindelser kunne hverken læses eller lægges til side, så ændringer gemmes ikke endnu.</translation>
    </message>
    <message>
        <source>%@ (was due %@)</source>
        <translation>%@ (skulle have været %@)</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>Om %@</translation>
    </message>
    <message>
        <source>At %@</source>
        <translation>Kl. %@</translation>
    </message>
    <message>
        <source>The notification could not be shown: %@</source>
        <translation>Notifikationen kunne ikke vises: %@</translation>
    </message>
    <message>
        <source>The notification could not be scheduled.</source>
        <translation>Notifikationen kunne ikke planlægges.</translation>
    </message>
    <message>
        <source>MAINTENANCE</source>
        <translation>VEDLIGEHOLDELSE</translation>
    </message>
    <message>
        <source>Delete expired reminders</source>
        <translation>Slet udløbne påmindelser</translation>
    </message>
    <message>
        <source>Delete all…</source>
        <translation>Slet alle…</translation>
    </message>
    <message>
        <source>Reminder title</source>
        <translation>Påmindelsens titel</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Frist</translation>
    </message>
    <message>
        <source>Save reminder</source>
        <translation>Gem påmindelse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Ny påmindelse</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Udseende</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lyst</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørkt</translation>
    </message>
    <message>
        <source>Keyboard &amp; gestures</source>
        <translation>Tastatur og bevægelser</translation>
    </message>
    <message>
        <source>Quick usage guide</source>
        <translation>Kort vejledning</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Personalize your experience</source>
        <translation>Tilpas programmet til dig</translation>
    </message>
    <message>
        <source>Your time, beautifully organized</source>
        <translation>Din tid, smukt organiseret</translation>
    </message>
    <message>
        <source>Back to reminders</source>
        <translation>Tilbage til påmindelser</translation>
    </message>
    <message>
        <source>Delete all reminders?</source>
        <translation>Slet alle påmindelser?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Quit Tollvik Reminder</source>
        <translation>Afslut Tollvik Reminder</translation>
    </message>
    <message>
        <source>Or pull down to create</source>
        <translation>Eller træk ned for at oprette</translation>
    </message>
    <message>
        <source>Drag the tray bell to set a timer</source>
        <translation>Træk i klokken i bakken for at sætte en timer</translation>
    </message>
    <message>
        <source>Press and drag down to choose a duration</source>
        <translation>Tryk og træk ned for at vælge en varighed</translation>
    </message>
    <message>
        <source>Reminder saved</source>
        <translation>Påmindelse gemt</translation>
    </message>
    <message>
        <source>Optional title</source>
        <translation>Valgfri titel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Save title</source>
        <translation>Gem titel</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Udløbet</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Notification 5 minutes before deadline</source>
        <translation>Notifikation 5 minutter før fristen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>ACTIVE REMINDERS</source>
        <translation>AKTIVE PÅMINDELSER</translation>
    </message>
    <message>
        <source>QUICK START</source>
        <translation>HURTIG START</translation>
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
        <translation>1 time</translation>
    </message>
    <message>
        <source>YOUR REMINDERS</source>
        <translation>DINE PÅMINDELSER</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>Alt kører</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>Intet venter</translation>
    </message>
    <message>
        <source>Nothing scheduled yet</source>
        <translation>Intet planlagt endnu</translation>
    </message>
    <message>
        <source>Add a reminder to get started</source>
        <translation>Tilføj en påmindelse for at komme i gang</translation>
    </message>
    <message>
        <source>LANGUAGE &amp; REGION</source>
        <translation>SPROG OG OMRÅDE</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>Programmets sprog</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemets standard</translation>
    </message>
    <message>
        <source>The interface updates immediately. System default follows your desktop&apos;s language.</source>
        <translation>Brugerfladen skifter med det samme. Systemets standard følger skrivebordets sprog.</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>NOTIFIKATIONER</translation>
    </message>
    <message>
        <source>Alert 5 minutes before deadline</source>
        <translation>Advar 5 minutter før fristen</translation>
    </message>
    <message>
        <source>Your desktop will show a notification with a sound when a reminder is 5 minutes away. Allow notifications for Tollvik Reminder in your desktop&apos;s settings.</source>
        <translation>Skrivebordet viser en notifikation med lyd, når der er 5 minutter til en påmindelse. Tillad notifikationer for Tollvik Reminder i skrivebordets indstillinger.</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENERELT</translation>
    </message>
    <message>
        <source>Show countdown in the tray</source>
        <translation>Vis nedtælling i bakken</translation>
    </message>
    <message>
        <source>Drag sensitivity</source>
        <translation>Træk-følsomhed</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Hold Alt while dragging to fine-tune the duration.</source>
        <translation>Hold Alt nede, mens du trækker, for at finjustere varigheden.</translation>
    </message>
    <message>
        <source>Sync with desktop tasks</source>
        <translation>Synkroniser med skrivebordets opgaver</translation>
    </message>
    <message>
        <source>List for new reminders</source>
        <translation>Liste til nye påmindelser</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Åbn ved login</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>OPDATERINGER</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Søg efter opdateringer…</translation>
    </message>
    <message>
        <source>Checks the signed update feed for a newer version of Tollvik Reminder.</source>
        <translation>Søger i det signerede opdateringsfeed efter en nyere version af Tollvik Reminder.</translation>
    </message>
    <message>
        <source>Updates need an update feed URL and a public signing key in the build configuration.</source>
        <translation>Opdateringer kræver en URL til et opdateringsfeed og en offentlig signeringsnøgle i build-konfigurationen.</translation>
    </message>
    <message>
        <source>Updates are checked against signed releases and offered for secure installation.</source>
        <translation>Opdateringer kontrolleres mod signerede udgivelser og tilbydes til sikker installation.</translation>
    </message>
    <message>
        <source>Updates are not configured yet. Add a secure update feed URL and the public signing key to the build configuration to enable them.</source>
        <translation>Opdateringer er ikke sat op endnu. Tilføj en sikker URL til et opdateringsfeed og den offentlige signeringsnøgle i build-konfigurationen for at slå dem til.</translation>
    </message>
    <message>
        <source>Default list</source>
        <translation>Standardliste</translation>
    </message>
    <message>
        <source>Drag to create</source>
        <translation>Træk for at oprette</translation>
    </message>
    <message>
        <source>Drag the tray bell downward to choose a timer duration.</source>
        <translation>Træk klokken i bakken nedad for at vælge en timers varighed.</translation>
    </message>
    <message>
        <source>Alt + drag</source>
        <translation>Alt + træk</translation>
    </message>
    <message>
        <source>Choose a title, date and time from the main menu.</source>
        <translation>Vælg titel, dato og klokkeslæt fra hovedmenuen.</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>Hurtig start</translation>
    </message>
    <message>
        <source>Start a timer in 5, 15 or 60 minutes with one click.</source>
        <translation>Start en timer på 5, 15 eller 60 minutter med ét klik.</translation>
    </message>
    <message>
        <source>Return / Escape</source>
        <translation>Retur / Escape</translation>
    </message>
    <message>
        <source>Press Return to save a reminder title, or Escape to close the title prompt.</source>
        <translation>Tryk på Retur for at gemme en titel, eller på Escape for at lukke titelfeltet.</translation>
    </message>
    <message>
        <source>In 5 minutes</source>
        <translation>Om 5 minutter</translation>
    </message>
    <message>
        <source>In an hour</source>
        <translation>Om en time</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>I morgen</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read. They were kept in %@.</source>
        <translation>Dine gemte påmindelser kunne ikke læses. De blev gemt i %@.</translation>
    </message>
    <message>
        <source>The settings could not be read and the defaults are used. The old file was kept as %@.</source>
        <translation>Indstillingerne kunne ikke læses, så standardværdierne bruges. Den gamle fil blev gemt som %@.</translation>
    </message>
    <message>
        <source>Turn on notifications for Tollvik Reminder in your desktop&apos;s settings to receive alerts.</source>
        <translation>Slå notifikationer til for Tollvik Reminder i skrivebordets indstillinger for at få advarsler.</translation>
    </message>
    <message>
        <source>Click to view reminders · Drag down to set a timer</source>
        <translation>Klik for at se påmindelser · Træk ned for at sætte en timer</translation>
    </message>
    <message>
        <source>Your reminders could not be saved: one of them has a time out of range.</source>
        <translation>Dine påmindelser kunne ikke gemmes: en af dem har et tidspunkt uden for det gyldige område.</translation>
    </message>
    <message>
        <source>This reminder could not be set: its time is out of range.</source>
        <translation>Påmindelsen kunne ikke oprettes: tidspunktet er uden for det gyldige område.</translation>
    </message>
    <message>
        <source>add needs a length, such as 25m, 90s, 1h30m or at 17:30</source>
        <translation>add kræver en varighed, f.eks. 25m, 90s, 1h30m eller at 17:30</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a length: write hours, minutes and seconds such as 25m, 90s or 1h30m</source>
        <translation>»%@« er ikke en varighed: skriv timer, minutter og sekunder, f.eks. 25m, 90s eller 1h30m</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is no time at all: a timer runs at least one second</source>
        <translation>»%@« er en varighed på nul: en timer kører mindst ét sekund</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is longer than a year</source>
        <translation>»%@« er længere end et år</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a time of day: write at 17:30 (hours 0 to 23, minutes 00 to 59)</source>
        <translation>»%@« er ikke et klokkeslæt: skriv at 17:30 (timer 0 til 23, minutter 00 til 59)</translation>
    </message>
    <message>
        <source>there is no session bus to reach the program on</source>
        <translation>der er ingen sessionsbus, som programmet kan nås via</translation>
    </message>
    <message>
        <source>the program could not be started</source>
        <translation>programmet kunne ikke startes</translation>
    </message>
    <message>
        <source>the program quit as it started (is there a display?)</source>
        <translation>programmet afsluttede straks efter start (er der en skærm?)</translation>
    </message>
    <message>
        <source>the program was started but did not appear on the session bus</source>
        <translation>programmet blev startet, men dukkede ikke op på sessionsbussen</translation>
    </message>
    <message>
        <source>the running program did not answer: %@</source>
        <translation>det kørende program svarede ikke: %@</translation>
    </message>
    <message>
        <source>the title is longer than %@ characters</source>
        <translation>titlen er længere end %@ tegn</translation>
    </message>
    <message>
        <source>Tollvik Reminder: countdown timers and reminders in the system tray.
Without a command it starts in the tray. The commands talk to the running program and start it when it is not running.

Commands:
  add LENGTH [TITLE]  add a timer; LENGTH is 25m, 90s, 1h30m or at 17:30
  list                list the entries with their countdowns
  show                open the panel</source>
        <translation>Tollvik Reminder: nedtællingstimere og påmindelser i systembakken.
Uden en kommando starter programmet i bakken. Kommandoerne kommunikerer med det kørende program og starter det, hvis det ikke kører.

Kommandoer:
  add LENGTH [TITLE]  tilføj en timer; LENGTH er 25m, 90s, 1h30m eller at 17:30
  list                vis posterne med deres nedtælling
  show                åbn panelet</translation>
    </message>
    <message>
        <source>%@ takes no arguments</source>
        <translation>%@ tager ingen argumenter</translation>
    </message>
    <message>
        <source>unknown command &quot;%@&quot;; see --help</source>
        <translation>ukendt kommando »%@«; se --help</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder when you log in.</source>
        <translation>Åbn Tollvik Reminder, når du logger ind.</translation>
    </message>
    <message>
        <source>The desktop did not accept opening at login: %@</source>
        <translation>Skrivebordet accepterede ikke åbning ved login: %@</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to open at login.</source>
        <translation>Skrivebordet svarede ikke på anmodningen om at åbne ved login.</translation>
    </message>
    <message>
        <source>The desktop could not change opening at login.</source>
        <translation>Skrivebordet kunne ikke ændre åbning ved login.</translation>
    </message>
    <message>
        <source>%@ is not a secure (https) address.</source>
        <translation>%@ er ikke en sikker adresse (https).</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>Serveren sendte flere data end forventet.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not secure (https).</source>
        <translation>Serveren omdirigerede til en adresse, der ikke er sikker (https).</translation>
    </message>
    <message>
        <source>The update feed is not readable.</source>
        <translation>Opdateringsfeedet kan ikke læses.</translation>
    </message>
    <message>
        <source>The update feed names no valid version.</source>
        <translation>Opdateringsfeedet angiver ingen gyldig version.</translation>
    </message>
    <message>
        <source>The update feed offers no package for this kind of installation.</source>
        <translation>Opdateringsfeedet tilbyder ingen pakke til denne type installation.</translation>
    </message>
    <message>
        <source>The update package is not offered over HTTPS.</source>
        <translation>Opdateringspakken tilbydes ikke via HTTPS.</translation>
    </message>
    <message>
        <source>The update feed gives no valid package length.</source>
        <translation>Opdateringsfeedet angiver ingen gyldig pakkestørrelse.</translation>
    </message>
    <message>
        <source>The update package has no valid signature.</source>
        <translation>Opdateringspakken har ingen gyldig signatur.</translation>
    </message>
    <message>
        <source>Could not write %@: %@</source>
        <translation>Kunne ikke skrive %@: %@</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Søgningen efter opdateringer mislykkedes: %@</translation>
    </message>
    <message>
        <source>The download failed: %@</source>
        <translation>Overførslen mislykkedes: %@</translation>
    </message>
    <message>
        <source>The download is incomplete: %@ of %@ bytes arrived. Nothing was installed.</source>
        <translation>Overførslen er ufuldstændig: %@ af %@ byte blev modtaget. Intet blev installeret.</translation>
    </message>
    <message>
        <source>The downloaded package is not signed with this program&apos;s key. Nothing was installed.</source>
        <translation>Den hentede pakke er ikke signeret med programmets nøgle. Intet blev installeret.</translation>
    </message>
    <message>
        <source>Could not create the folder %@.</source>
        <translation>Kunne ikke oprette mappen %@.</translation>
    </message>
    <message>
        <source>Could not remove %@: %@</source>
        <translation>Kunne ikke fjerne %@: %@</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installér</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Spring denne version over</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareopdatering</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Udgivelsesnoter</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Henter opdateringen…</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Søger efter opdateringer…</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is the newest version.</source>
        <translation>Tollvik Reminder %@ er den nyeste version.</translation>
    </message>
    <message>
        <source>The update is installed. Restart Tollvik Reminder to use the new version.</source>
        <translation>Opdateringen er installeret. Genstart Tollvik Reminder for at bruge den nye version.</translation>
    </message>
    <message>
        <source>The verified update was saved as %@ and opened with your software installer.</source>
        <translation>Den verificerede opdatering blev gemt som %@ og åbnet i dit installationsprogram.</translation>
    </message>
    <message>
        <source>The verified update was saved as %@. Open it to install it.</source>
        <translation>Den verificerede opdatering blev gemt som %@. Åbn den for at installere den.</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is available.</source>
        <translation>Tollvik Reminder %@ er tilgængelig.</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service could not be reached.</source>
        <translation>Skrivebordets opgavetjeneste kunne ikke nås.</translation>
    </message>
    <message>
        <source>Choose a default task list in your desktop&apos;s tasks app.</source>
        <translation>Vælg en standardopgaveliste i skrivebordets opgaveprogram.</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service stopped. Your reminders are kept and mirrored again once it is back.</source>
        <translation>Skrivebordets opgavetjeneste stoppede. Dine påmindelser bevares og spejles igen, når den er tilbage.</translation>
    </message>
    <message>
        <source>Needs Evolution Data Server, the desktop&apos;s task service, which is not installed.</source>
        <translation>Kræver Evolution Data Server, skrivebordets opgavetjeneste, som ikke er installeret.</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder</source>
        <translation>Åbn Tollvik Reminder</translation>
    </message>
    <message>
        <source>Start a timer: %@</source>
        <translation>Start en timer: %@</translation>
    </message>
    <message>
        <source>This desktop passes no drag from the tray bell. Pull down here, use the form above, or run “tollvik-reminder add 25m Tea” in a terminal.</source>
        <translation>Dette skrivebord videregiver ikke træk fra klokken i statusområdet. Træk ned her, brug formularen ovenfor, eller kør “tollvik-reminder add 25m Tea” i en terminal.</translation>
    </message>
    <message>
        <source>Open the panel</source>
        <translation>Åbn panelet</translation>
    </message>
    <message>
        <source>Tollvik Reminder has no tray icon here</source>
        <translation>Tollvik Reminder har intet ikon i statusområdet her</translation>
    </message>
    <message>
        <source>Desktop tasks need this program&apos;s task module, which is not installed.</source>
        <translation>Skrivebordsopgaver kræver programmets opgavemodul, som ikke er installeret.</translation>
    </message>
    <message>
        <source>This program&apos;s task module could not be loaded: %@</source>
        <translation>Programmets opgavemodul kunne ikke indlæses: %@</translation>
    </message>
    <message>
        <source>This desktop shows no tray icons, so the bell cannot appear. On GNOME, turn on the AppIndicator extension (package gnome-shell-extension-appindicator) in Extensions. Until then, start Tollvik Reminder again to open its window.</source>
        <translation>Dette skrivebord viser ingen ikoner i statusområdet, så klokken kan ikke vises. I GNOME skal du slå udvidelsen AppIndicator (pakken gnome-shell-extension-appindicator) til under Udvidelser. Indtil da kan du starte Tollvik Reminder igen for at åbne vinduet.</translation>
    </message>
    <message>
        <source>The update helper did not answer in time.</source>
        <translation>Opdateringshjælperen svarede ikke i tide.</translation>
    </message>
    <message>
        <source>The update helper could not be started: %@</source>
        <translation>Opdateringshjælperen kunne ikke startes: %@</translation>
    </message>
    <message>
        <source>The update helper gave an answer that could not be read.</source>
        <translation>Opdateringshjælperen gav et svar, der ikke kunne læses.</translation>
    </message>
    <message>
        <source>The update helper stopped without an answer.</source>
        <translation>Opdateringshjælperen stoppede uden at svare.</translation>
    </message>
    <message>
        <source>The server could not be reached.</source>
        <translation>Serveren kunne ikke nås.</translation>
    </message>
    <message>
        <source>The update helper could not read the request.</source>
        <translation>Opdateringshjælperen kunne ikke læse forespørgslen.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is full.</source>
        <translation>Ændringerne kunne ikke gemmes i %@: disken er fuld.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: your share of the disk (quota) is used up.</source>
        <translation>Ændringerne kunne ikke gemmes i %@: din andel af disken (kvoten) er brugt op.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the file would be larger than allowed.</source>
        <translation>Ændringerne kunne ikke gemmes i %@: filen ville blive større end tilladt.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: permission denied.</source>
        <translation>Ændringerne kunne ikke gemmes i %@: adgang nægtet.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is read-only.</source>
        <translation>Ændringerne kunne ikke gemmes i %@: disken er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk reported an error.</source>
        <translation>Ændringerne kunne ikke gemmes i %@: disken meldte en fejl.</translation>
    </message>
    <message>
        <source>Changes are not saved: %@ could not be read when the program started and is left as it was.</source>
        <translation>Ændringer gemmes ikke: %@ kunne ikke læses, da programmet startede, og får lov at være, som den var.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: %@</source>
        <translation>Ændringerne kunne ikke gemmes i %@: %@</translation>
    </message>
    <message>
        <source>the running program answered in an unknown form (%@)</source>
        <translation>det kørende program svarede i en ukendt form (%@)</translation>
    </message>
    <message>
        <source>Sound even in Do Not Disturb</source>
        <translation>Lyd også under Forstyr ikke</translation>
    </message>
    <message>
        <source>Ring until answered</source>
        <translation>Ring, indtil der svares</translation>
    </message>
    <message>
        <source>At a deadline the alarm repeats, growing louder, until you snooze or close the notification or open this panel. It stops by itself after 10 minutes.</source>
        <translation>Ved en deadline gentages alarmen og bliver højere, indtil du udsætter eller lukker notifikationen eller åbner dette panel. Den stopper af sig selv efter 10 minutter.</translation>
    </message>
    <message>
        <source>%@ reminders were due while you were away</source>
        <translation>%@ påmindelser forfaldt, mens du var væk</translation>
    </message>
    <message>
        <source>and %@ more</source>
        <translation>og %@ mere</translation>
    </message>
    <message>
        <source>%@ ago</source>
        <translation>for %@ siden</translation>
    </message>
    <message>
        <source>Snooze all 5 min</source>
        <translation>Udsæt alle 5 min</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Missed while you were away</source>
        <translation>Overset, mens du var væk</translation>
    </message>
    <message>
        <source>Open or close the panel</source>
        <translation>Åbn eller luk panelet</translation>
    </message>
    <message>
        <source>Start the last timer again</source>
        <translation>Start den seneste timer igen</translation>
    </message>
    <message>
        <source>%@ is not a key this keyboard has. Choose another shortcut.</source>
        <translation>%@ findes ikke på dette tastatur. Vælg en anden genvej.</translation>
    </message>
    <message>
        <source>Another program already uses %@. Choose another shortcut.</source>
        <translation>Et andet program bruger allerede %@. Vælg en anden genvej.</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>TASTATUR</translation>
    </message>
    <message>
        <source>Click a shortcut and press the new keys. The shortcuts work in every program.</source>
        <translation>Klik på en genvej, og tryk på de nye taster. Genvejene virker i alle programmer.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Slå fra</translation>
    </message>
    <message>
        <source>Turn off: %@</source>
        <translation>Slå fra: %@</translation>
    </message>
    <message>
        <source>The desktop did not answer. The shortcut does not work.</source>
        <translation>Skrivebordet svarede ikke. Genvejen virker ikke.</translation>
    </message>
    <message>
        <source>The desktop did not accept %@ as a shortcut.</source>
        <translation>Skrivebordet accepterede ikke %@ som genvej.</translation>
    </message>
    <message>
        <source>This desktop offers no shortcuts that work in every program.</source>
        <translation>Dette skrivebord har ingen genveje, der virker i alle programmer.</translation>
    </message>
    <message>
        <source>Every %@ h</source>
        <translation>Hver %@. t</translation>
    </message>
    <message>
        <source>Every %@ h, %@–%@</source>
        <translation>Hver %@. t, %@–%@</translation>
    </message>
    <message>
        <source>Daily %@</source>
        <translation>Dagligt %@</translation>
    </message>
    <message>
        <source>Weekdays %@</source>
        <translation>Hverdage %@</translation>
    </message>
    <message>
        <source>Weekly %@</source>
        <translation>Ugentligt %@</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Gentages</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>Gentages ikke</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Hver dag</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Hver hverdag</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Hver uge</translation>
    </message>
    <message>
        <source>Every few hours</source>
        <translation>Med få timers mellemrum</translation>
    </message>
    <message>
        <source>On chosen days</source>
        <translation>På valgte dage</translation>
    </message>
    <message>
        <source>Hours between reminders</source>
        <translation>Timer mellem påmindelser</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Hver</translation>
    </message>
    <message>
        <source>h, from</source>
        <translation>t, fra</translation>
    </message>
    <message>
        <source>to</source>
        <translation>til</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 min</translation>
    </message>
    <message>
        <source>--every needs a rule: %@</source>
        <translation>--every kræver en regel: %@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a recurrence: write %@</source>
        <translation>»%@« er ikke en gentagelse: skriv %@</translation>
    </message>
    <message>
        <source>extend needs a name or id and a length, such as extend Tea 5m</source>
        <translation>extend kræver et navn eller id og en varighed, f.eks. extend Tea 5m</translation>
    </message>
    <message>
        <source>%@ needs the name or id of an entry</source>
        <translation>%@ kræver navnet eller id’et på en post</translation>
    </message>
    <message>
        <source>Paused · %@</source>
        <translation>På pause · %@</translation>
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
                      en påmindelse, der kommer igen; RULE er day, weekday, week,
                      mon,thu, 2h eller 2h,8:00-20:00
  pause NAME|ID       sæt en kørende timer på pause; den beholder sin tid
  resume NAME|ID      lad en timer på pause køre igen
  extend NAME|ID LENGTH
                      giv en post mere tid, f.eks. extend Tea 5m</translation>
    </message>
    <message>
        <source>add, list, show, pause, resume or extend</source>
        <translation>add, list, show, pause, resume eller extend</translation>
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
        <translation>Genoptag</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Delete this one or all of them?</source>
        <translation>Slet kun denne eller dem alle?</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>Kun denne</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>P pauses or resumes a timer, + gives it 5 more minutes.</source>
        <translation>P sætter en timer på pause eller genoptager den, + giver den 5 minutter mere.</translation>
    </message>
    <message>
        <source>The settings file %@ could not be opened (%@). The defaults are used, and nothing is saved until it can be opened.</source>
        <translation>Indstillingsfilen %@ kunne ikke åbnes (%@). Standardværdierne bruges, og intet gemmes, før den kan åbnes.</translation>
    </message>
    <message>
        <source>The settings file %@ could not be read nor moved aside. The defaults are used, and nothing is saved.</source>
        <translation>Indstillingsfilen %@ kunne hverken læses eller flyttes til side. Standardværdierne bruges, og intet gemmes.</translation>
    </message>
    <message>
        <source>Click to view reminders or set a timer</source>
        <translation>Klik for at se påmindelser eller sætte en timer</translation>
    </message>
    <message>
        <source>Type a time and a title, such as &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>Skriv et tidspunkt og en titel, fx »Te om 20 min« eller »i morgen kl. 9 Ring til mor«</translation>
    </message>
    <message>
        <source>No time found in &quot;%@&quot;: write, for example, &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>Intet tidspunkt fundet i »%@«: skriv fx »Te om 20 min« eller »i morgen kl. 9 Ring til mor«</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a date</source>
        <translation>»%@« er ikke en dato</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is more than a year away</source>
        <translation>»%@« er mere end et år væk</translation>
    </message>
    <message>
        <source>&quot;%@&quot; gives the time a second time</source>
        <translation>»%@« angiver tidspunktet en gang til</translation>
    </message>
    <message>
        <source>&quot;%@&quot; has already passed</source>
        <translation>»%@« er allerede passeret</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>i dag %@</translation>
    </message>
    <message>
        <source>tomorrow %@</source>
        <translation>i morgen %@</translation>
    </message>
    <message>
        <source>%@ — %@, in %@</source>
        <translation>%@ — %@, om %@</translation>
    </message>
    <message>
        <source>Tea in 20 min, tomorrow 9 Call Mum</source>
        <translation>Te om 20 min, i morgen kl. 9 Ring til mor</translation>
    </message>
    <message>
        <source>New entry in words</source>
        <translation>Ny påmindelse med ord</translation>
    </message>
    <message>
        <source>add needs a time, such as: add 25m Tea, add Tea in 20 min, add tomorrow 9 Call Mum</source>
        <translation>add kræver et tidspunkt, fx: add 25m Te, add Te om 20 min, add i morgen kl. 9 Ring til mor</translation>
    </message>
    <message>
        <source>add also takes the time in words, before or after the title, in the interface language, the desktop&apos;s or English: add Tea in 20 min, add tomorrow 9 Call Mum, add Friday 14:00 Dentist</source>
        <translation>add forstår også tidspunktet skrevet med ord, før eller efter titlen, på brugerfladens sprog, skrivebordets eller engelsk: add Te om 20 min, add i morgen kl. 9 Ring til mor, add fredag 14:00 Tandlæge</translation>
    </message>
</context>
</TS>
