<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>L10n</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Reminder in 5 minutes</source>
        <translation>Lembrete em 5 minutos</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read nor kept aside, so changes are not saved yet.</source>
        <translation>Não foi possível ler nem guardar à parte os lembretes salvos, por isso as alterações ainda não são salvas.</translation>
    </message>
    <message>
        <source>%@ (was due %@)</source>
        <translation>%@ (vencia %@)</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>Em %@</translation>
    </message>
    <message>
        <source>At %@</source>
        <translation>Às %@</translation>
    </message>
    <message>
        <source>The notification could not be shown: %@</source>
        <translation>Não foi possível mostrar a notificação: %@</translation>
    </message>
    <message>
        <source>The notification could not be scheduled.</source>
        <translation>Não foi possível agendar a notificação.</translation>
    </message>
    <message>
        <source>MAINTENANCE</source>
        <translation>MANUTENÇÃO</translation>
    </message>
    <message>
        <source>Delete expired reminders</source>
        <translation>Apagar lembretes vencidos</translation>
    </message>
    <message>
        <source>Delete all…</source>
        <translation>Apagar tudo…</translation>
    </message>
    <message>
        <source>Reminder title</source>
        <translation>Título do lembrete</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Prazo</translation>
    </message>
    <message>
        <source>Save reminder</source>
        <translation>Salvar lembrete</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Novo lembrete</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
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
        <translation>Escura</translation>
    </message>
    <message>
        <source>Keyboard &amp; gestures</source>
        <translation>Teclado e gestos</translation>
    </message>
    <message>
        <source>Quick usage guide</source>
        <translation>Guia rápido</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Personalize your experience</source>
        <translation>Personalize sua experiência</translation>
    </message>
    <message>
        <source>Your time, beautifully organized</source>
        <translation>Seu tempo, bem organizado</translation>
    </message>
    <message>
        <source>Back to reminders</source>
        <translation>Voltar aos lembretes</translation>
    </message>
    <message>
        <source>Delete all reminders?</source>
        <translation>Apagar todos os lembretes?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Quit Tollvik Reminder</source>
        <translation>Sair do Tollvik Reminder</translation>
    </message>
    <message>
        <source>Or pull down to create</source>
        <translation>Ou puxe para baixo para criar</translation>
    </message>
    <message>
        <source>Drag the tray bell to set a timer</source>
        <translation>Arraste o sino da bandeja para definir um timer</translation>
    </message>
    <message>
        <source>Press and drag down to choose a duration</source>
        <translation>Pressione e arraste para baixo para escolher a duração</translation>
    </message>
    <message>
        <source>Reminder saved</source>
        <translation>Lembrete salvo</translation>
    </message>
    <message>
        <source>Optional title</source>
        <translation>Título opcional</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save title</source>
        <translation>Salvar título</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Notification 5 minutes before deadline</source>
        <translation>Notificação 5 minutos antes do prazo</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>ACTIVE REMINDERS</source>
        <translation>LEMBRETES ATIVOS</translation>
    </message>
    <message>
        <source>QUICK START</source>
        <translation>INÍCIO RÁPIDO</translation>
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
        <translation>SEUS LEMBRETES</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>Tudo em dia</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>Nada pendente</translation>
    </message>
    <message>
        <source>Nothing scheduled yet</source>
        <translation>Nada agendado ainda</translation>
    </message>
    <message>
        <source>Add a reminder to get started</source>
        <translation>Adicione um lembrete para começar</translation>
    </message>
    <message>
        <source>LANGUAGE &amp; REGION</source>
        <translation>IDIOMA E REGIÃO</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>Idioma do app</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>The interface updates immediately. System default follows your desktop&apos;s language.</source>
        <translation>A interface muda na hora. “Padrão do sistema” segue o idioma da sua área de trabalho.</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>NOTIFICAÇÕES</translation>
    </message>
    <message>
        <source>Alert 5 minutes before deadline</source>
        <translation>Alertar 5 minutos antes do prazo</translation>
    </message>
    <message>
        <source>Your desktop will show a notification with a sound when a reminder is 5 minutes away. Allow notifications for Tollvik Reminder in your desktop&apos;s settings.</source>
        <translation>Sua área de trabalho mostrará uma notificação com som quando faltarem 5 minutos para um lembrete. Permita as notificações do Tollvik Reminder nos ajustes da sua área de trabalho.</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GERAL</translation>
    </message>
    <message>
        <source>Show countdown in the tray</source>
        <translation>Mostrar contagem regressiva na bandeja</translation>
    </message>
    <message>
        <source>Drag sensitivity</source>
        <translation>Sensibilidade do arraste</translation>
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
        <translation>Mantenha Alt pressionada ao arrastar para ajustar a duração com precisão.</translation>
    </message>
    <message>
        <source>Sync with desktop tasks</source>
        <translation>Sincronizar com as tarefas da área de trabalho</translation>
    </message>
    <message>
        <source>List for new reminders</source>
        <translation>Lista para novos lembretes</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>ATUALIZAÇÕES</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar atualizações…</translation>
    </message>
    <message>
        <source>Checks the signed update feed for a newer version of Tollvik Reminder.</source>
        <translation>Consulta o feed de atualizações assinado em busca de uma versão mais recente do Tollvik Reminder.</translation>
    </message>
    <message>
        <source>Updates need an update feed URL and a public signing key in the build configuration.</source>
        <translation>As atualizações precisam da URL de um feed de atualizações e de uma chave pública de assinatura na configuração de compilação.</translation>
    </message>
    <message>
        <source>Updates are checked against signed releases and offered for secure installation.</source>
        <translation>As atualizações são verificadas com versões assinadas e oferecidas para instalação segura.</translation>
    </message>
    <message>
        <source>Updates are not configured yet. Add a secure update feed URL and the public signing key to the build configuration to enable them.</source>
        <translation>As atualizações ainda não estão configuradas. Adicione a URL segura de um feed de atualizações e a chave pública de assinatura à configuração de compilação para ativá-las.</translation>
    </message>
    <message>
        <source>Default list</source>
        <translation>Lista padrão</translation>
    </message>
    <message>
        <source>Drag to create</source>
        <translation>Arraste para criar</translation>
    </message>
    <message>
        <source>Drag the tray bell downward to choose a timer duration.</source>
        <translation>Arraste o sino da bandeja para baixo para escolher a duração de um timer.</translation>
    </message>
    <message>
        <source>Alt + drag</source>
        <translation>Alt + arrastar</translation>
    </message>
    <message>
        <source>Choose a title, date and time from the main menu.</source>
        <translation>Escolha um título, uma data e um horário no menu principal.</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>Início rápido</translation>
    </message>
    <message>
        <source>Start a timer in 5, 15 or 60 minutes with one click.</source>
        <translation>Inicie um timer de 5, 15 ou 60 minutos com um clique.</translation>
    </message>
    <message>
        <source>Return / Escape</source>
        <translation>Return / Esc</translation>
    </message>
    <message>
        <source>Press Return to save a reminder title, or Escape to close the title prompt.</source>
        <translation>Pressione Return para salvar o título de um lembrete, ou Esc para fechar a janela do título.</translation>
    </message>
    <message>
        <source>In 5 minutes</source>
        <translation>Em 5 minutos</translation>
    </message>
    <message>
        <source>In an hour</source>
        <translation>Em uma hora</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read. They were kept in %@.</source>
        <translation>Não foi possível ler os lembretes salvos. Eles foram guardados em %@.</translation>
    </message>
    <message>
        <source>The settings could not be read and the defaults are used. The old file was kept as %@.</source>
        <translation>Não foi possível ler os ajustes; os valores padrão estão em uso. O arquivo antigo foi guardado como %@.</translation>
    </message>
    <message>
        <source>Turn on notifications for Tollvik Reminder in your desktop&apos;s settings to receive alerts.</source>
        <translation>Ative as notificações do Tollvik Reminder nos ajustes da sua área de trabalho para receber alertas.</translation>
    </message>
    <message>
        <source>Click to view reminders · Drag down to set a timer</source>
        <translation>Clique para ver os lembretes · Arraste para baixo para definir um timer</translation>
    </message>
    <message>
        <source>Your reminders could not be saved: one of them has a time out of range.</source>
        <translation>Não foi possível salvar os lembretes: um deles tem um horário fora do intervalo.</translation>
    </message>
    <message>
        <source>This reminder could not be set: its time is out of range.</source>
        <translation>Não foi possível criar este lembrete: o horário está fora do intervalo.</translation>
    </message>
    <message>
        <source>add needs a length, such as 25m, 90s, 1h30m or at 17:30</source>
        <translation>add precisa de uma duração, como 25m, 90s, 1h30m ou at 17:30</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a length: write hours, minutes and seconds such as 25m, 90s or 1h30m</source>
        <translation>“%@” não é uma duração: escreva horas, minutos e segundos, como 25m, 90s ou 1h30m</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is no time at all: a timer runs at least one second</source>
        <translation>“%@” é uma duração nula: um timer dura pelo menos um segundo</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is longer than a year</source>
        <translation>“%@” ultrapassa um ano</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a time of day: write at 17:30 (hours 0 to 23, minutes 00 to 59)</source>
        <translation>“%@” não é um horário válido: escreva at 17:30 (horas de 0 a 23, minutos de 00 a 59)</translation>
    </message>
    <message>
        <source>there is no session bus to reach the program on</source>
        <translation>não há barramento de sessão para acessar o app</translation>
    </message>
    <message>
        <source>the program could not be started</source>
        <translation>não foi possível iniciar o app</translation>
    </message>
    <message>
        <source>the program quit as it started (is there a display?)</source>
        <translation>o app fechou assim que iniciou (há uma tela disponível?)</translation>
    </message>
    <message>
        <source>the program was started but did not appear on the session bus</source>
        <translation>o app foi iniciado, mas não apareceu no barramento de sessão</translation>
    </message>
    <message>
        <source>the running program did not answer: %@</source>
        <translation>o app em execução não respondeu: %@</translation>
    </message>
    <message>
        <source>the title is longer than %@ characters</source>
        <translation>o título tem mais de %@ caracteres</translation>
    </message>
    <message>
        <source>Tollvik Reminder: countdown timers and reminders in the system tray.
