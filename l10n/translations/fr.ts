<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>L10n</name>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Reminder in 5 minutes</source>
        <translation>Rappel dans 5 minutes</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read nor kept aside, so changes are not saved yet.</source>
        <translation>Vos rappels enregistrés n’ont pu être ni lus ni mis de côté : les modifications ne sont pas encore enregistrées.</translation>
    </message>
    <message>
        <source>%@ (was due %@)</source>
        <translation>%@ (prévu %@)</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>Dans %@</translation>
    </message>
    <message>
        <source>At %@</source>
        <translation>À %@</translation>
    </message>
    <message>
        <source>The notification could not be shown: %@</source>
        <translation>Impossible d’afficher la notification : %@</translation>
    </message>
    <message>
        <source>The notification could not be scheduled.</source>
        <translation>Impossible de programmer la notification.</translation>
    </message>
    <message>
        <source>MAINTENANCE</source>
        <translation>MAINTENANCE</translation>
    </message>
    <message>
        <source>Delete expired reminders</source>
        <translation>Supprimer les rappels expirés</translation>
    </message>
    <message>
        <source>Delete all…</source>
        <translation>Tout supprimer…</translation>
    </message>
    <message>
        <source>Reminder title</source>
        <translation>Titre du rappel</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Save reminder</source>
        <translation>Enregistrer le rappel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Nouveau rappel</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Keyboard &amp; gestures</source>
        <translation>Clavier et gestes</translation>
    </message>
    <message>
        <source>Quick usage guide</source>
        <translation>Guide rapide</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Personalize your experience</source>
        <translation>Personnalisez votre expérience</translation>
    </message>
    <message>
        <source>Your time, beautifully organized</source>
        <translation>Votre temps, joliment organisé</translation>
    </message>
    <message>
        <source>Back to reminders</source>
        <translation>Retour aux rappels</translation>
    </message>
    <message>
        <source>Delete all reminders?</source>
        <translation>Supprimer tous les rappels ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Quit Tollvik Reminder</source>
        <translation>Quitter Tollvik Reminder</translation>
    </message>
    <message>
        <source>Or pull down to create</source>
        <translation>Ou tirez vers le bas pour créer</translation>
    </message>
    <message>
        <source>Drag the tray bell to set a timer</source>
        <translation>Faites glisser la cloche de la zone de notification pour régler un minuteur</translation>
    </message>
    <message>
        <source>Press and drag down to choose a duration</source>
        <translation>Appuyez et faites glisser vers le bas pour choisir une durée</translation>
    </message>
    <message>
        <source>Reminder saved</source>
        <translation>Rappel enregistré</translation>
    </message>
    <message>
        <source>Optional title</source>
        <translation>Titre facultatif</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save title</source>
        <translation>Enregistrer le titre</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expiré</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Notification 5 minutes before deadline</source>
        <translation>Notification 5 minutes avant l’échéance</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>ACTIVE REMINDERS</source>
        <translation>RAPPELS ACTIFS</translation>
    </message>
    <message>
        <source>QUICK START</source>
        <translation>DÉMARRAGE RAPIDE</translation>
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
        <translation>1 heure</translation>
    </message>
    <message>
        <source>YOUR REMINDERS</source>
        <translation>VOS RAPPELS</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>Tout roule</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>Rien en attente</translation>
    </message>
    <message>
        <source>Nothing scheduled yet</source>
        <translation>Rien de prévu pour l’instant</translation>
    </message>
    <message>
        <source>Add a reminder to get started</source>
        <translation>Ajoutez un rappel pour commencer</translation>
    </message>
    <message>
        <source>LANGUAGE &amp; REGION</source>
        <translation>LANGUE ET RÉGION</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>Langue de l’app</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The interface updates immediately. System default follows your desktop&apos;s language.</source>
        <translation>L’interface change immédiatement. « Langue du système » suit la langue de votre bureau.</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>NOTIFICATIONS</translation>
    </message>
    <message>
        <source>Alert 5 minutes before deadline</source>
        <translation>Alerte 5 minutes avant l’échéance</translation>
    </message>
    <message>
        <source>Your desktop will show a notification with a sound when a reminder is 5 minutes away. Allow notifications for Tollvik Reminder in your desktop&apos;s settings.</source>
        <translation>Votre bureau affichera une notification sonore 5 minutes avant un rappel. Autorisez les notifications de Tollvik Reminder dans les réglages de votre bureau.</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GÉNÉRAL</translation>
    </message>
    <message>
        <source>Show countdown in the tray</source>
        <translation>Afficher le compte à rebours dans la zone de notification</translation>
    </message>
    <message>
        <source>Drag sensitivity</source>
        <translation>Sensibilité du glissement</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Hold Alt while dragging to fine-tune the duration.</source>
        <translation>Maintenez Alt en faisant glisser pour affiner la durée.</translation>
    </message>
    <message>
        <source>Sync with desktop tasks</source>
        <translation>Synchroniser avec les tâches du bureau</translation>
    </message>
    <message>
        <source>List for new reminders</source>
        <translation>Liste des nouveaux rappels</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>MISES À JOUR</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Checks the signed update feed for a newer version of Tollvik Reminder.</source>
        <translation>Consulte le flux de mises à jour signé pour trouver une version plus récente de Tollvik Reminder.</translation>
    </message>
    <message>
        <source>Updates need an update feed URL and a public signing key in the build configuration.</source>
        <translation>Les mises à jour nécessitent l’URL d’un flux de mises à jour et une clé publique de signature dans la configuration de compilation.</translation>
    </message>
    <message>
        <source>Updates are checked against signed releases and offered for secure installation.</source>
        <translation>Les mises à jour sont vérifiées par rapport aux versions signées et proposées pour une installation sécurisée.</translation>
    </message>
    <message>
        <source>Updates are not configured yet. Add a secure update feed URL and the public signing key to the build configuration to enable them.</source>
        <translation>Les mises à jour ne sont pas encore configurées. Ajoutez l’URL sécurisée d’un flux de mises à jour et la clé publique de signature à la configuration de compilation pour les activer.</translation>
    </message>
    <message>
        <source>Default list</source>
        <translation>Liste par défaut</translation>
    </message>
    <message>
        <source>Drag to create</source>
        <translation>Glisser pour créer</translation>
    </message>
    <message>
        <source>Drag the tray bell downward to choose a timer duration.</source>
        <translation>Faites glisser la cloche de la zone de notification vers le bas pour choisir la durée d’un minuteur.</translation>
    </message>
    <message>
        <source>Alt + drag</source>
        <translation>Alt + glisser</translation>
    </message>
    <message>
        <source>Choose a title, date and time from the main menu.</source>
        <translation>Choisissez un titre, une date et une heure depuis le menu principal.</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>Démarrage rapide</translation>
    </message>
    <message>
        <source>Start a timer in 5, 15 or 60 minutes with one click.</source>
        <translation>Lancez un minuteur de 5, 15 ou 60 minutes d’un seul clic.</translation>
    </message>
    <message>
        <source>Return / Escape</source>
        <translation>Entrée / Échap</translation>
    </message>
    <message>
        <source>Press Return to save a reminder title, or Escape to close the title prompt.</source>
        <translation>Appuyez sur Entrée pour enregistrer le titre d’un rappel, ou sur Échap pour fermer la fenêtre du titre.</translation>
    </message>
    <message>
        <source>In 5 minutes</source>
        <translation>Dans 5 minutes</translation>
    </message>
    <message>
        <source>In an hour</source>
        <translation>Dans une heure</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read. They were kept in %@.</source>
        <translation>Impossible de lire vos rappels enregistrés. Ils ont été conservés dans %@.</translation>
    </message>
    <message>
        <source>The settings could not be read and the defaults are used. The old file was kept as %@.</source>
        <translation>Impossible de lire les réglages : les valeurs par défaut sont utilisées. L’ancien fichier a été conservé sous %@.</translation>
    </message>
    <message>
        <source>Turn on notifications for Tollvik Reminder in your desktop&apos;s settings to receive alerts.</source>
        <translation>Activez les notifications de Tollvik Reminder dans les réglages de votre bureau pour recevoir les alertes.</translation>
    </message>
    <message>
        <source>Click to view reminders · Drag down to set a timer</source>
        <translation>Cliquez pour voir les rappels · Faites glisser vers le bas pour régler un minuteur</translation>
    </message>
    <message>
        <source>Your reminders could not be saved: one of them has a time out of range.</source>
        <translation>Vos rappels n’ont pas pu être enregistrés : l’un d’eux a une heure hors limites.</translation>
    </message>
    <message>
        <source>This reminder could not be set: its time is out of range.</source>
        <translation>Impossible de créer ce rappel : son heure est hors limites.</translation>
    </message>
    <message>
        <source>add needs a length, such as 25m, 90s, 1h30m or at 17:30</source>
        <translation>add nécessite une durée, par exemple 25m, 90s, 1h30m ou at 17:30</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a length: write hours, minutes and seconds such as 25m, 90s or 1h30m</source>
        <translation>« %@ » n’est pas une durée : indiquez des heures, minutes et secondes, par exemple 25m, 90s ou 1h30m</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is no time at all: a timer runs at least one second</source>
        <translation>« %@ » correspond à une durée nulle : un minuteur dure au moins une seconde</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is longer than a year</source>
        <translation>« %@ » dépasse un an</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a time of day: write at 17:30 (hours 0 to 23, minutes 00 to 59)</source>
        <translation>« %@ » n’est pas une heure valide : écrivez at 17:30 (heures de 0 à 23, minutes de 00 à 59)</translation>
    </message>
    <message>
        <source>there is no session bus to reach the program on</source>
        <translation>aucun bus de session ne permet de joindre l’app</translation>
    </message>
    <message>
        <source>the program could not be started</source>
        <translation>impossible de démarrer l’app</translation>
    </message>
    <message>
        <source>the program quit as it started (is there a display?)</source>
        <translation>l’app s’est fermée dès son démarrage (un affichage est-il disponible ?)</translation>
    </message>
    <message>
        <source>the program was started but did not appear on the session bus</source>
        <translation>l’app a démarré mais n’est pas apparue sur le bus de session</translation>
    </message>
    <message>
        <source>the running program did not answer: %@</source>
        <translation>l’app en cours d’exécution n’a pas répondu : %@</translation>
    </message>
    <message>
        <source>the title is longer than %@ characters</source>
        <translation>le titre dépasse %@ caractères</translation>
    </message>
    <message>
        <source>Tollvik Reminder: countdown timers and reminders in the system tray.
