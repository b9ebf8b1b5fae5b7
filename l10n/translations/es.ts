<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>L10n</name>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Reminder in 5 minutes</source>
        <translation>Recordatorio en 5 minutos</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read nor kept aside, so changes are not saved yet.</source>
        <translation>No se pudieron leer ni apartar tus recordatorios guardados, así que los cambios aún no se guardan.</translation>
    </message>
    <message>
        <source>%@ (was due %@)</source>
        <translation>%@ (vencía %@)</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>En %@</translation>
    </message>
    <message>
        <source>At %@</source>
        <translation>A las %@</translation>
    </message>
    <message>
        <source>The notification could not be shown: %@</source>
        <translation>No se pudo mostrar la notificación: %@</translation>
    </message>
    <message>
        <source>The notification could not be scheduled.</source>
        <translation>No se pudo programar la notificación.</translation>
    </message>
    <message>
        <source>MAINTENANCE</source>
        <translation>MANTENIMIENTO</translation>
    </message>
    <message>
        <source>Delete expired reminders</source>
        <translation>Eliminar recordatorios vencidos</translation>
    </message>
    <message>
        <source>Delete all…</source>
        <translation>Eliminar todo…</translation>
    </message>
    <message>
        <source>Reminder title</source>
        <translation>Título del recordatorio</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Save reminder</source>
        <translation>Guardar recordatorio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Nuevo recordatorio</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clara</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscura</translation>
    </message>
    <message>
        <source>Keyboard &amp; gestures</source>
        <translation>Teclado y gestos</translation>
    </message>
    <message>
        <source>Quick usage guide</source>
        <translation>Guía rápida</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Personalize your experience</source>
        <translation>Personaliza tu experiencia</translation>
    </message>
    <message>
        <source>Your time, beautifully organized</source>
        <translation>Tu tiempo, bien organizado</translation>
    </message>
    <message>
        <source>Back to reminders</source>
        <translation>Volver a los recordatorios</translation>
    </message>
    <message>
        <source>Delete all reminders?</source>
        <translation>¿Eliminar todos los recordatorios?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Quit Tollvik Reminder</source>
        <translation>Salir de Tollvik Reminder</translation>
    </message>
    <message>
        <source>Or pull down to create</source>
        <translation>O desliza hacia abajo para crear</translation>
    </message>
    <message>
        <source>Drag the tray bell to set a timer</source>
        <translation>Arrastra la campana de la bandeja para poner un temporizador</translation>
    </message>
    <message>
        <source>Press and drag down to choose a duration</source>
        <translation>Pulsa y arrastra hacia abajo para elegir una duración</translation>
    </message>
    <message>
        <source>Reminder saved</source>
        <translation>Recordatorio guardado</translation>
    </message>
    <message>
        <source>Optional title</source>
        <translation>Título opcional</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save title</source>
        <translation>Guardar título</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Vencido</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Notification 5 minutes before deadline</source>
        <translation>Aviso 5 minutos antes del vencimiento</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>ACTIVE REMINDERS</source>
        <translation>RECORDATORIOS ACTIVOS</translation>
    </message>
    <message>
        <source>QUICK START</source>
        <translation>INICIO RÁPIDO</translation>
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
        <translation>1 hora</translation>
    </message>
    <message>
        <source>YOUR REMINDERS</source>
        <translation>TUS RECORDATORIOS</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>Todo en marcha</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>Nada pendiente</translation>
    </message>
    <message>
        <source>Nothing scheduled yet</source>
        <translation>Aún no hay nada programado</translation>
    </message>
    <message>
        <source>Add a reminder to get started</source>
        <translation>Añade un recordatorio para empezar</translation>
    </message>
    <message>
        <source>LANGUAGE &amp; REGION</source>
        <translation>IDIOMA Y REGIÓN</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>Idioma de la app</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>The interface updates immediately. System default follows your desktop&apos;s language.</source>
        <translation>La interfaz se actualiza al instante. «Predeterminado del sistema» sigue el idioma de tu escritorio.</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>NOTIFICACIONES</translation>
    </message>
    <message>
        <source>Alert 5 minutes before deadline</source>
        <translation>Avisar 5 minutos antes del vencimiento</translation>
    </message>
    <message>
        <source>Your desktop will show a notification with a sound when a reminder is 5 minutes away. Allow notifications for Tollvik Reminder in your desktop&apos;s settings.</source>
        <translation>Tu escritorio mostrará una notificación con sonido cuando falten 5 minutos para un recordatorio. Permite las notificaciones de Tollvik Reminder en los ajustes de tu escritorio.</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENERAL</translation>
    </message>
    <message>
        <source>Show countdown in the tray</source>
        <translation>Mostrar la cuenta atrás en la bandeja</translation>
    </message>
    <message>
        <source>Drag sensitivity</source>
        <translation>Sensibilidad del arrastre</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fina</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Hold Alt while dragging to fine-tune the duration.</source>
        <translation>Mantén pulsada Alt mientras arrastras para ajustar la duración con precisión.</translation>
    </message>
    <message>
        <source>Sync with desktop tasks</source>
        <translation>Sincronizar con las tareas del escritorio</translation>
    </message>
    <message>
        <source>List for new reminders</source>
        <translation>Lista para nuevos recordatorios</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>ACTUALIZACIONES</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Checks the signed update feed for a newer version of Tollvik Reminder.</source>
        <translation>Consulta el canal de actualizaciones firmado en busca de una versión más reciente de Tollvik Reminder.</translation>
    </message>
    <message>
        <source>Updates need an update feed URL and a public signing key in the build configuration.</source>
        <translation>Las actualizaciones necesitan la URL de un canal de actualizaciones y una clave pública de firma en la configuración de compilación.</translation>
    </message>
    <message>
        <source>Updates are checked against signed releases and offered for secure installation.</source>
        <translation>Las actualizaciones se comprueban con versiones firmadas y se ofrecen para instalarlas de forma segura.</translation>
    </message>
    <message>
        <source>Updates are not configured yet. Add a secure update feed URL and the public signing key to the build configuration to enable them.</source>
        <translation>Las actualizaciones aún no están configuradas. Añade la URL segura de un canal de actualizaciones y la clave pública de firma a la configuración de compilación para activarlas.</translation>
    </message>
    <message>
        <source>Default list</source>
        <translation>Lista predeterminada</translation>
    </message>
    <message>
        <source>Drag to create</source>
        <translation>Arrastrar para crear</translation>
    </message>
    <message>
        <source>Drag the tray bell downward to choose a timer duration.</source>
        <translation>Arrastra hacia abajo la campana de la bandeja para elegir la duración de un temporizador.</translation>
    </message>
    <message>
        <source>Alt + drag</source>
        <translation>Alt + arrastrar</translation>
    </message>
    <message>
        <source>Choose a title, date and time from the main menu.</source>
        <translation>Elige un título, una fecha y una hora desde el menú principal.</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>Inicio rápido</translation>
    </message>
    <message>
        <source>Start a timer in 5, 15 or 60 minutes with one click.</source>
        <translation>Inicia un temporizador de 5, 15 o 60 minutos con un clic.</translation>
    </message>
    <message>
        <source>Return / Escape</source>
        <translation>Intro / Esc</translation>
    </message>
    <message>
        <source>Press Return to save a reminder title, or Escape to close the title prompt.</source>
        <translation>Pulsa Intro para guardar el título de un recordatorio, o Esc para cerrar la ventana del título.</translation>
    </message>
    <message>
        <source>In 5 minutes</source>
        <translation>En 5 minutos</translation>
    </message>
    <message>
        <source>In an hour</source>
        <translation>En una hora</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read. They were kept in %@.</source>
        <translation>No se pudieron leer tus recordatorios guardados. Se conservaron en %@.</translation>
    </message>
    <message>
        <source>The settings could not be read and the defaults are used. The old file was kept as %@.</source>
        <translation>No se pudieron leer los ajustes y se usan los valores predeterminados. El archivo anterior se conservó como %@.</translation>
    </message>
    <message>
        <source>Turn on notifications for Tollvik Reminder in your desktop&apos;s settings to receive alerts.</source>
        <translation>Activa las notificaciones de Tollvik Reminder en los ajustes de tu escritorio para recibir avisos.</translation>
    </message>
    <message>
        <source>Click to view reminders · Drag down to set a timer</source>
        <translation>Haz clic para ver los recordatorios · Arrastra hacia abajo para poner un temporizador</translation>
    </message>
    <message>
        <source>Your reminders could not be saved: one of them has a time out of range.</source>
        <translation>No se pudieron guardar tus recordatorios: uno de ellos tiene una hora fuera de rango.</translation>
    </message>
    <message>
        <source>This reminder could not be set: its time is out of range.</source>
        <translation>No se pudo crear este recordatorio: su hora está fuera de rango.</translation>
    </message>
    <message>
        <source>add needs a length, such as 25m, 90s, 1h30m or at 17:30</source>
        <translation>add necesita una duración, como 25m, 90s, 1h30m o at 17:30</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a length: write hours, minutes and seconds such as 25m, 90s or 1h30m</source>
        <translation>«%@» no es una duración: escribe horas, minutos y segundos, como 25m, 90s o 1h30m</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is no time at all: a timer runs at least one second</source>
        <translation>«%@» es una duración nula: un temporizador dura al menos un segundo</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is longer than a year</source>
        <translation>«%@» dura más de un año</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a time of day: write at 17:30 (hours 0 to 23, minutes 00 to 59)</source>
        <translation>«%@» no es una hora válida: escribe at 17:30 (horas de 0 a 23, minutos de 00 a 59)</translation>
    </message>
    <message>
        <source>there is no session bus to reach the program on</source>
        <translation>no hay ningún bus de sesión para comunicarse con la app</translation>
    </message>
    <message>
        <source>the program could not be started</source>
        <translation>no se pudo iniciar la app</translation>
    </message>
    <message>
        <source>the program quit as it started (is there a display?)</source>
        <translation>la app se cerró nada más iniciarse (¿hay una pantalla disponible?)</translation>
    </message>
    <message>
        <source>the program was started but did not appear on the session bus</source>
        <translation>la app se inició, pero no apareció en el bus de sesión</translation>
    </message>
    <message>
        <source>the running program did not answer: %@</source>
        <translation>la app en ejecución no respondió: %@</translation>
    </message>
    <message>
        <source>the title is longer than %@ characters</source>
        <translation>el título tiene más de %@ caracteres</translation>
    </message>
    <message>
        <source>Tollvik Reminder: countdown timers and reminders in the system tray.
