<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>L10n</name>
    <message>
        <source>Timer</source>
        <translation>مؤقت</translation>
    </message>
    <message>
        <source>Reminder in 5 minutes</source>
        <translation>تذكير بعد ٥ دقائق</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>تذكير</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read nor kept aside, so changes are not saved yet.</source>
        <translation>تعذّرت قراءة التذكيرات المحفوظة أو الاحتفاظ بنسخة منها، لذا لن تُحفظ التغييرات بعد.</translation>
    </message>
    <message>
        <source>%@ (was due %@)</source>
        <translation>%@ (كان موعده %@)</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>بعد %@</translation>
    </message>
    <message>
        <source>At %@</source>
        <translation>في %@</translation>
    </message>
    <message>
        <source>The notification could not be shown: %@</source>
        <translation>تعذّر عرض الإشعار: %@</translation>
    </message>
    <message>
        <source>The notification could not be scheduled.</source>
        <translation>تعذّرت جدولة الإشعار.</translation>
    </message>
    <message>
        <source>MAINTENANCE</source>
        <translation>الصيانة</translation>
    </message>
    <message>
        <source>Delete expired reminders</source>
        <translation>حذف التذكيرات المنتهية</translation>
    </message>
    <message>
        <source>Delete all…</source>
        <translation>حذف الكل…</translation>
    </message>
    <message>
        <source>Reminder title</source>
        <translation>عنوان التذكير</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>الموعد</translation>
    </message>
    <message>
        <source>Save reminder</source>
        <translation>حفظ التذكير</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>تذكير جديد</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Keyboard &amp; gestures</source>
        <translation>لوحة المفاتيح والإيماءات</translation>
    </message>
    <message>
        <source>Quick usage guide</source>
        <translation>دليل الاستخدام السريع</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Personalize your experience</source>
        <translation>خصّص تجربتك</translation>
    </message>
    <message>
        <source>Your time, beautifully organized</source>
        <translation>وقتك، منظّم بأناقة</translation>
    </message>
    <message>
        <source>Back to reminders</source>
        <translation>العودة إلى التذكيرات</translation>
    </message>
    <message>
        <source>Delete all reminders?</source>
        <translation>هل تريد حذف كل التذكيرات؟</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Quit Tollvik Reminder</source>
        <translation>إنهاء Tollvik Reminder</translation>
    </message>
    <message>
        <source>Or pull down to create</source>
        <translation>أو اسحب للأسفل للإنشاء</translation>
    </message>
    <message>
        <source>Drag the tray bell to set a timer</source>
        <translation>اسحب جرس علبة النظام لضبط مؤقت</translation>
    </message>
    <message>
        <source>Press and drag down to choose a duration</source>
        <translation>اضغط واسحب للأسفل لاختيار المدة</translation>
    </message>
    <message>
        <source>Reminder saved</source>
        <translation>تم حفظ التذكير</translation>
    </message>
    <message>
        <source>Optional title</source>
        <translation>عنوان اختياري</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Save title</source>
        <translation>حفظ العنوان</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>منتهٍ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Notification 5 minutes before deadline</source>
        <translation>إشعار قبل الموعد بـ ٥ دقائق</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>ACTIVE REMINDERS</source>
        <translation>التذكيرات النشطة</translation>
    </message>
    <message>
        <source>QUICK START</source>
        <translation>بدء سريع</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>٥ دقائق</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>١٥ دقيقة</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>ساعة</translation>
    </message>
    <message>
        <source>YOUR REMINDERS</source>
        <translation>تذكيراتك</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>كل شيء في موعده</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>لا شيء معلّق</translation>
    </message>
    <message>
        <source>Nothing scheduled yet</source>
        <translation>لا شيء مجدول بعد</translation>
    </message>
    <message>
        <source>Add a reminder to get started</source>
        <translation>أضف تذكيرًا للبدء</translation>
    </message>
    <message>
        <source>LANGUAGE &amp; REGION</source>
        <translation>اللغة والمنطقة</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>لغة التطبيق</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>The interface updates immediately. System default follows your desktop&apos;s language.</source>
        <translation>تتغير الواجهة فورًا. يتّبع خيار «لغة النظام» لغة سطح المكتب.</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Alert 5 minutes before deadline</source>
        <translation>تنبيه قبل الموعد بـ ٥ دقائق</translation>
    </message>
    <message>
        <source>Your desktop will show a notification with a sound when a reminder is 5 minutes away. Allow notifications for Tollvik Reminder in your desktop&apos;s settings.</source>
        <translation>سيعرض سطح المكتب إشعارًا مع صوت قبل موعد التذكير بـ ٥ دقائق. اسمح بإشعارات Tollvik Reminder في إعدادات سطح المكتب.</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Show countdown in the tray</source>
        <translation>إظهار العد التنازلي في علبة النظام</translation>
    </message>
    <message>
        <source>Drag sensitivity</source>
        <translation>حساسية السحب</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادية</translation>
    </message>
    <message>
        <source>High</source>
        <translation>عالية</translation>
    </message>
    <message>
        <source>Hold Alt while dragging to fine-tune the duration.</source>
        <translation>اضغط مع الاستمرار على Alt أثناء السحب لضبط المدة بدقة.</translation>
    </message>
    <message>
        <source>Sync with desktop tasks</source>
        <translation>المزامنة مع مهام سطح المكتب</translation>
    </message>
    <message>
        <source>List for new reminders</source>
        <translation>قائمة التذكيرات الجديدة</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>الفتح عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>البحث عن تحديثات…</translation>
    </message>
    <message>
        <source>Checks the signed update feed for a newer version of Tollvik Reminder.</source>
        <translation>يبحث في موجز التحديثات الموقّع عن إصدار أحدث من Tollvik Reminder.</translation>
    </message>
    <message>
        <source>Updates need an update feed URL and a public signing key in the build configuration.</source>
        <translation>تحتاج التحديثات إلى عنوان URL لموجز التحديثات ومفتاح توقيع عام في إعدادات البناء.</translation>
    </message>
    <message>
        <source>Updates are checked against signed releases and offered for secure installation.</source>
        <translation>تُطابَق التحديثات مع الإصدارات الموقّعة وتُعرض للتثبيت الآمن.</translation>
    </message>
    <message>
        <source>Updates are not configured yet. Add a secure update feed URL and the public signing key to the build configuration to enable them.</source>
        <translation>لم تُعدّ التحديثات بعد. أضف عنوان URL آمنًا لموجز التحديثات ومفتاح التوقيع العام إلى إعدادات البناء لتفعيلها.</translation>
    </message>
    <message>
        <source>Default list</source>
        <translation>القائمة الافتراضية</translation>
    </message>
    <message>
        <source>Drag to create</source>
        <translation>اسحب للإنشاء</translation>
    </message>
    <message>
        <source>Drag the tray bell downward to choose a timer duration.</source>
        <translation>اسحب جرس علبة النظام للأسفل لاختيار مدة المؤقت.</translation>
    </message>
    <message>
        <source>Alt + drag</source>
        <translation>‏Alt + سحب</translation>
    </message>
    <message>
        <source>Choose a title, date and time from the main menu.</source>
        <translation>اختر العنوان والتاريخ والوقت من القائمة الرئيسية.</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>بدء سريع</translation>
    </message>
    <message>
        <source>Start a timer in 5, 15 or 60 minutes with one click.</source>
        <translation>شغّل مؤقتًا لمدة ٥ أو ١٥ أو ٦٠ دقيقة بنقرة واحدة.</translation>
    </message>
    <message>
        <source>Return / Escape</source>
        <translation>الإدخال / الخروج</translation>
    </message>
    <message>
        <source>Press Return to save a reminder title, or Escape to close the title prompt.</source>
        <translation>اضغط مفتاح الإدخال (Return) لحفظ عنوان التذكير، أو مفتاح الخروج (Escape) لإغلاق نافذة العنوان.</translation>
    </message>
    <message>
        <source>In 5 minutes</source>
        <translation>بعد ٥ دقائق</translation>
    </message>
    <message>
        <source>In an hour</source>
        <translation>بعد ساعة</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>غدًا</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read. They were kept in %@.</source>
        <translation>تعذّرت قراءة التذكيرات المحفوظة. تم الاحتفاظ بها في %@.</translation>
    </message>
    <message>
        <source>The settings could not be read and the defaults are used. The old file was kept as %@.</source>
        <translation>تعذّرت قراءة الإعدادات، لذا تُستخدم القيم الافتراضية. تم الاحتفاظ بالملف القديم باسم %@.</translation>
    </message>
    <message>
        <source>Turn on notifications for Tollvik Reminder in your desktop&apos;s settings to receive alerts.</source>
        <translation>فعّل إشعارات Tollvik Reminder في إعدادات سطح المكتب لتصلك التنبيهات.</translation>
    </message>
    <message>
        <source>Click to view reminders · Drag down to set a timer</source>
        <translation>انقر لعرض التذكيرات · اسحب للأسفل لضبط مؤقت</translation>
    </message>
    <message>
        <source>Your reminders could not be saved: one of them has a time out of range.</source>
        <translation>تعذّر حفظ التذكيرات: وقت أحدها خارج النطاق المسموح.</translation>
    </message>
    <message>
        <source>This reminder could not be set: its time is out of range.</source>
        <translation>تعذّر ضبط هذا التذكير: وقته خارج النطاق المسموح.</translation>
    </message>
    <message>
        <source>add needs a length, such as 25m, 90s, 1h30m or at 17:30</source>
        <translation>‏add يحتاج إلى مدة، مثل 25m أو 90s أو 1h30m أو at 17:30</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a length: write hours, minutes and seconds such as 25m, 90s or 1h30m</source>
        <translation>‏«%@» ليست مدة: اكتب الساعات والدقائق والثواني، مثل 25m أو 90s أو 1h30m</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is no time at all: a timer runs at least one second</source>
        <translation>‏«%@» مدة صفرية: يعمل المؤقت ثانية واحدة على الأقل</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is longer than a year</source>
        <translation>‏«%@» أطول من سنة</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a time of day: write at 17:30 (hours 0 to 23, minutes 00 to 59)</source>
        <translation>‏«%@» ليس وقتًا صالحًا: اكتب at 17:30 (الساعات من 0 إلى 23، والدقائق من 00 إلى 59)</translation>
    </message>
    <message>
        <source>there is no session bus to reach the program on</source>
        <translation>لا يوجد ناقل جلسة للوصول إلى التطبيق</translation>
    </message>
    <message>
        <source>the program could not be started</source>
        <translation>تعذّر تشغيل التطبيق</translation>
    </message>
    <message>
        <source>the program quit as it started (is there a display?)</source>
        <translation>أُغلق التطبيق فور تشغيله (هل توجد شاشة عرض؟)</translation>
    </message>
    <message>
        <source>the program was started but did not appear on the session bus</source>
        <translation>شُغّل التطبيق لكنه لم يظهر على ناقل الجلسة</translation>
    </message>
    <message>
        <source>the running program did not answer: %@</source>
        <translation>لم يستجب التطبيق قيد التشغيل: %@</translation>
    </message>
    <message>
        <source>the title is longer than %@ characters</source>
        <translation>عدد أحرف العنوان يتجاوز %@</translation>
    </message>
    <message>
        <source>Tollvik Reminder: countdown timers and reminders in the system tray.