Without a command it starts in the tray. The commands talk to the running program and start it when it is not running.

Commands:
  add LENGTH [TITLE]  add a timer; LENGTH is 25m, 90s, 1h30m or at 17:30
  list                list the entries with their countdowns
  show                open the panel</source>
        <translation>Tollvik Reminder : minuteurs et rappels dans la zone de notification.
Sans commande, l’app démarre dans la zone de notification. Les commandes communiquent avec l’app en cours d’exécution et la démarrent si elle n’est pas lancée.

Commandes :
  add LENGTH [TITLE]  ajoute un minuteur ; LENGTH s’écrit 25m, 90s, 1h30m ou at 17:30
  list                liste les entrées avec leur compte à rebours
  show                ouvre le panneau</translation>
    </message>
    <message>
        <source>%@ takes no arguments</source>
        <translation>%@ n’accepte aucun argument</translation>
    </message>
    <message>
        <source>unknown command &quot;%@&quot;; see --help</source>
        <translation>commande inconnue « %@ » ; voir --help</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder when you log in.</source>
        <translation>Ouvrir Tollvik Reminder à l’ouverture de la session.</translation>
    </message>
    <message>
        <source>The desktop did not accept opening at login: %@</source>
        <translation>Le bureau n’a pas accepté l’ouverture à la connexion : %@</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to open at login.</source>
        <translation>Le bureau n’a pas répondu à la demande d’ouverture à la connexion.</translation>
    </message>
    <message>
        <source>The desktop could not change opening at login.</source>
        <translation>Le bureau n’a pas pu modifier l’ouverture à la connexion.</translation>
    </message>
    <message>
        <source>%@ is not a secure (https) address.</source>
        <translation>%@ n’est pas une adresse sécurisée (https).</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>Le serveur a envoyé plus de données que prévu.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not secure (https).</source>
        <translation>Le serveur a redirigé vers une adresse qui n’est pas sécurisée (https).</translation>
    </message>
    <message>
        <source>The update feed is not readable.</source>
        <translation>Le flux de mises à jour est illisible.</translation>
    </message>
    <message>
        <source>The update feed names no valid version.</source>
        <translation>Le flux de mises à jour n’indique aucune version valide.</translation>
    </message>
    <message>
        <source>The update feed offers no package for this kind of installation.</source>
        <translation>Le flux de mises à jour ne propose aucun paquet pour ce type d’installation.</translation>
    </message>
    <message>
        <source>The update package is not offered over HTTPS.</source>
        <translation>Le paquet de mise à jour n’est pas proposé via HTTPS.</translation>
    </message>
    <message>
        <source>The update feed gives no valid package length.</source>
        <translation>Le flux de mises à jour n’indique pas de taille de paquet valide.</translation>
    </message>
    <message>
        <source>The update package has no valid signature.</source>
        <translation>Le paquet de mise à jour n’a pas de signature valide.</translation>
    </message>
    <message>
        <source>Could not write %@: %@</source>
        <translation>Impossible d’écrire %@ : %@</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>La recherche de mises à jour a échoué : %@</translation>
    </message>
    <message>
        <source>The download failed: %@</source>
        <translation>Le téléchargement a échoué : %@</translation>
    </message>
    <message>
        <source>The download is incomplete: %@ of %@ bytes arrived. Nothing was installed.</source>
        <translation>Le téléchargement est incomplet : %@ octets reçus sur %@. Rien n’a été installé.</translation>
    </message>
    <message>
        <source>The downloaded package is not signed with this program&apos;s key. Nothing was installed.</source>
        <translation>Le paquet téléchargé n’est pas signé avec la clé de cette app. Rien n’a été installé.</translation>
    </message>
    <message>
        <source>Could not create the folder %@.</source>
        <translation>Impossible de créer le dossier %@.</translation>
    </message>
    <message>
        <source>Could not remove %@: %@</source>
        <translation>Impossible de supprimer %@ : %@</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour de logiciels</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Téléchargement de la mise à jour…</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is the newest version.</source>
        <translation>Tollvik Reminder %@ est la version la plus récente.</translation>
    </message>
    <message>
        <source>The update is installed. Restart Tollvik Reminder to use the new version.</source>
        <translation>La mise à jour est installée. Redémarrez Tollvik Reminder pour utiliser la nouvelle version.</translation>
    </message>
    <message>
        <source>The verified update was saved as %@ and opened with your software installer.</source>
        <translation>La mise à jour vérifiée a été enregistrée sous %@ et ouverte avec votre programme d’installation de logiciels.</translation>
    </message>
    <message>
        <source>The verified update was saved as %@. Open it to install it.</source>
        <translation>La mise à jour vérifiée a été enregistrée sous %@. Ouvrez-la pour l’installer.</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is available.</source>
        <translation>Tollvik Reminder %@ est disponible.</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service could not be reached.</source>
        <translation>Le service de tâches du bureau est injoignable.</translation>
    </message>
    <message>
        <source>Choose a default task list in your desktop&apos;s tasks app.</source>
        <translation>Choisissez une liste de tâches par défaut dans l’application de tâches du bureau.</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service stopped. Your reminders are kept and mirrored again once it is back.</source>
        <translation>Le service de tâches du bureau s’est arrêté. Vos rappels sont conservés et seront de nouveau reflétés dès son retour.</translation>
    </message>
    <message>
        <source>Needs Evolution Data Server, the desktop&apos;s task service, which is not installed.</source>
        <translation>Nécessite Evolution Data Server, le service de tâches du bureau, qui n’est pas installé.</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder</source>
        <translation>Ouvrir Tollvik Reminder</translation>
    </message>
    <message>
        <source>Start a timer: %@</source>
        <translation>Lancer un minuteur : %@</translation>
    </message>
    <message>
        <source>This desktop passes no drag from the tray bell. Pull down here, use the form above, or run “tollvik-reminder add 25m Tea” in a terminal.</source>
        <translation>Ce bureau ne transmet pas de glissement depuis la cloche de la zone de notification. Tirez vers le bas ici, utilisez le formulaire ci-dessus ou lancez « tollvik-reminder add 25m Tea » dans un terminal.</translation>
    </message>
    <message>
        <source>Open the panel</source>
        <translation>Ouvrir le panneau</translation>
    </message>
    <message>
        <source>Tollvik Reminder has no tray icon here</source>
        <translation>Tollvik Reminder n’a pas d’icône de notification ici</translation>
    </message>
    <message>
        <source>Desktop tasks need this program&apos;s task module, which is not installed.</source>
        <translation>Les tâches du bureau nécessitent le module de tâches de ce programme, qui n’est pas installé.</translation>
    </message>
    <message>
        <source>This program&apos;s task module could not be loaded: %@</source>
        <translation>Le module de tâches de ce programme n’a pas pu être chargé : %@</translation>
    </message>
    <message>
        <source>This desktop shows no tray icons, so the bell cannot appear. On GNOME, turn on the AppIndicator extension (package gnome-shell-extension-appindicator) in Extensions. Until then, start Tollvik Reminder again to open its window.</source>
        <translation>Ce bureau n’affiche aucune icône de zone de notification, la cloche ne peut donc pas apparaître. Sous GNOME, activez l’extension AppIndicator (paquet gnome-shell-extension-appindicator) dans Extensions. D’ici là, relancez Tollvik Reminder pour ouvrir sa fenêtre.</translation>
    </message>
    <message>
        <source>The update helper did not answer in time.</source>
        <translation>L’assistant de mise à jour n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The update helper could not be started: %@</source>
        <translation>Impossible de démarrer l’assistant de mise à jour : %@</translation>
    </message>
    <message>
        <source>The update helper gave an answer that could not be read.</source>
        <translation>L’assistant de mise à jour a donné une réponse illisible.</translation>
    </message>
    <message>
        <source>The update helper stopped without an answer.</source>
        <translation>L’assistant de mise à jour s’est arrêté sans répondre.</translation>
    </message>
    <message>
        <source>The server could not be reached.</source>
        <translation>Le serveur est injoignable.</translation>
    </message>
    <message>
        <source>The update helper could not read the request.</source>
        <translation>L’assistant de mise à jour n’a pas pu lire la demande.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is full.</source>
        <translation>Impossible d’enregistrer les modifications dans %@ : le disque est plein.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: your share of the disk (quota) is used up.</source>
        <translation>Impossible d’enregistrer les modifications dans %@ : votre part du disque (quota) est épuisée.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the file would be larger than allowed.</source>
        <translation>Impossible d’enregistrer les modifications dans %@ : le fichier dépasserait la taille autorisée.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: permission denied.</source>
        <translation>Impossible d’enregistrer les modifications dans %@ : permission refusée.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is read-only.</source>
        <translation>Impossible d’enregistrer les modifications dans %@ : le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk reported an error.</source>
        <translation>Impossible d’enregistrer les modifications dans %@ : le disque a signalé une erreur.</translation>
    </message>
    <message>
        <source>Changes are not saved: %@ could not be read when the program started and is left as it was.</source>
        <translation>Les modifications ne sont pas enregistrées : %@ n’a pas pu être lu au démarrage du programme et reste tel quel.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: %@</source>
        <translation>Impossible d’enregistrer les modifications dans %@ : %@</translation>
    </message>
    <message>
        <source>the running program answered in an unknown form (%@)</source>
        <translation>l’app en cours d’exécution a répondu sous une forme inconnue (%@)</translation>
    </message>
    <message>
        <source>Sound even in Do Not Disturb</source>
        <translation>Sonner même en mode Ne pas déranger</translation>
    </message>
    <message>
        <source>Ring until answered</source>
        <translation>Sonner jusqu’à une réponse</translation>
    </message>
    <message>
        <source>At a deadline the alarm repeats, growing louder, until you snooze or close the notification or open this panel. It stops by itself after 10 minutes.</source>
        <translation>À l’échéance, l’alarme se répète de plus en plus fort jusqu’à ce que vous la reportiez, fermiez la notification ou ouvriez ce panneau. Elle s’arrête d’elle-même après 10 minutes.</translation>
    </message>
    <message>
        <source>%@ reminders were due while you were away</source>
        <translation>%@ rappels sont arrivés à échéance pendant votre absence</translation>
    </message>
    <message>
        <source>and %@ more</source>
        <translation>et %@ de plus</translation>
    </message>
    <message>
        <source>%@ ago</source>
        <translation>il y a %@</translation>
    </message>
    <message>
        <source>Snooze all 5 min</source>
        <translation>Tout reporter de 5 min</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Missed while you were away</source>
        <translation>Manqué pendant votre absence</translation>
    </message>
    <message>
        <source>Open or close the panel</source>
        <translation>Ouvrir ou fermer le panneau</translation>
    </message>
    <message>
        <source>Start the last timer again</source>
        <translation>Relancer le dernier minuteur</translation>
    </message>
    <message>
        <source>%@ is not a key this keyboard has. Choose another shortcut.</source>
        <translation>%@ n’est pas une touche de ce clavier. Choisissez un autre raccourci.</translation>
    </message>
    <message>
        <source>Another program already uses %@. Choose another shortcut.</source>
        <translation>Un autre programme utilise déjà %@. Choisissez un autre raccourci.</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>CLAVIER</translation>
    </message>
    <message>
        <source>Click a shortcut and press the new keys. The shortcuts work in every program.</source>
        <translation>Cliquez sur un raccourci et appuyez sur les nouvelles touches. Les raccourcis fonctionnent dans tous les programmes.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Turn off: %@</source>
        <translation>Désactiver : %@</translation>
    </message>
    <message>
        <source>The desktop did not answer. The shortcut does not work.</source>
        <translation>Le bureau n’a pas répondu. Le raccourci ne fonctionne pas.</translation>
    </message>
    <message>
        <source>The desktop did not accept %@ as a shortcut.</source>
        <translation>Le bureau n’a pas accepté %@ comme raccourci.</translation>
    </message>
    <message>
        <source>This desktop offers no shortcuts that work in every program.</source>
        <translation>Ce bureau n’offre pas de raccourcis qui fonctionnent dans tous les programmes.</translation>
    </message>
    <message>
        <source>Every %@ h</source>
        <translation>Toutes les %@ h</translation>
    </message>
    <message>
        <source>Every %@ h, %@–%@</source>
        <translation>Toutes les %@ h, %@–%@</translation>
    </message>
    <message>
        <source>Daily %@</source>
        <translation>Chaque jour %@</translation>
    </message>
    <message>
        <source>Weekdays %@</source>
        <translation>En semaine %@</translation>
    </message>
    <message>
        <source>Weekly %@</source>
        <translation>Chaque semaine %@</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>Ne se répète pas</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Chaque jour de semaine</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Every few hours</source>
        <translation>Toutes les quelques heures</translation>
    </message>
    <message>
        <source>On chosen days</source>
        <translation>Les jours choisis</translation>
    </message>
    <message>
        <source>Hours between reminders</source>
        <translation>Heures entre les rappels</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Toutes les</translation>
    </message>
    <message>
        <source>h, from</source>
        <translation>h, de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 min</translation>
    </message>
    <message>
        <source>--every needs a rule: %@</source>
        <translation>--every demande une règle : %@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a recurrence: write %@</source>
        <translation>« %@ » n’est pas une répétition : écrivez %@</translation>
    </message>
    <message>
        <source>extend needs a name or id and a length, such as extend Tea 5m</source>
        <translation>extend demande un nom ou un id et une durée, par exemple extend Tea 5m</translation>
    </message>
    <message>
        <source>%@ needs the name or id of an entry</source>
        <translation>%@ demande le nom ou l’id d’une entrée</translation>
    </message>
    <message>
        <source>Paused · %@</source>
        <translation>En pause · %@</translation>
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
                      un rappel qui revient ; RULE vaut day, weekday, week,
                      mon,thu, 2h ou 2h,8:00-20:00
  pause NAME|ID       met en pause un minuteur ; il garde son temps
  resume NAME|ID      relance un minuteur en pause
  extend NAME|ID LENGTH
                      donne plus de temps à une entrée, par exemple extend Tea 5m</translation>
    </message>
    <message>
        <source>add, list, show, pause, resume or extend</source>
        <translation>add, list, show, pause, resume ou extend</translation>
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
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Delete this one or all of them?</source>
        <translation>Supprimer celui-ci seulement, ou tous ?</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>Celui-ci</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>P pauses or resumes a timer, + gives it 5 more minutes.</source>
        <translation>P met en pause ou relance un minuteur, + lui donne 5 minutes de plus.</translation>
    </message>
    <message>
        <source>The settings file %@ could not be opened (%@). The defaults are used, and nothing is saved until it can be opened.</source>
        <translation>Impossible d’ouvrir le fichier de réglages %@ (%@). Les valeurs par défaut sont utilisées, et rien n’est enregistré tant qu’il ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>The settings file %@ could not be read nor moved aside. The defaults are used, and nothing is saved.</source>
        <translation>Impossible de lire ou de mettre de côté le fichier de réglages %@. Les valeurs par défaut sont utilisées, et rien n’est enregistré.</translation>
    </message>
    <message>
        <source>Click to view reminders or set a timer</source>
        <translation>Cliquez pour voir les rappels ou régler un minuteur</translation>
    </message>
    <message>
        <source>Type a time and a title, such as &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>Écrivez une heure et un titre, par exemple « Thé dans 20 min » ou « demain à 9h Appeler maman »</translation>
    </message>
    <message>
        <source>No time found in &quot;%@&quot;: write, for example, &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>Aucune heure trouvée dans « %@ » : écrivez par exemple « Thé dans 20 min » ou « demain à 9h Appeler maman »</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a date</source>
        <translation>« %@ » n’est pas une date</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is more than a year away</source>
        <translation>« %@ » est à plus d’un an</translation>
    </message>
    <message>
        <source>&quot;%@&quot; gives the time a second time</source>
        <translation>« %@ » donne l’heure une seconde fois</translation>
    </message>
    <message>
        <source>&quot;%@&quot; has already passed</source>
        <translation>« %@ » est déjà passé</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>aujourd’hui %@</translation>
    </message>
    <message>
        <source>tomorrow %@</source>
        <translation>demain %@</translation>
    </message>
    <message>
        <source>%@ — %@, in %@</source>
        <translation>%@ — %@, dans %@</translation>
    </message>
    <message>
        <source>Tea in 20 min, tomorrow 9 Call Mum</source>
        <translation>Thé dans 20 min, demain à 9h Appeler maman</translation>
    </message>
    <message>
        <source>New entry in words</source>
        <translation>Nouvelle entrée en toutes lettres</translation>
    </message>
    <message>
        <source>add needs a time, such as: add 25m Tea, add Tea in 20 min, add tomorrow 9 Call Mum</source>
        <translation>add nécessite une heure, par exemple : add 25m Thé, add Thé dans 20 min, add demain à 9h Appeler maman</translation>
    </message>
    <message>
        <source>add also takes the time in words, before or after the title, in the interface language, the desktop&apos;s or English: add Tea in 20 min, add tomorrow 9 Call Mum, add Friday 14:00 Dentist</source>
        <translation>add comprend aussi l’heure écrite en mots, avant ou après le titre, dans la langue de l’interface, celle du bureau ou en anglais : add Thé dans 20 min, add demain à 9h Appeler maman, add vendredi 14:00 Dentiste</translation>
    </message>
</context>
</TS>
