<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>L10n</name>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Reminder in 5 minutes</source>
        <translation>5 分钟后有提醒</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read nor kept aside, so changes are not saved yet.</source>
        <translation>无法读取已存储的提醒，也无法将其另行保留，因此更改暂不保存。</translation>
    </message>
    <message>
        <source>%@ (was due %@)</source>
        <translation>%@（原定于 %@）</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>%@后</translation>
    </message>
    <message>
        <source>At %@</source>
        <translation>于 %@</translation>
    </message>
    <message>
        <source>The notification could not be shown: %@</source>
        <translation>无法显示通知：%@</translation>
    </message>
    <message>
        <source>The notification could not be scheduled.</source>
        <translation>无法安排通知。</translation>
    </message>
    <message>
        <source>MAINTENANCE</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Delete expired reminders</source>
        <translation>删除已过期的提醒</translation>
    </message>
    <message>
        <source>Delete all…</source>
        <translation>全部删除…</translation>
    </message>
    <message>
        <source>Reminder title</source>
        <translation>提醒标题</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>截止时间</translation>
    </message>
    <message>
        <source>Save reminder</source>
        <translation>保存提醒</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>新建提醒</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Keyboard &amp; gestures</source>
        <translation>键盘与手势</translation>
    </message>
    <message>
        <source>Quick usage guide</source>
        <translation>快速使用指南</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Personalize your experience</source>
        <translation>打造专属体验</translation>
    </message>
    <message>
        <source>Your time, beautifully organized</source>
        <translation>让时间井井有条</translation>
    </message>
    <message>
        <source>Back to reminders</source>
        <translation>返回提醒</translation>
    </message>
    <message>
        <source>Delete all reminders?</source>
        <translation>删除所有提醒？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Quit Tollvik Reminder</source>
        <translation>退出 Tollvik Reminder</translation>
    </message>
    <message>
        <source>Or pull down to create</source>
        <translation>或向下拖动来创建</translation>
    </message>
    <message>
        <source>Drag the tray bell to set a timer</source>
        <translation>拖动托盘中的铃铛来设置计时器</translation>
    </message>
    <message>
        <source>Press and drag down to choose a duration</source>
        <translation>按住并向下拖动以选择时长</translation>
    </message>
    <message>
        <source>Reminder saved</source>
        <translation>提醒已保存</translation>
    </message>
    <message>
        <source>Optional title</source>
        <translation>标题（可选）</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save title</source>
        <translation>保存标题</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Notification 5 minutes before deadline</source>
        <translation>截止前 5 分钟通知</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>ACTIVE REMINDERS</source>
        <translation>进行中的提醒</translation>
    </message>
    <message>
        <source>QUICK START</source>
        <translation>快速开始</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>YOUR REMINDERS</source>
        <translation>你的提醒</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>一切顺利</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>暂无待办</translation>
    </message>
    <message>
        <source>Nothing scheduled yet</source>
        <translation>尚无安排</translation>
    </message>
    <message>
        <source>Add a reminder to get started</source>
        <translation>添加一个提醒来开始吧</translation>
    </message>
    <message>
        <source>LANGUAGE &amp; REGION</source>
        <translation>语言与地区</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>应用语言</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>The interface updates immediately. System default follows your desktop&apos;s language.</source>
        <translation>界面会立即更新。“跟随系统”使用桌面的语言。</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Alert 5 minutes before deadline</source>
        <translation>截止前 5 分钟提醒</translation>
    </message>
    <message>
        <source>Your desktop will show a notification with a sound when a reminder is 5 minutes away. Allow notifications for Tollvik Reminder in your desktop&apos;s settings.</source>
        <translation>距离提醒还有 5 分钟时，桌面会显示一条带提示音的通知。请在桌面设置中允许 Tollvik Reminder 发送通知。</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Show countdown in the tray</source>
        <translation>在托盘中显示倒计时</translation>
    </message>
    <message>
        <source>Drag sensitivity</source>
        <translation>拖动灵敏度</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>精细</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Hold Alt while dragging to fine-tune the duration.</source>
        <translation>拖动时按住 Alt 键可微调时长。</translation>
    </message>
    <message>
        <source>Sync with desktop tasks</source>
        <translation>与桌面任务同步</translation>
    </message>
    <message>
        <source>List for new reminders</source>
        <translation>新提醒所在列表</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>登录时打开</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Checks the signed update feed for a newer version of Tollvik Reminder.</source>
        <translation>从已签名的更新源检查 Tollvik Reminder 的新版本。</translation>
    </message>
    <message>
        <source>Updates need an update feed URL and a public signing key in the build configuration.</source>
        <translation>更新需要在构建配置中提供更新源 URL 和签名公钥。</translation>
    </message>
    <message>
        <source>Updates are checked against signed releases and offered for secure installation.</source>
        <translation>更新会与已签名的发布版本核对，并提供安全安装。</translation>
    </message>
    <message>
        <source>Updates are not configured yet. Add a secure update feed URL and the public signing key to the build configuration to enable them.</source>
        <translation>尚未配置更新。请在构建配置中添加安全的更新源 URL 和签名公钥以启用更新。</translation>
    </message>
    <message>
        <source>Default list</source>
        <translation>默认列表</translation>
    </message>
    <message>
        <source>Drag to create</source>
        <translation>拖动创建</translation>
    </message>
    <message>
        <source>Drag the tray bell downward to choose a timer duration.</source>
        <translation>向下拖动托盘中的铃铛，选择计时时长。</translation>
    </message>
    <message>
        <source>Alt + drag</source>
        <translation>Alt + 拖动</translation>
    </message>
    <message>
        <source>Choose a title, date and time from the main menu.</source>
        <translation>在主菜单中选择标题、日期和时间。</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>快速开始</translation>
    </message>
    <message>
        <source>Start a timer in 5, 15 or 60 minutes with one click.</source>
        <translation>一键启动 5、15 或 60 分钟的计时器。</translation>
    </message>
    <message>
        <source>Return / Escape</source>
        <translation>回车 / Esc</translation>
    </message>
    <message>
        <source>Press Return to save a reminder title, or Escape to close the title prompt.</source>
        <translation>按回车键保存提醒标题，按 Esc 键关闭标题输入框。</translation>
    </message>
    <message>
        <source>In 5 minutes</source>
        <translation>5 分钟后</translation>
    </message>
    <message>
        <source>In an hour</source>
        <translation>1 小时后</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read. They were kept in %@.</source>
        <translation>无法读取已存储的提醒。它们已保留在 %@ 中。</translation>
    </message>
    <message>
        <source>The settings could not be read and the defaults are used. The old file was kept as %@.</source>
        <translation>无法读取设置，已改用默认值。旧文件已保留为 %@。</translation>
    </message>
    <message>
        <source>Turn on notifications for Tollvik Reminder in your desktop&apos;s settings to receive alerts.</source>
        <translation>请在桌面设置中为 Tollvik Reminder 开启通知，以便接收提醒。</translation>
    </message>
    <message>
        <source>Click to view reminders · Drag down to set a timer</source>
        <translation>点按查看提醒 · 向下拖动设置计时器</translation>
    </message>
    <message>
        <source>Your reminders could not be saved: one of them has a time out of range.</source>
        <translation>无法保存提醒：其中一个提醒的时间超出范围。</translation>
    </message>
    <message>
        <source>This reminder could not be set: its time is out of range.</source>
        <translation>无法设置此提醒：时间超出范围。</translation>
    </message>
    <message>
        <source>add needs a length, such as 25m, 90s, 1h30m or at 17:30</source>
        <translation>add 需要一个时长，例如 25m、90s、1h30m 或 at 17:30</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a length: write hours, minutes and seconds such as 25m, 90s or 1h30m</source>
        <translation>“%@”不是有效的时长：请用小时、分钟和秒表示，例如 25m、90s 或 1h30m</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is no time at all: a timer runs at least one second</source>
        <translation>“%@”的时长为零：计时器至少要运行一秒</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is longer than a year</source>
        <translation>“%@”超过了一年</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a time of day: write at 17:30 (hours 0 to 23, minutes 00 to 59)</source>
        <translation>“%@”不是有效的时间：请写成 at 17:30（小时为 0 到 23，分钟为 00 到 59）</translation>
    </message>
    <message>
        <source>there is no session bus to reach the program on</source>
        <translation>没有可用于连接应用的会话总线</translation>
    </message>
    <message>
        <source>the program could not be started</source>
        <translation>无法启动应用</translation>
    </message>
    <message>
        <source>the program quit as it started (is there a display?)</source>
        <translation>应用刚启动就退出了（是否有可用的显示环境？）</translation>
    </message>
    <message>
        <source>the program was started but did not appear on the session bus</source>
        <translation>应用已启动，但未出现在会话总线上</translation>
    </message>
    <message>
        <source>the running program did not answer: %@</source>
        <translation>正在运行的应用没有响应：%@</translation>
    </message>
    <message>
        <source>the title is longer than %@ characters</source>
        <translation>标题超过了 %@ 个字符</translation>
    </message>
    <message>
        <source>Tollvik Reminder: countdown timers and reminders in the system tray.