Without a command it starts in the tray. The commands talk to the running program and start it when it is not running.

Commands:
  add LENGTH [TITLE]  add a timer; LENGTH is 25m, 90s, 1h30m or at 17:30
  list                list the entries with their countdowns
  show                open the panel</source>
        <translation>‏Tollvik Reminder: مؤقتات عدّ تنازلي وتذكيرات في علبة النظام.
بدون أمر، يبدأ التطبيق في علبة النظام. تتواصل الأوامر مع التطبيق قيد التشغيل وتشغّله إن لم يكن يعمل.

الأوامر:
  add LENGTH [TITLE]  إضافة مؤقت؛ LENGTH هو 25m أو 90s أو 1h30m أو at 17:30
  list                عرض العناصر مع العد التنازلي لكل منها
  show                فتح اللوحة</translation>
    </message>
    <message>
        <source>%@ takes no arguments</source>
        <translation>‏%@ لا يقبل أي وسائط</translation>
    </message>
    <message>
        <source>unknown command &quot;%@&quot;; see --help</source>
        <translation>أمر غير معروف «%@»؛ راجع ‎--help</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder when you log in.</source>
        <translation>فتح Tollvik Reminder عند تسجيل الدخول.</translation>
    </message>
    <message>
        <source>The desktop did not accept opening at login: %@</source>
        <translation>لم يقبل سطح المكتب الفتح عند تسجيل الدخول: %@</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to open at login.</source>
        <translation>لم يستجب سطح المكتب لطلب الفتح عند تسجيل الدخول.</translation>
    </message>
    <message>
        <source>The desktop could not change opening at login.</source>
        <translation>تعذّر على سطح المكتب تغيير إعداد الفتح عند تسجيل الدخول.</translation>
    </message>
    <message>
        <source>%@ is not a secure (https) address.</source>
        <translation>‏%@ ليس عنوانًا آمنًا (https).</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>أرسل الخادم بيانات أكثر من المتوقع.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not secure (https).</source>
        <translation>أعاد الخادم التوجيه إلى عنوان غير آمن (ليس https).</translation>
    </message>
    <message>
        <source>The update feed is not readable.</source>
        <translation>تتعذّر قراءة موجز التحديثات.</translation>
    </message>
    <message>
        <source>The update feed names no valid version.</source>
        <translation>لا يذكر موجز التحديثات أي إصدار صالح.</translation>
    </message>
    <message>
        <source>The update feed offers no package for this kind of installation.</source>
        <translation>لا يوفّر موجز التحديثات أي حزمة لهذا النوع من التثبيت.</translation>
    </message>
    <message>
        <source>The update package is not offered over HTTPS.</source>
        <translation>لا تُقدَّم حزمة التحديث عبر HTTPS.</translation>
    </message>
    <message>
        <source>The update feed gives no valid package length.</source>
        <translation>لا يذكر موجز التحديثات حجمًا صالحًا للحزمة.</translation>
    </message>
    <message>
        <source>The update package has no valid signature.</source>
        <translation>لا تحمل حزمة التحديث توقيعًا صالحًا.</translation>
    </message>
    <message>
        <source>Could not write %@: %@</source>
        <translation>تعذّرت كتابة %@: %@</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>فشل البحث عن تحديثات: %@</translation>
    </message>
    <message>
        <source>The download failed: %@</source>
        <translation>فشل التنزيل: %@</translation>
    </message>
    <message>
        <source>The download is incomplete: %@ of %@ bytes arrived. Nothing was installed.</source>
        <translation>التنزيل غير مكتمل: وصل %@ من أصل %@ بايت. لم يُثبَّت أي شيء.</translation>
    </message>
    <message>
        <source>The downloaded package is not signed with this program&apos;s key. Nothing was installed.</source>
        <translation>الحزمة التي نُزّلت غير موقّعة بمفتاح هذا التطبيق. لم يُثبَّت أي شيء.</translation>
    </message>
    <message>
        <source>Could not create the folder %@.</source>
        <translation>تعذّر إنشاء المجلد %@.</translation>
    </message>
    <message>
        <source>Could not remove %@: %@</source>
        <translation>تعذّرت إزالة %@: %@</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>تخطّي هذا الإصدار</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>تحديث البرامج</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>ملاحظات الإصدار</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>جارٍ تنزيل التحديث…</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>جارٍ البحث عن تحديثات…</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is the newest version.</source>
        <translation>‏Tollvik Reminder %@ هو أحدث إصدار.</translation>
    </message>
    <message>
        <source>The update is installed. Restart Tollvik Reminder to use the new version.</source>
        <translation>تم تثبيت التحديث. أعد تشغيل Tollvik Reminder لاستخدام الإصدار الجديد.</translation>
    </message>
    <message>
        <source>The verified update was saved as %@ and opened with your software installer.</source>
        <translation>حُفظ التحديث الذي تم التحقق منه باسم %@ وفُتح في أداة تثبيت البرامج.</translation>
    </message>
    <message>
        <source>The verified update was saved as %@. Open it to install it.</source>
        <translation>حُفظ التحديث الذي تم التحقق منه باسم %@. افتحه لتثبيته.</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is available.</source>
        <translation>‏Tollvik Reminder %@ متوفر الآن.</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service could not be reached.</source>
        <translation>تعذّر الوصول إلى خدمة المهام في سطح المكتب.</translation>
    </message>
    <message>
        <source>Choose a default task list in your desktop&apos;s tasks app.</source>
        <translation>اختر قائمة مهام افتراضية في تطبيق المهام في سطح المكتب.</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service stopped. Your reminders are kept and mirrored again once it is back.</source>
        <translation>توقفت خدمة المهام في سطح المكتب. تذكيراتك محفوظة وستُنسخ من جديد عند عودتها.</translation>
    </message>
    <message>
        <source>Needs Evolution Data Server, the desktop&apos;s task service, which is not installed.</source>
        <translation>يتطلب Evolution Data Server، خدمة المهام في سطح المكتب، وهي غير مثبّتة.</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder</source>
        <translation>فتح Tollvik Reminder</translation>
    </message>
    <message>
        <source>Start a timer: %@</source>
        <translation>بدء مؤقت: %@</translation>
    </message>
    <message>
        <source>This desktop passes no drag from the tray bell. Pull down here, use the form above, or run “tollvik-reminder add 25m Tea” in a terminal.</source>
        <translation>لا يمرّر سطح المكتب هذا السحب من جرس شريط النظام. اسحب إلى الأسفل هنا، أو استخدم النموذج أعلاه، أو شغّل “tollvik-reminder add 25m Tea” في الطرفية.</translation>
    </message>
    <message>
        <source>Open the panel</source>
        <translation>افتح اللوحة</translation>
    </message>
    <message>
        <source>Tollvik Reminder has no tray icon here</source>
        <translation>ليس لـ Tollvik Reminder أيقونة في شريط النظام هنا</translation>
    </message>
    <message>
        <source>Desktop tasks need this program&apos;s task module, which is not installed.</source>
        <translation>تتطلب مهام سطح المكتب وحدة المهام في هذا البرنامج، وهي غير مثبّتة.</translation>
    </message>
    <message>
        <source>This program&apos;s task module could not be loaded: %@</source>
        <translation>تعذّر تحميل وحدة المهام في هذا البرنامج: %@</translation>
    </message>
    <message>
        <source>This desktop shows no tray icons, so the bell cannot appear. On GNOME, turn on the AppIndicator extension (package gnome-shell-extension-appindicator) in Extensions. Until then, start Tollvik Reminder again to open its window.</source>
        <translation>لا يعرض سطح المكتب هذا أيقونات شريط النظام، لذا لا يمكن أن يظهر الجرس. في GNOME، فعّل الإضافة AppIndicator (الحزمة gnome-shell-extension-appindicator) من الإضافات. وإلى ذلك الحين، شغّل Tollvik Reminder مرة أخرى لفتح نافذته.</translation>
    </message>
    <message>
        <source>The update helper did not answer in time.</source>
        <translation>لم يستجب مساعد التحديث في الوقت المحدد.</translation>
    </message>
    <message>
        <source>The update helper could not be started: %@</source>
        <translation>تعذّر تشغيل مساعد التحديث: %@</translation>
    </message>
    <message>
        <source>The update helper gave an answer that could not be read.</source>
        <translation>أعطى مساعد التحديث إجابة تعذّرت قراءتها.</translation>
    </message>
    <message>
        <source>The update helper stopped without an answer.</source>
        <translation>توقف مساعد التحديث دون إجابة.</translation>
    </message>
    <message>
        <source>The server could not be reached.</source>
        <translation>تعذّر الوصول إلى الخادم.</translation>
    </message>
    <message>
        <source>The update helper could not read the request.</source>
        <translation>تعذّر على مساعد التحديث قراءة الطلب.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is full.</source>
        <translation>تعذّر حفظ التغييرات في %@: القرص ممتلئ.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: your share of the disk (quota) is used up.</source>
        <translation>تعذّر حفظ التغييرات في %@: نفدت حصتك من القرص.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the file would be larger than allowed.</source>
        <translation>تعذّر حفظ التغييرات في %@: سيتجاوز الملف الحجم المسموح به.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: permission denied.</source>
        <translation>تعذّر حفظ التغييرات في %@: تم رفض الإذن.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is read-only.</source>
        <translation>تعذّر حفظ التغييرات في %@: القرص للقراءة فقط.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk reported an error.</source>
        <translation>تعذّر حفظ التغييرات في %@: أبلغ القرص عن خطأ.</translation>
    </message>
    <message>
        <source>Changes are not saved: %@ could not be read when the program started and is left as it was.</source>
        <translation>لا تُحفظ التغييرات: تعذّرت قراءة %@ عند بدء البرنامج وتُرك كما كان.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: %@</source>
        <translation>تعذّر حفظ التغييرات في %@: %@</translation>
    </message>
    <message>
        <source>the running program answered in an unknown form (%@)</source>
        <translation>أجاب التطبيق قيد التشغيل بصيغة غير معروفة (%@)</translation>
    </message>
    <message>
        <source>Sound even in Do Not Disturb</source>
        <translation>إصدار صوت حتى في وضع عدم الإزعاج</translation>
    </message>
    <message>
        <source>Ring until answered</source>
        <translation>الرنين حتى الرد</translation>
    </message>
    <message>
        <source>At a deadline the alarm repeats, growing louder, until you snooze or close the notification or open this panel. It stops by itself after 10 minutes.</source>
        <translation>عند الموعد النهائي يتكرر المنبه ويعلو صوته تدريجيًا حتى تؤجله أو تغلق الإشعار أو تفتح هذه اللوحة. ويتوقف من تلقاء نفسه بعد 10 دقائق.</translation>
    </message>
    <message>
        <source>%@ reminders were due while you were away</source>
        <translation>حان موعد %@ تذكيرات أثناء غيابك</translation>
    </message>
    <message>
        <source>and %@ more</source>
        <translation>و%@ أخرى</translation>
    </message>
    <message>
        <source>%@ ago</source>
        <translation>منذ %@</translation>
    </message>
    <message>
        <source>Snooze all 5 min</source>
        <translation>تأجيل الكل ٥ دقائق</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Missed while you were away</source>
        <translation>فات أثناء غيابك</translation>
    </message>
    <message>
        <source>Open or close the panel</source>
        <translation>فتح اللوحة أو إغلاقها</translation>
    </message>
    <message>
        <source>Start the last timer again</source>
        <translation>تشغيل المؤقت الأخير مجددًا</translation>
    </message>
    <message>
        <source>%@ is not a key this keyboard has. Choose another shortcut.</source>
        <translation>%@ ليس مفتاحًا في لوحة المفاتيح هذه. اختر اختصارًا آخر.</translation>
    </message>
    <message>
        <source>Another program already uses %@. Choose another shortcut.</source>
        <translation>يستخدم برنامج آخر %@ بالفعل. اختر اختصارًا آخر.</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Click a shortcut and press the new keys. The shortcuts work in every program.</source>
        <translation>انقر على اختصار واضغط المفاتيح الجديدة. تعمل الاختصارات في كل البرامج.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Turn off: %@</source>
        <translation>إيقاف: %@</translation>
    </message>
    <message>
        <source>The desktop did not answer. The shortcut does not work.</source>
        <translation>لم يُجب سطح المكتب. الاختصار لا يعمل.</translation>
    </message>
    <message>
        <source>The desktop did not accept %@ as a shortcut.</source>
        <translation>لم يقبل سطح المكتب %@ اختصارًا.</translation>
    </message>
    <message>
        <source>This desktop offers no shortcuts that work in every program.</source>
        <translation>لا يوفّر سطح المكتب هذا اختصارات تعمل في كل البرامج.</translation>
    </message>
    <message>
        <source>Every %@ h</source>
        <translation>كل %@ ساعة</translation>
    </message>
    <message>
        <source>Every %@ h, %@–%@</source>
        <translation>كل %@ ساعة، %@–%@</translation>
    </message>
    <message>
        <source>Daily %@</source>
        <translation>يوميًا %@</translation>
    </message>
    <message>
        <source>Weekdays %@</source>
        <translation>أيام العمل %@</translation>
    </message>
    <message>
        <source>Weekly %@</source>
        <translation>أسبوعيًا %@</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>لا يتكرر</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>كل يوم</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>كل يوم عمل</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>كل أسبوع</translation>
    </message>
    <message>
        <source>Every few hours</source>
        <translation>كل بضع ساعات</translation>
    </message>
    <message>
        <source>On chosen days</source>
        <translation>في الأيام المختارة</translation>
    </message>
    <message>
        <source>Hours between reminders</source>
        <translation>الساعات بين التذكيرات</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>حتى</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>كل</translation>
    </message>
    <message>
        <source>h, from</source>
        <translation>ساعة، من</translation>
    </message>
    <message>
        <source>to</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 دقائق</translation>
    </message>
    <message>
        <source>--every needs a rule: %@</source>
        <translation>يحتاج --every إلى قاعدة: %@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a recurrence: write %@</source>
        <translation>&quot;%@&quot; ليس تكرارًا: اكتب %@</translation>
    </message>
    <message>
        <source>extend needs a name or id and a length, such as extend Tea 5m</source>
        <translation>يحتاج extend إلى اسم أو معرّف ومدة، مثل extend Tea 5m</translation>
    </message>
    <message>
        <source>%@ needs the name or id of an entry</source>
        <translation>يحتاج %@ إلى اسم إدخال أو معرّفه</translation>
    </message>
    <message>
        <source>Paused · %@</source>
        <translation>متوقف مؤقتًا · %@</translation>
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
                      تذكير يتكرر؛ RULE هي day أو weekday أو week أو
                      mon,thu أو 2h أو 2h,8:00-20:00
  pause NAME|ID       إيقاف مؤقت لمؤقت يعمل؛ يحتفظ بوقته
  resume NAME|ID      تشغيل مؤقت متوقف من جديد
  extend NAME|ID LENGTH
                      إعطاء إدخال وقتًا إضافيًا، مثل extend Tea 5m</translation>
    </message>
    <message>
        <source>add, list, show, pause, resume or extend</source>
        <translation>add أو list أو show أو pause أو resume أو extend</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 دقيقة</translation>
    </message>
    <message>
        <source>+15 min</source>
        <translation>+15 دقيقة</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Delete this one or all of them?</source>
        <translation>حذف هذا فقط أم الكل؟</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>هذا فقط</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>P pauses or resumes a timer, + gives it 5 more minutes.</source>
        <translation>P يوقف المؤقت مؤقتًا أو يستأنفه، و+ يمنحه 5 دقائق إضافية.</translation>
    </message>
    <message>
        <source>The settings file %@ could not be opened (%@). The defaults are used, and nothing is saved until it can be opened.</source>
        <translation>تعذّر فتح ملف الإعدادات %@ (%@). تُستخدم القيم الافتراضية، ولن يُحفظ شيء حتى يمكن فتحه.</translation>
    </message>
    <message>
        <source>The settings file %@ could not be read nor moved aside. The defaults are used, and nothing is saved.</source>
        <translation>تعذّرت قراءة ملف الإعدادات %@ ونقله جانبًا. تُستخدم القيم الافتراضية، ولن يُحفظ شيء.</translation>
    </message>
    <message>
        <source>Click to view reminders or set a timer</source>
        <translation>انقر لعرض التذكيرات أو ضبط مؤقت</translation>
    </message>
    <message>
        <source>Type a time and a title, such as &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>‏اكتب وقتًا وعنوانًا، مثل «شاي بعد 20 دقيقة» أو «غدا الساعة 9 اتصل بأمي»</translation>
    </message>
    <message>
        <source>No time found in &quot;%@&quot;: write, for example, &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>‏لم يُعثر على وقت في «%@»: اكتب مثلًا «شاي بعد 20 دقيقة» أو «غدا الساعة 9 اتصل بأمي»</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a date</source>
        <translation>‏«%@» ليس تاريخًا</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is more than a year away</source>
        <translation>‏«%@» بعد أكثر من سنة</translation>
    </message>
    <message>
        <source>&quot;%@&quot; gives the time a second time</source>
        <translation>‏«%@» يذكر الوقت مرة ثانية</translation>
    </message>
    <message>
        <source>&quot;%@&quot; has already passed</source>
        <translation>‏«%@» قد مضى</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>اليوم %@</translation>
    </message>
    <message>
        <source>tomorrow %@</source>
        <translation>غدًا %@</translation>
    </message>
    <message>
        <source>%@ — %@, in %@</source>
        <translation>%@ — %@، بعد %@</translation>
    </message>
    <message>
        <source>Tea in 20 min, tomorrow 9 Call Mum</source>
        <translation>شاي بعد 20 دقيقة، غدا الساعة 9 اتصل بأمي</translation>
    </message>
    <message>
        <source>New entry in words</source>
        <translation>إدخال جديد بالكلمات</translation>
    </message>
    <message>
        <source>add needs a time, such as: add 25m Tea, add Tea in 20 min, add tomorrow 9 Call Mum</source>
        <translation>‏يحتاج add إلى وقت، مثل: add 25m شاي، add شاي بعد 20 دقيقة، add غدا الساعة 9 اتصل بأمي</translation>
    </message>
    <message>
        <source>add also takes the time in words, before or after the title, in the interface language, the desktop&apos;s or English: add Tea in 20 min, add tomorrow 9 Call Mum, add Friday 14:00 Dentist</source>
        <translation>‏يفهم add الوقت المكتوب بالكلمات أيضًا، قبل العنوان أو بعده، بلغة الواجهة أو بلغة سطح المكتب أو بالإنجليزية: add شاي بعد 20 دقيقة، add غدا الساعة 9 اتصل بأمي، add الجمعة 14:00 طبيب الأسنان</translation>
    </message>
</context>
</TS>