Without a command it starts in the tray. The commands talk to the running program and start it when it is not running.

Commands:
  add LENGTH [TITLE]  add a timer; LENGTH is 25m, 90s, 1h30m or at 17:30
  list                list the entries with their countdowns
  show                open the panel</source>
        <translation>Tollvik Reminder: temporizadores de cuenta atrás y recordatorios en la bandeja del sistema.
Sin un comando, la app se inicia en la bandeja. Los comandos se comunican con la app en ejecución y la inician si no está abierta.

Comandos:
  add LENGTH [TITLE]  añade un temporizador; LENGTH es 25m, 90s, 1h30m o at 17:30
  list                muestra las entradas con su cuenta atrás
  show                abre el panel</translation>
    </message>
    <message>
        <source>%@ takes no arguments</source>
        <translation>%@ no admite argumentos</translation>
    </message>
    <message>
        <source>unknown command &quot;%@&quot;; see --help</source>
        <translation>comando desconocido «%@»; consulta --help</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder when you log in.</source>
        <translation>Abrir Tollvik Reminder al iniciar sesión.</translation>
    </message>
    <message>
        <source>The desktop did not accept opening at login: %@</source>
        <translation>El escritorio no aceptó abrir la app al iniciar sesión: %@</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to open at login.</source>
        <translation>El escritorio no respondió a la solicitud de abrir la app al iniciar sesión.</translation>
    </message>
    <message>
        <source>The desktop could not change opening at login.</source>
        <translation>El escritorio no pudo cambiar la apertura al iniciar sesión.</translation>
    </message>
    <message>
        <source>%@ is not a secure (https) address.</source>
        <translation>%@ no es una dirección segura (https).</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>El servidor envió más datos de lo esperado.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not secure (https).</source>
        <translation>El servidor redirigió a una dirección que no es segura (https).</translation>
    </message>
    <message>
        <source>The update feed is not readable.</source>
        <translation>No se puede leer el canal de actualizaciones.</translation>
    </message>
    <message>
        <source>The update feed names no valid version.</source>
        <translation>El canal de actualizaciones no indica ninguna versión válida.</translation>
    </message>
    <message>
        <source>The update feed offers no package for this kind of installation.</source>
        <translation>El canal de actualizaciones no ofrece ningún paquete para este tipo de instalación.</translation>
    </message>
    <message>
        <source>The update package is not offered over HTTPS.</source>
        <translation>El paquete de actualización no se ofrece por HTTPS.</translation>
    </message>
    <message>
        <source>The update feed gives no valid package length.</source>
        <translation>El canal de actualizaciones no indica un tamaño de paquete válido.</translation>
    </message>
    <message>
        <source>The update package has no valid signature.</source>
        <translation>El paquete de actualización no tiene una firma válida.</translation>
    </message>
    <message>
        <source>Could not write %@: %@</source>
        <translation>No se pudo escribir %@: %@</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>La búsqueda de actualizaciones falló: %@</translation>
    </message>
    <message>
        <source>The download failed: %@</source>
        <translation>La descarga falló: %@</translation>
    </message>
    <message>
        <source>The download is incomplete: %@ of %@ bytes arrived. Nothing was installed.</source>
        <translation>La descarga está incompleta: llegaron %@ de %@ bytes. No se instaló nada.</translation>
    </message>
    <message>
        <source>The downloaded package is not signed with this program&apos;s key. Nothing was installed.</source>
        <translation>El paquete descargado no está firmado con la clave de esta app. No se instaló nada.</translation>
    </message>
    <message>
        <source>Could not create the folder %@.</source>
        <translation>No se pudo crear la carpeta %@.</translation>
    </message>
    <message>
        <source>Could not remove %@: %@</source>
        <translation>No se pudo eliminar %@: %@</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Descargando la actualización…</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is the newest version.</source>
        <translation>Tollvik Reminder %@ es la versión más reciente.</translation>
    </message>
    <message>
        <source>The update is installed. Restart Tollvik Reminder to use the new version.</source>
        <translation>La actualización está instalada. Reinicia Tollvik Reminder para usar la nueva versión.</translation>
    </message>
    <message>
        <source>The verified update was saved as %@ and opened with your software installer.</source>
        <translation>La actualización verificada se guardó como %@ y se abrió con tu instalador de software.</translation>
    </message>
    <message>
        <source>The verified update was saved as %@. Open it to install it.</source>
        <translation>La actualización verificada se guardó como %@. Ábrela para instalarla.</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is available.</source>
        <translation>Tollvik Reminder %@ está disponible.</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service could not be reached.</source>
        <translation>No se pudo contactar con el servicio de tareas del escritorio.</translation>
    </message>
    <message>
        <source>Choose a default task list in your desktop&apos;s tasks app.</source>
        <translation>Elige una lista de tareas predeterminada en la aplicación de tareas del escritorio.</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service stopped. Your reminders are kept and mirrored again once it is back.</source>
        <translation>El servicio de tareas del escritorio se ha detenido. Tus recordatorios se conservan y se volverán a reflejar cuando vuelva.</translation>
    </message>
    <message>
        <source>Needs Evolution Data Server, the desktop&apos;s task service, which is not installed.</source>
        <translation>Necesita Evolution Data Server, el servicio de tareas del escritorio, que no está instalado.</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder</source>
        <translation>Abrir Tollvik Reminder</translation>
    </message>
    <message>
        <source>Start a timer: %@</source>
        <translation>Iniciar un temporizador: %@</translation>
    </message>
    <message>
        <source>This desktop passes no drag from the tray bell. Pull down here, use the form above, or run “tollvik-reminder add 25m Tea” in a terminal.</source>
        <translation>Este escritorio no transmite el arrastre desde la campana de la bandeja. Tira hacia abajo aquí, usa el formulario de arriba o ejecuta «tollvik-reminder add 25m Tea» en una terminal.</translation>
    </message>
    <message>
        <source>Open the panel</source>
        <translation>Abrir el panel</translation>
    </message>
    <message>
        <source>Tollvik Reminder has no tray icon here</source>
        <translation>Tollvik Reminder no tiene icono en la bandeja aquí</translation>
    </message>
    <message>
        <source>Desktop tasks need this program&apos;s task module, which is not installed.</source>
        <translation>Las tareas del escritorio necesitan el módulo de tareas de este programa, que no está instalado.</translation>
    </message>
    <message>
        <source>This program&apos;s task module could not be loaded: %@</source>
        <translation>No se pudo cargar el módulo de tareas de este programa: %@</translation>
    </message>
    <message>
        <source>This desktop shows no tray icons, so the bell cannot appear. On GNOME, turn on the AppIndicator extension (package gnome-shell-extension-appindicator) in Extensions. Until then, start Tollvik Reminder again to open its window.</source>
        <translation>Este escritorio no muestra iconos en la bandeja, así que la campana no puede aparecer. En GNOME, activa la extensión AppIndicator (paquete gnome-shell-extension-appindicator) en Extensiones. Mientras tanto, vuelve a iniciar Tollvik Reminder para abrir su ventana.</translation>
    </message>
    <message>
        <source>The update helper did not answer in time.</source>
        <translation>El asistente de actualización no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The update helper could not be started: %@</source>
        <translation>No se pudo iniciar el asistente de actualización: %@</translation>
    </message>
    <message>
        <source>The update helper gave an answer that could not be read.</source>
        <translation>El asistente de actualización dio una respuesta que no se pudo leer.</translation>
    </message>
    <message>
        <source>The update helper stopped without an answer.</source>
        <translation>El asistente de actualización se detuvo sin responder.</translation>
    </message>
    <message>
        <source>The server could not be reached.</source>
        <translation>No se pudo contactar con el servidor.</translation>
    </message>
    <message>
        <source>The update helper could not read the request.</source>
        <translation>El asistente de actualización no pudo leer la solicitud.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is full.</source>
        <translation>No se pudieron guardar los cambios en %@: el disco está lleno.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: your share of the disk (quota) is used up.</source>
        <translation>No se pudieron guardar los cambios en %@: se agotó tu parte del disco (cuota).</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the file would be larger than allowed.</source>
        <translation>No se pudieron guardar los cambios en %@: el archivo superaría el tamaño permitido.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: permission denied.</source>
        <translation>No se pudieron guardar los cambios en %@: permiso denegado.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is read-only.</source>
        <translation>No se pudieron guardar los cambios en %@: el disco es de solo lectura.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk reported an error.</source>
        <translation>No se pudieron guardar los cambios en %@: el disco informó de un error.</translation>
    </message>
    <message>
        <source>Changes are not saved: %@ could not be read when the program started and is left as it was.</source>
        <translation>Los cambios no se guardan: %@ no se pudo leer al iniciar el programa y se deja como estaba.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: %@</source>
        <translation>No se pudieron guardar los cambios en %@: %@</translation>
    </message>
    <message>
        <source>the running program answered in an unknown form (%@)</source>
        <translation>la app en ejecución respondió de una forma desconocida (%@)</translation>
    </message>
    <message>
        <source>Sound even in Do Not Disturb</source>
        <translation>Sonar incluso en No molestar</translation>
    </message>
    <message>
        <source>Ring until answered</source>
        <translation>Sonar hasta que se responda</translation>
    </message>
    <message>
        <source>At a deadline the alarm repeats, growing louder, until you snooze or close the notification or open this panel. It stops by itself after 10 minutes.</source>
        <translation>Al llegar la hora, la alarma se repite cada vez más fuerte hasta que la pospongas, cierres la notificación o abras este panel. Se detiene sola después de 10 minutos.</translation>
    </message>
    <message>
        <source>%@ reminders were due while you were away</source>
        <translation>%@ recordatorios vencieron mientras no estabas</translation>
    </message>
    <message>
        <source>and %@ more</source>
        <translation>y %@ más</translation>
    </message>
    <message>
        <source>%@ ago</source>
        <translation>hace %@</translation>
    </message>
    <message>
        <source>Snooze all 5 min</source>
        <translation>Posponer todos 5 min</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Missed while you were away</source>
        <translation>Perdido mientras no estabas</translation>
    </message>
    <message>
        <source>Open or close the panel</source>
        <translation>Abrir o cerrar el panel</translation>
    </message>
    <message>
        <source>Start the last timer again</source>
        <translation>Volver a iniciar el último temporizador</translation>
    </message>
    <message>
        <source>%@ is not a key this keyboard has. Choose another shortcut.</source>
        <translation>%@ no es una tecla de este teclado. Elige otro atajo.</translation>
    </message>
    <message>
        <source>Another program already uses %@. Choose another shortcut.</source>
        <translation>Otro programa ya usa %@. Elige otro atajo.</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>TECLADO</translation>
    </message>
    <message>
        <source>Click a shortcut and press the new keys. The shortcuts work in every program.</source>
        <translation>Haz clic en un atajo y pulsa las nuevas teclas. Los atajos funcionan en todos los programas.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Turn off: %@</source>
        <translation>Desactivar: %@</translation>
    </message>
    <message>
        <source>The desktop did not answer. The shortcut does not work.</source>
        <translation>El escritorio no respondió. El atajo no funciona.</translation>
    </message>
    <message>
        <source>The desktop did not accept %@ as a shortcut.</source>
        <translation>El escritorio no aceptó %@ como atajo.</translation>
    </message>
    <message>
        <source>This desktop offers no shortcuts that work in every program.</source>
        <translation>Este escritorio no ofrece atajos que funcionen en todos los programas.</translation>
    </message>
    <message>
        <source>Every %@ h</source>
        <translation>Cada %@ h</translation>
    </message>
    <message>
        <source>Every %@ h, %@–%@</source>
        <translation>Cada %@ h, %@–%@</translation>
    </message>
    <message>
        <source>Daily %@</source>
        <translation>Cada día %@</translation>
    </message>
    <message>
        <source>Weekdays %@</source>
        <translation>Días laborables %@</translation>
    </message>
    <message>
        <source>Weekly %@</source>
        <translation>Cada semana %@</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Se repite</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>No se repite</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Cada día</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Cada día laborable</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Every few hours</source>
        <translation>Cada pocas horas</translation>
    </message>
    <message>
        <source>On chosen days</source>
        <translation>Los días elegidos</translation>
    </message>
    <message>
        <source>Hours between reminders</source>
        <translation>Horas entre recordatorios</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source>h, from</source>
        <translation>h, desde</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 min</translation>
    </message>
    <message>
        <source>--every needs a rule: %@</source>
        <translation>--every necesita una regla: %@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a recurrence: write %@</source>
        <translation>«%@» no es una repetición: escribe %@</translation>
    </message>
    <message>
        <source>extend needs a name or id and a length, such as extend Tea 5m</source>
        <translation>extend necesita un nombre o id y una duración, p. ej. extend Tea 5m</translation>
    </message>
    <message>
        <source>%@ needs the name or id of an entry</source>
        <translation>%@ necesita el nombre o el id de una entrada</translation>
    </message>
    <message>
        <source>Paused · %@</source>
        <translation>En pausa · %@</translation>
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
                      un recordatorio que vuelve; RULE es day, weekday, week,
                      mon,thu, 2h o 2h,8:00-20:00
  pause NAME|ID       pausa un temporizador en marcha; conserva su tiempo
  resume NAME|ID      reanuda un temporizador en pausa
  extend NAME|ID LENGTH
                      da más tiempo a una entrada, p. ej. extend Tea 5m</translation>
    </message>
    <message>
        <source>add, list, show, pause, resume or extend</source>
        <translation>add, list, show, pause, resume o extend</translation>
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
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Delete this one or all of them?</source>
        <translation>¿Eliminar solo este o todos?</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>Solo este</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>P pauses or resumes a timer, + gives it 5 more minutes.</source>
        <translation>P pausa o reanuda un temporizador, + le da 5 minutos más.</translation>
    </message>
    <message>
        <source>The settings file %@ could not be opened (%@). The defaults are used, and nothing is saved until it can be opened.</source>
        <translation>No se pudo abrir el archivo de ajustes %@ (%@). Se usan los valores predeterminados y no se guardará nada hasta que se pueda abrir.</translation>
    </message>
    <message>
        <source>The settings file %@ could not be read nor moved aside. The defaults are used, and nothing is saved.</source>
        <translation>No se pudo leer ni apartar el archivo de ajustes %@. Se usan los valores predeterminados y no se guardará nada.</translation>
    </message>
    <message>
        <source>Click to view reminders or set a timer</source>
        <translation>Haz clic para ver los recordatorios o poner un temporizador</translation>
    </message>
    <message>
        <source>Type a time and a title, such as &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>Escribe una hora y un título, por ejemplo «Té en 20 min» o «mañana a las 9 Llamar a mamá»</translation>
    </message>
    <message>
        <source>No time found in &quot;%@&quot;: write, for example, &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>No se encontró ninguna hora en «%@»: escribe, por ejemplo, «Té en 20 min» o «mañana a las 9 Llamar a mamá»</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a date</source>
        <translation>«%@» no es una fecha</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is more than a year away</source>
        <translation>«%@» está a más de un año</translation>
    </message>
    <message>
        <source>&quot;%@&quot; gives the time a second time</source>
        <translation>«%@» indica la hora por segunda vez</translation>
    </message>
    <message>
        <source>&quot;%@&quot; has already passed</source>
        <translation>«%@» ya ha pasado</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>hoy %@</translation>
    </message>
    <message>
        <source>tomorrow %@</source>
        <translation>mañana %@</translation>
    </message>
    <message>
        <source>%@ — %@, in %@</source>
        <translation>%@ — %@, en %@</translation>
    </message>
    <message>
        <source>Tea in 20 min, tomorrow 9 Call Mum</source>
        <translation>Té en 20 min, mañana a las 9 Llamar a mamá</translation>
    </message>
    <message>
        <source>New entry in words</source>
        <translation>Nueva entrada en palabras</translation>
    </message>
    <message>
        <source>add needs a time, such as: add 25m Tea, add Tea in 20 min, add tomorrow 9 Call Mum</source>
        <translation>add necesita una hora, por ejemplo: add 25m Té, add Té en 20 min, add mañana a las 9 Llamar a mamá</translation>
    </message>
    <message>
        <source>add also takes the time in words, before or after the title, in the interface language, the desktop&apos;s or English: add Tea in 20 min, add tomorrow 9 Call Mum, add Friday 14:00 Dentist</source>
        <translation>add también entiende la hora escrita en palabras, antes o después del título, en el idioma de la interfaz, el del escritorio o en inglés: add Té en 20 min, add mañana a las 9 Llamar a mamá, add viernes 14:00 Dentista</translation>
    </message>
</context>
</TS>