Without a command it starts in the tray. The commands talk to the running program and start it when it is not running.

Commands:
  add LENGTH [TITLE]  add a timer; LENGTH is 25m, 90s, 1h30m or at 17:30
  list                list the entries with their countdowns
  show                open the panel</source>
        <translation>Tollvik Reminder：系统托盘中的倒计时器与提醒。
不带命令运行时，它会在托盘中启动。这些命令会与正在运行的应用通信；应用未运行时会先启动它。

命令：
  add LENGTH [TITLE]  添加计时器；LENGTH 可以是 25m、90s、1h30m 或 at 17:30
  list                列出各条目及其倒计时
  show                打开面板</translation>
    </message>
    <message>
        <source>%@ takes no arguments</source>
        <translation>%@ 不接受任何参数</translation>
    </message>
    <message>
        <source>unknown command &quot;%@&quot;; see --help</source>
        <translation>未知命令“%@”；请参阅 --help</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder when you log in.</source>
        <translation>登录时打开 Tollvik Reminder。</translation>
    </message>
    <message>
        <source>The desktop did not accept opening at login: %@</source>
        <translation>桌面未接受登录时打开的请求：%@</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to open at login.</source>
        <translation>桌面未响应登录时打开的请求。</translation>
    </message>
    <message>
        <source>The desktop could not change opening at login.</source>
        <translation>桌面无法更改登录时打开的设置。</translation>
    </message>
    <message>
        <source>%@ is not a secure (https) address.</source>
        <translation>%@ 不是安全的（https）地址。</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>服务器发送的数据超出预期。</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not secure (https).</source>
        <translation>服务器重定向到了不安全的（非 https）地址。</translation>
    </message>
    <message>
        <source>The update feed is not readable.</source>
        <translation>无法读取更新源。</translation>
    </message>
    <message>
        <source>The update feed names no valid version.</source>
        <translation>更新源未给出有效的版本。</translation>
    </message>
    <message>
        <source>The update feed offers no package for this kind of installation.</source>
        <translation>更新源未提供适用于此安装类型的软件包。</translation>
    </message>
    <message>
        <source>The update package is not offered over HTTPS.</source>
        <translation>更新包未通过 HTTPS 提供。</translation>
    </message>
    <message>
        <source>The update feed gives no valid package length.</source>
        <translation>更新源未给出有效的软件包大小。</translation>
    </message>
    <message>
        <source>The update package has no valid signature.</source>
        <translation>更新包没有有效的签名。</translation>
    </message>
    <message>
        <source>Could not write %@: %@</source>
        <translation>无法写入 %@：%@</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>检查更新失败：%@</translation>
    </message>
    <message>
        <source>The download failed: %@</source>
        <translation>下载失败：%@</translation>
    </message>
    <message>
        <source>The download is incomplete: %@ of %@ bytes arrived. Nothing was installed.</source>
        <translation>下载不完整：只收到了 %@ 字节（共 %@ 字节）。未安装任何内容。</translation>
    </message>
    <message>
        <source>The downloaded package is not signed with this program&apos;s key. Nothing was installed.</source>
        <translation>下载的软件包未使用本应用的密钥签名。未安装任何内容。</translation>
    </message>
    <message>
        <source>Could not create the folder %@.</source>
        <translation>无法创建文件夹 %@。</translation>
    </message>
    <message>
        <source>Could not remove %@: %@</source>
        <translation>无法删除 %@：%@</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>发行说明</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>正在下载更新…</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is the newest version.</source>
        <translation>Tollvik Reminder %@ 已是最新版本。</translation>
    </message>
    <message>
        <source>The update is installed. Restart Tollvik Reminder to use the new version.</source>
        <translation>更新已安装。请重新启动 Tollvik Reminder 以使用新版本。</translation>
    </message>
    <message>
        <source>The verified update was saved as %@ and opened with your software installer.</source>
        <translation>已验证的更新已保存为 %@，并已在软件安装程序中打开。</translation>
    </message>
    <message>
        <source>The verified update was saved as %@. Open it to install it.</source>
        <translation>已验证的更新已保存为 %@。请打开它进行安装。</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is available.</source>
        <translation>Tollvik Reminder %@ 现已推出。</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service could not be reached.</source>
        <translation>无法连接桌面的任务服务。</translation>
    </message>
    <message>
        <source>Choose a default task list in your desktop&apos;s tasks app.</source>
        <translation>请在桌面的任务应用中选择一个默认任务列表。</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service stopped. Your reminders are kept and mirrored again once it is back.</source>
        <translation>桌面的任务服务已停止。您的提醒会被保留，并在服务恢复后再次同步。</translation>
    </message>
    <message>
        <source>Needs Evolution Data Server, the desktop&apos;s task service, which is not installed.</source>
        <translation>需要桌面的任务服务 Evolution Data Server，但它尚未安装。</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder</source>
        <translation>打开 Tollvik Reminder</translation>
    </message>
    <message>
        <source>Start a timer: %@</source>
        <translation>开始计时：%@</translation>
    </message>
    <message>
        <source>This desktop passes no drag from the tray bell. Pull down here, use the form above, or run “tollvik-reminder add 25m Tea” in a terminal.</source>
        <translation>此桌面不会传递从托盘铃铛开始的拖动。请在此处向下拉，使用上方的表单，或在终端中运行“tollvik-reminder add 25m Tea”。</translation>
    </message>
    <message>
        <source>Open the panel</source>
        <translation>打开面板</translation>
    </message>
    <message>
        <source>Tollvik Reminder has no tray icon here</source>
        <translation>Tollvik Reminder 在此没有托盘图标</translation>
    </message>
    <message>
        <source>Desktop tasks need this program&apos;s task module, which is not installed.</source>
        <translation>桌面任务需要本程序的任务模块，但它尚未安装。</translation>
    </message>
    <message>
        <source>This program&apos;s task module could not be loaded: %@</source>
        <translation>无法加载本程序的任务模块：%@</translation>
    </message>
    <message>
        <source>This desktop shows no tray icons, so the bell cannot appear. On GNOME, turn on the AppIndicator extension (package gnome-shell-extension-appindicator) in Extensions. Until then, start Tollvik Reminder again to open its window.</source>
        <translation>此桌面不显示托盘图标，因此铃铛无法出现。在 GNOME 中，请在“扩展”中开启 AppIndicator 扩展（软件包 gnome-shell-extension-appindicator）。在此之前，再次启动 Tollvik Reminder 即可打开其窗口。</translation>
    </message>
    <message>
        <source>The update helper did not answer in time.</source>
        <translation>更新助手未及时响应。</translation>
    </message>
    <message>
        <source>The update helper could not be started: %@</source>
        <translation>无法启动更新助手：%@</translation>
    </message>
    <message>
        <source>The update helper gave an answer that could not be read.</source>
        <translation>更新助手给出的回答无法读取。</translation>
    </message>
    <message>
        <source>The update helper stopped without an answer.</source>
        <translation>更新助手未作回答就停止了。</translation>
    </message>
    <message>
        <source>The server could not be reached.</source>
        <translation>无法连接服务器。</translation>
    </message>
    <message>
        <source>The update helper could not read the request.</source>
        <translation>更新助手无法读取请求。</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is full.</source>
        <translation>无法将更改保存到 %@：磁盘已满。</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: your share of the disk (quota) is used up.</source>
        <translation>无法将更改保存到 %@：你的磁盘配额已用完。</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the file would be larger than allowed.</source>
        <translation>无法将更改保存到 %@：文件将超过允许的大小。</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: permission denied.</source>
        <translation>无法将更改保存到 %@：权限被拒绝。</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is read-only.</source>
        <translation>无法将更改保存到 %@：磁盘为只读。</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk reported an error.</source>
        <translation>无法将更改保存到 %@：磁盘报告了错误。</translation>
    </message>
    <message>
        <source>Changes are not saved: %@ could not be read when the program started and is left as it was.</source>
        <translation>更改未保存：程序启动时无法读取 %@，该文件保持原样。</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: %@</source>
        <translation>无法将更改保存到 %@：%@</translation>
    </message>
    <message>
        <source>the running program answered in an unknown form (%@)</source>
        <translation>正在运行的应用以未知格式作出响应（%@）</translation>
    </message>
    <message>
        <source>Sound even in Do Not Disturb</source>
        <translation>勿扰模式下也响铃</translation>
    </message>
    <message>
        <source>Ring until answered</source>
        <translation>响铃直到响应</translation>
    </message>
    <message>
        <source>At a deadline the alarm repeats, growing louder, until you snooze or close the notification or open this panel. It stops by itself after 10 minutes.</source>
        <translation>到期时闹铃会重复响起并逐渐变响，直到你推迟或关闭通知，或打开此面板。10 分钟后会自动停止。</translation>
    </message>
    <message>
        <source>%@ reminders were due while you were away</source>
        <translation>你离开期间有 %@ 个提醒到期</translation>
    </message>
    <message>
        <source>and %@ more</source>
        <translation>以及另外 %@ 个</translation>
    </message>
    <message>
        <source>%@ ago</source>
        <translation>%@前</translation>
    </message>
    <message>
        <source>Snooze all 5 min</source>
        <translation>全部推迟 5 分钟</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Missed while you were away</source>
        <translation>你离开期间错过</translation>
    </message>
    <message>
        <source>Open or close the panel</source>
        <translation>打开或关闭面板</translation>
    </message>
    <message>
        <source>Start the last timer again</source>
        <translation>再次启动上一个计时器</translation>
    </message>
    <message>
        <source>%@ is not a key this keyboard has. Choose another shortcut.</source>
        <translation>此键盘没有 %@ 键。请选择其他快捷键。</translation>
    </message>
    <message>
        <source>Another program already uses %@. Choose another shortcut.</source>
        <translation>另一个程序已在使用 %@。请选择其他快捷键。</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Click a shortcut and press the new keys. The shortcuts work in every program.</source>
        <translation>点击快捷键，然后按下新的按键。快捷键在所有程序中都有效。</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Turn off: %@</source>
        <translation>关闭：%@</translation>
    </message>
    <message>
        <source>The desktop did not answer. The shortcut does not work.</source>
        <translation>桌面没有响应。快捷键无法使用。</translation>
    </message>
    <message>
        <source>The desktop did not accept %@ as a shortcut.</source>
        <translation>桌面不接受 %@ 作为快捷键。</translation>
    </message>
    <message>
        <source>This desktop offers no shortcuts that work in every program.</source>
        <translation>此桌面不提供在所有程序中都有效的快捷键。</translation>
    </message>
    <message>
        <source>Every %@ h</source>
        <translation>每 %@ 小时</translation>
    </message>
    <message>
        <source>Every %@ h, %@–%@</source>
        <translation>每 %@ 小时，%@–%@</translation>
    </message>
    <message>
        <source>Daily %@</source>
        <translation>每天 %@</translation>
    </message>
    <message>
        <source>Weekdays %@</source>
        <translation>工作日 %@</translation>
    </message>
    <message>
        <source>Weekly %@</source>
        <translation>每周 %@</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>不重复</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>每个工作日</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Every few hours</source>
        <translation>每隔几小时</translation>
    </message>
    <message>
        <source>On chosen days</source>
        <translation>在选定的日子</translation>
    </message>
    <message>
        <source>Hours between reminders</source>
        <translation>提醒间隔小时数</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>每</translation>
    </message>
    <message>
        <source>h, from</source>
        <translation>小时，从</translation>
    </message>
    <message>
        <source>to</source>
        <translation>到</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 分钟</translation>
    </message>
    <message>
        <source>--every needs a rule: %@</source>
        <translation>--every 需要一个规则：%@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a recurrence: write %@</source>
        <translation>“%@”不是重复规则：请写 %@</translation>
    </message>
    <message>
        <source>extend needs a name or id and a length, such as extend Tea 5m</source>
        <translation>extend 需要名称或 ID 以及时长，例如 extend Tea 5m</translation>
    </message>
    <message>
        <source>%@ needs the name or id of an entry</source>
        <translation>%@ 需要条目的名称或 ID</translation>
    </message>
    <message>
        <source>Paused · %@</source>
        <translation>已暂停 · %@</translation>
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
                      会再次出现的提醒；RULE 为 day、weekday、week、
                      mon,thu、2h 或 2h,8:00-20:00
  pause NAME|ID       暂停正在运行的计时器；剩余时间保留
  resume NAME|ID      继续运行已暂停的计时器
  extend NAME|ID LENGTH
                      给条目增加时间，例如 extend Tea 5m</translation>
    </message>
    <message>
        <source>add, list, show, pause, resume or extend</source>
        <translation>add、list、show、pause、resume 或 extend</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 分钟</translation>
    </message>
    <message>
        <source>+15 min</source>
        <translation>+15 分钟</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Delete this one or all of them?</source>
        <translation>只删除这一次，还是全部删除？</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>只删这一次</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>P pauses or resumes a timer, + gives it 5 more minutes.</source>
        <translation>按 P 暂停或继续计时器，按 + 增加 5 分钟。</translation>
    </message>
    <message>
        <source>The settings file %@ could not be opened (%@). The defaults are used, and nothing is saved until it can be opened.</source>
        <translation>无法打开设置文件 %@（%@）。已改用默认值，在能打开该文件之前不会保存任何内容。</translation>
    </message>
    <message>
        <source>The settings file %@ could not be read nor moved aside. The defaults are used, and nothing is saved.</source>
        <translation>无法读取设置文件 %@，也无法将其移到一旁。已改用默认值，不会保存任何内容。</translation>
    </message>
    <message>
        <source>Click to view reminders or set a timer</source>
        <translation>点按查看提醒或设置计时器</translation>
    </message>
    <message>
        <source>Type a time and a title, such as &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>请输入时间和标题，例如“20分钟后喝茶”或“明天9点给妈妈打电话”</translation>
    </message>
    <message>
        <source>No time found in &quot;%@&quot;: write, for example, &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>在“%@”中找不到时间：请写成例如“20分钟后喝茶”或“明天9点给妈妈打电话”</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a date</source>
        <translation>“%@”不是日期</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is more than a year away</source>
        <translation>“%@”在一年以后</translation>
    </message>
    <message>
        <source>&quot;%@&quot; gives the time a second time</source>
        <translation>“%@”再次给出了时间</translation>
    </message>
    <message>
        <source>&quot;%@&quot; has already passed</source>
        <translation>“%@”已经过去了</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>今天 %@</translation>
    </message>
    <message>
        <source>tomorrow %@</source>
        <translation>明天 %@</translation>
    </message>
    <message>
        <source>%@ — %@, in %@</source>
        <translation>%@ — %@，%@后</translation>
    </message>
    <message>
        <source>Tea in 20 min, tomorrow 9 Call Mum</source>
        <translation>20分钟后喝茶，明天9点给妈妈打电话</translation>
    </message>
    <message>
        <source>New entry in words</source>
        <translation>用文字新建条目</translation>
    </message>
    <message>
        <source>add needs a time, such as: add 25m Tea, add Tea in 20 min, add tomorrow 9 Call Mum</source>
        <translation>add 需要一个时间，例如：add 25m 喝茶、add 20分钟后喝茶、add 明天9点给妈妈打电话</translation>
    </message>
    <message>
        <source>add also takes the time in words, before or after the title, in the interface language, the desktop&apos;s or English: add Tea in 20 min, add tomorrow 9 Call Mum, add Friday 14:00 Dentist</source>
        <translation>add 也能理解用文字写的时间，写在标题之前或之后均可，可用界面语言、桌面语言或英语：add 20分钟后喝茶、add 明天9点给妈妈打电话、add 周五14:00看牙医</translation>
    </message>
</context>
</TS>