Without a command it starts in the tray. The commands talk to the running program and start it when it is not running.

Commands:
  add LENGTH [TITLE]  add a timer; LENGTH is 25m, 90s, 1h30m or at 17:30
  list                list the entries with their countdowns
  show                open the panel</source>
        <translation>Tollvik Reminder: timers de contagem regressiva e lembretes na bandeja do sistema.
Sem um comando, o app inicia na bandeja. Os comandos se comunicam com o app em execução e o iniciam se ele não estiver aberto.

Comandos:
  add LENGTH [TITLE]  adiciona um timer; LENGTH é 25m, 90s, 1h30m ou at 17:30
  list                lista as entradas com suas contagens regressivas
  show                abre o painel</translation>
    </message>
    <message>
        <source>%@ takes no arguments</source>
        <translation>%@ não aceita argumentos</translation>
    </message>
    <message>
        <source>unknown command &quot;%@&quot;; see --help</source>
        <translation>comando desconhecido “%@”; consulte --help</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder when you log in.</source>
        <translation>Abrir o Tollvik Reminder ao iniciar sessão.</translation>
    </message>
    <message>
        <source>The desktop did not accept opening at login: %@</source>
        <translation>A área de trabalho não aceitou abrir o app ao iniciar sessão: %@</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to open at login.</source>
        <translation>A área de trabalho não respondeu ao pedido para abrir o app ao iniciar sessão.</translation>
    </message>
    <message>
        <source>The desktop could not change opening at login.</source>
        <translation>A área de trabalho não conseguiu alterar a abertura ao iniciar sessão.</translation>
    </message>
    <message>
        <source>%@ is not a secure (https) address.</source>
        <translation>%@ não é um endereço seguro (https).</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>O servidor enviou mais dados do que o esperado.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not secure (https).</source>
        <translation>O servidor redirecionou para um endereço que não é seguro (https).</translation>
    </message>
    <message>
        <source>The update feed is not readable.</source>
        <translation>Não é possível ler o feed de atualizações.</translation>
    </message>
    <message>
        <source>The update feed names no valid version.</source>
        <translation>O feed de atualizações não indica nenhuma versão válida.</translation>
    </message>
    <message>
        <source>The update feed offers no package for this kind of installation.</source>
        <translation>O feed de atualizações não oferece nenhum pacote para este tipo de instalação.</translation>
    </message>
    <message>
        <source>The update package is not offered over HTTPS.</source>
        <translation>O pacote de atualização não é oferecido via HTTPS.</translation>
    </message>
    <message>
        <source>The update feed gives no valid package length.</source>
        <translation>O feed de atualizações não informa um tamanho de pacote válido.</translation>
    </message>
    <message>
        <source>The update package has no valid signature.</source>
        <translation>O pacote de atualização não tem uma assinatura válida.</translation>
    </message>
    <message>
        <source>Could not write %@: %@</source>
        <translation>Não foi possível gravar %@: %@</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>A busca por atualizações falhou: %@</translation>
    </message>
    <message>
        <source>The download failed: %@</source>
        <translation>O download falhou: %@</translation>
    </message>
    <message>
        <source>The download is incomplete: %@ of %@ bytes arrived. Nothing was installed.</source>
        <translation>O download está incompleto: chegaram %@ de %@ bytes. Nada foi instalado.</translation>
    </message>
    <message>
        <source>The downloaded package is not signed with this program&apos;s key. Nothing was installed.</source>
        <translation>O pacote baixado não está assinado com a chave deste app. Nada foi instalado.</translation>
    </message>
    <message>
        <source>Could not create the folder %@.</source>
        <translation>Não foi possível criar a pasta %@.</translation>
    </message>
    <message>
        <source>Could not remove %@: %@</source>
        <translation>Não foi possível remover %@: %@</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Pular esta versão</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Atualização de Software</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notas da versão</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Baixando a atualização…</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando atualizações…</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is the newest version.</source>
        <translation>O Tollvik Reminder %@ é a versão mais recente.</translation>
    </message>
    <message>
        <source>The update is installed. Restart Tollvik Reminder to use the new version.</source>
        <translation>A atualização foi instalada. Reinicie o Tollvik Reminder para usar a nova versão.</translation>
    </message>
    <message>
        <source>The verified update was saved as %@ and opened with your software installer.</source>
        <translation>A atualização verificada foi salva como %@ e aberta no seu instalador de software.</translation>
    </message>
    <message>
        <source>The verified update was saved as %@. Open it to install it.</source>
        <translation>A atualização verificada foi salva como %@. Abra-a para instalá-la.</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is available.</source>
        <translation>O Tollvik Reminder %@ está disponível.</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service could not be reached.</source>
        <translation>Não foi possível contactar o serviço de tarefas da área de trabalho.</translation>
    </message>
    <message>
        <source>Choose a default task list in your desktop&apos;s tasks app.</source>
        <translation>Escolha uma lista de tarefas predefinida na aplicação de tarefas da área de trabalho.</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service stopped. Your reminders are kept and mirrored again once it is back.</source>
        <translation>O serviço de tarefas da área de trabalho parou. Os seus lembretes foram mantidos e voltam a ser espelhados quando ele regressar.</translation>
    </message>
    <message>
        <source>Needs Evolution Data Server, the desktop&apos;s task service, which is not installed.</source>
        <translation>Requer o Evolution Data Server, o serviço de tarefas da área de trabalho, que não está instalado.</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder</source>
        <translation>Abrir o Tollvik Reminder</translation>
    </message>
    <message>
        <source>Start a timer: %@</source>
        <translation>Iniciar um temporizador: %@</translation>
    </message>
    <message>
        <source>This desktop passes no drag from the tray bell. Pull down here, use the form above, or run “tollvik-reminder add 25m Tea” in a terminal.</source>
        <translation>Esta área de trabalho não repassa o arraste a partir do sino da bandeja. Puxe para baixo aqui, use o formulário acima ou execute “tollvik-reminder add 25m Tea” num terminal.</translation>
    </message>
    <message>
        <source>Open the panel</source>
        <translation>Abrir o painel</translation>
    </message>
    <message>
        <source>Tollvik Reminder has no tray icon here</source>
        <translation>O Tollvik Reminder não tem ícone na bandeja aqui</translation>
    </message>
    <message>
        <source>Desktop tasks need this program&apos;s task module, which is not installed.</source>
        <translation>As tarefas da área de trabalho precisam do módulo de tarefas deste programa, que não está instalado.</translation>
    </message>
    <message>
        <source>This program&apos;s task module could not be loaded: %@</source>
        <translation>Não foi possível carregar o módulo de tarefas deste programa: %@</translation>
    </message>
    <message>
        <source>This desktop shows no tray icons, so the bell cannot appear. On GNOME, turn on the AppIndicator extension (package gnome-shell-extension-appindicator) in Extensions. Until then, start Tollvik Reminder again to open its window.</source>
        <translation>Esta área de trabalho não mostra ícones na bandeja, por isso o sino não pode aparecer. No GNOME, ative a extensão AppIndicator (pacote gnome-shell-extension-appindicator) em Extensões. Até lá, inicie o Tollvik Reminder novamente para abrir a sua janela.</translation>
    </message>
    <message>
        <source>The update helper did not answer in time.</source>
        <translation>O assistente de atualização não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The update helper could not be started: %@</source>
        <translation>Não foi possível iniciar o assistente de atualização: %@</translation>
    </message>
    <message>
        <source>The update helper gave an answer that could not be read.</source>
        <translation>O assistente de atualização deu uma resposta que não pôde ser lida.</translation>
    </message>
    <message>
        <source>The update helper stopped without an answer.</source>
        <translation>O assistente de atualização parou sem responder.</translation>
    </message>
    <message>
        <source>The server could not be reached.</source>
        <translation>Não foi possível contactar o servidor.</translation>
    </message>
    <message>
        <source>The update helper could not read the request.</source>
        <translation>O assistente de atualização não conseguiu ler o pedido.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is full.</source>
        <translation>Não foi possível salvar as alterações em %@: o disco está cheio.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: your share of the disk (quota) is used up.</source>
        <translation>Não foi possível salvar as alterações em %@: sua parte do disco (cota) se esgotou.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the file would be larger than allowed.</source>
        <translation>Não foi possível salvar as alterações em %@: o arquivo ficaria maior que o permitido.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: permission denied.</source>
        <translation>Não foi possível salvar as alterações em %@: permissão negada.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is read-only.</source>
        <translation>Não foi possível salvar as alterações em %@: o disco é somente leitura.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk reported an error.</source>
        <translation>Não foi possível salvar as alterações em %@: o disco informou um erro.</translation>
    </message>
    <message>
        <source>Changes are not saved: %@ could not be read when the program started and is left as it was.</source>
        <translation>As alterações não são salvas: não foi possível ler %@ quando o programa iniciou, e ele fica como estava.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: %@</source>
        <translation>Não foi possível salvar as alterações em %@: %@</translation>
    </message>
    <message>
        <source>the running program answered in an unknown form (%@)</source>
        <translation>o app em execução respondeu de uma forma desconhecida (%@)</translation>
    </message>
    <message>
        <source>Sound even in Do Not Disturb</source>
        <translation>Tocar mesmo em Não perturbe</translation>
    </message>
    <message>
        <source>Ring until answered</source>
        <translation>Tocar até ser atendido</translation>
    </message>
    <message>
        <source>At a deadline the alarm repeats, growing louder, until you snooze or close the notification or open this panel. It stops by itself after 10 minutes.</source>
        <translation>No prazo, o alarme repete-se cada vez mais alto até adiar ou fechar a notificação ou abrir este painel. Para sozinho após 10 minutos.</translation>
    </message>
    <message>
        <source>%@ reminders were due while you were away</source>
        <translation>%@ lembretes venceram enquanto você estava ausente</translation>
    </message>
    <message>
        <source>and %@ more</source>
        <translation>e mais %@</translation>
    </message>
    <message>
        <source>%@ ago</source>
        <translation>há %@</translation>
    </message>
    <message>
        <source>Snooze all 5 min</source>
        <translation>Adiar todos 5 min</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Missed while you were away</source>
        <translation>Perdido enquanto você estava ausente</translation>
    </message>
    <message>
        <source>Open or close the panel</source>
        <translation>Abrir ou fechar o painel</translation>
    </message>
    <message>
        <source>Start the last timer again</source>
        <translation>Iniciar de novo o último timer</translation>
    </message>
    <message>
        <source>%@ is not a key this keyboard has. Choose another shortcut.</source>
        <translation>%@ não é uma tecla deste teclado. Escolha outro atalho.</translation>
    </message>
    <message>
        <source>Another program already uses %@. Choose another shortcut.</source>
        <translation>Outro programa já usa %@. Escolha outro atalho.</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>TECLADO</translation>
    </message>
    <message>
        <source>Click a shortcut and press the new keys. The shortcuts work in every program.</source>
        <translation>Clique em um atalho e pressione as novas teclas. Os atalhos funcionam em todos os programas.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Turn off: %@</source>
        <translation>Desativar: %@</translation>
    </message>
    <message>
        <source>The desktop did not answer. The shortcut does not work.</source>
        <translation>A área de trabalho não respondeu. O atalho não funciona.</translation>
    </message>
    <message>
        <source>The desktop did not accept %@ as a shortcut.</source>
        <translation>A área de trabalho não aceitou %@ como atalho.</translation>
    </message>
    <message>
        <source>This desktop offers no shortcuts that work in every program.</source>
        <translation>Esta área de trabalho não oferece atalhos que funcionem em todos os programas.</translation>
    </message>
    <message>
        <source>Every %@ h</source>
        <translation>A cada %@ h</translation>
    </message>
    <message>
        <source>Every %@ h, %@–%@</source>
        <translation>A cada %@ h, %@–%@</translation>
    </message>
    <message>
        <source>Daily %@</source>
        <translation>Diariamente %@</translation>
    </message>
    <message>
        <source>Weekdays %@</source>
        <translation>Dias úteis %@</translation>
    </message>
    <message>
        <source>Weekly %@</source>
        <translation>Semanalmente %@</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repete</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>Não se repete</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Todos os dias úteis</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Todas as semanas</translation>
    </message>
    <message>
        <source>Every few hours</source>
        <translation>A cada poucas horas</translation>
    </message>
    <message>
        <source>On chosen days</source>
        <translation>Nos dias escolhidos</translation>
    </message>
    <message>
        <source>Hours between reminders</source>
        <translation>Horas entre lembretes</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>A cada</translation>
    </message>
    <message>
        <source>h, from</source>
        <translation>h, de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 min</translation>
    </message>
    <message>
        <source>--every needs a rule: %@</source>
        <translation>--every precisa de uma regra: %@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a recurrence: write %@</source>
        <translation>&quot;%@&quot; não é uma repetição: escreva %@</translation>
    </message>
    <message>
        <source>extend needs a name or id and a length, such as extend Tea 5m</source>
        <translation>extend precisa de um nome ou id e de uma duração, por exemplo extend Tea 5m</translation>
    </message>
    <message>
        <source>%@ needs the name or id of an entry</source>
        <translation>%@ precisa do nome ou do id de uma entrada</translation>
    </message>
    <message>
        <source>Paused · %@</source>
        <translation>Em pausa · %@</translation>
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
                      um lembrete que volta; RULE é day, weekday, week,
                      mon,thu, 2h ou 2h,8:00-20:00
  pause NAME|ID       pausa um temporizador em curso; ele mantém o seu tempo
  resume NAME|ID      retoma um temporizador em pausa
  extend NAME|ID LENGTH
                      dá mais tempo a uma entrada, por exemplo extend Tea 5m</translation>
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
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Delete this one or all of them?</source>
        <translation>Eliminar só este ou todos?</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>Só este</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>P pauses or resumes a timer, + gives it 5 more minutes.</source>
        <translation>P pausa ou retoma um temporizador, + dá-lhe mais 5 minutos.</translation>
    </message>
    <message>
        <source>The settings file %@ could not be opened (%@). The defaults are used, and nothing is saved until it can be opened.</source>
        <translation>Não foi possível abrir o arquivo de ajustes %@ (%@). Os valores padrão estão em uso, e nada é salvo até que ele possa ser aberto.</translation>
    </message>
    <message>
        <source>The settings file %@ could not be read nor moved aside. The defaults are used, and nothing is saved.</source>
        <translation>Não foi possível ler nem pôr de lado o arquivo de ajustes %@. Os valores padrão estão em uso, e nada é salvo.</translation>
    </message>
    <message>
        <source>Click to view reminders or set a timer</source>
        <translation>Clique para ver os lembretes ou definir um timer</translation>
    </message>
    <message>
        <source>Type a time and a title, such as &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>Escreva uma hora e um título, por exemplo “Chá em 20 min” ou “amanhã às 9 Ligar para a mãe”</translation>
    </message>
    <message>
        <source>No time found in &quot;%@&quot;: write, for example, &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>Nenhuma hora encontrada em “%@”: escreva, por exemplo, “Chá em 20 min” ou “amanhã às 9 Ligar para a mãe”</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a date</source>
        <translation>“%@” não é uma data</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is more than a year away</source>
        <translation>“%@” fica a mais de um ano</translation>
    </message>
    <message>
        <source>&quot;%@&quot; gives the time a second time</source>
        <translation>“%@” indica a hora pela segunda vez</translation>
    </message>
    <message>
        <source>&quot;%@&quot; has already passed</source>
        <translation>“%@” já passou</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>hoje %@</translation>
    </message>
    <message>
        <source>tomorrow %@</source>
        <translation>amanhã %@</translation>
    </message>
    <message>
        <source>%@ — %@, in %@</source>
        <translation>%@ — %@, em %@</translation>
    </message>
    <message>
        <source>Tea in 20 min, tomorrow 9 Call Mum</source>
        <translation>Chá em 20 min, amanhã às 9 Ligar para a mãe</translation>
    </message>
    <message>
        <source>New entry in words</source>
        <translation>Nova entrada por extenso</translation>
    </message>
    <message>
        <source>add needs a time, such as: add 25m Tea, add Tea in 20 min, add tomorrow 9 Call Mum</source>
        <translation>add precisa de uma hora, por exemplo: add 25m Chá, add Chá em 20 min, add amanhã às 9 Ligar para a mãe</translation>
    </message>
    <message>
        <source>add also takes the time in words, before or after the title, in the interface language, the desktop&apos;s or English: add Tea in 20 min, add tomorrow 9 Call Mum, add Friday 14:00 Dentist</source>
        <translation>add também entende a hora escrita por extenso, antes ou depois do título, no idioma da interface, no do ambiente de trabalho ou em inglês: add Chá em 20 min, add amanhã às 9 Ligar para a mãe, add sexta-feira 14:00 Dentista</translation>
    </message>
</context>
</TS>
