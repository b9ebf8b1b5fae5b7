<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur" sourcelanguage="en">
<context>
    <name>L10n</name>
    <message>
        <source>Timer</source>
        <translation>ٹائمر</translation>
    </message>
    <message>
        <source>Reminder in 5 minutes</source>
        <translation>5 منٹ میں یاددہانی</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>یاددہانی</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read nor kept aside, so changes are not saved yet.</source>
        <translation>آپ کی محفوظ یاددہانیاں نہ پڑھی جا سکیں اور نہ الگ رکھی جا سکیں، اس لیے ابھی تبدیلیاں محفوظ نہیں ہو رہیں۔</translation>
    </message>
    <message>
        <source>%@ (was due %@)</source>
        <translation>%@ (مقررہ وقت %@ تھا)</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>%@ میں</translation>
    </message>
    <message>
        <source>At %@</source>
        <translation>%@ بجے</translation>
    </message>
    <message>
        <source>The notification could not be shown: %@</source>
        <translation>اطلاع نہیں دکھائی جا سکی: %@</translation>
    </message>
    <message>
        <source>The notification could not be scheduled.</source>
        <translation>اطلاع کا وقت مقرر نہیں کیا جا سکا۔</translation>
    </message>
    <message>
        <source>MAINTENANCE</source>
        <translation>دیکھ بھال</translation>
    </message>
    <message>
        <source>Delete expired reminders</source>
        <translation>ختم شدہ یاددہانیاں حذف کریں</translation>
    </message>
    <message>
        <source>Delete all…</source>
        <translation>سب حذف کریں…</translation>
    </message>
    <message>
        <source>Reminder title</source>
        <translation>یاددہانی کا عنوان</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>آخری وقت</translation>
    </message>
    <message>
        <source>Save reminder</source>
        <translation>یاددہانی محفوظ کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>نئی یاددہانی</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>ظاہری شکل</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ہلکا</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>گہرا</translation>
    </message>
    <message>
        <source>Keyboard &amp; gestures</source>
        <translation>کی بورڈ اور اشارے</translation>
    </message>
    <message>
        <source>Quick usage guide</source>
        <translation>استعمال کی مختصر رہنمائی</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <source>Personalize your experience</source>
        <translation>اپنی پسند کے مطابق بنائیں</translation>
    </message>
    <message>
        <source>Your time, beautifully organized</source>
        <translation>آپ کا وقت، خوبصورتی سے منظم</translation>
    </message>
    <message>
        <source>Back to reminders</source>
        <translation>یاددہانیوں پر واپس</translation>
    </message>
    <message>
        <source>Delete all reminders?</source>
        <translation>تمام یاددہانیاں حذف کریں؟</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>واپس</translation>
    </message>
    <message>
        <source>Quit Tollvik Reminder</source>
        <translation>‏Tollvik Reminder بند کریں</translation>
    </message>
    <message>
        <source>Or pull down to create</source>
        <translation>یا بنانے کے لیے نیچے کھینچیں</translation>
    </message>
    <message>
        <source>Drag the tray bell to set a timer</source>
        <translation>ٹائمر لگانے کے لیے ٹرے کی گھنٹی کھینچیں</translation>
    </message>
    <message>
        <source>Press and drag down to choose a duration</source>
        <translation>دورانیہ چننے کے لیے دبا کر نیچے کھینچیں</translation>
    </message>
    <message>
        <source>Reminder saved</source>
        <translation>یاددہانی محفوظ ہو گئی</translation>
    </message>
    <message>
        <source>Optional title</source>
        <translation>عنوان (اختیاری)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Save title</source>
        <translation>عنوان محفوظ کریں</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>ختم شدہ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>عنوان</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>نام بدلیں</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>دہرائیں</translation>
    </message>
    <message>
        <source>Notification 5 minutes before deadline</source>
        <translation>آخری وقت سے 5 منٹ پہلے اطلاع</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>ہٹائیں</translation>
    </message>
    <message>
        <source>ACTIVE REMINDERS</source>
        <translation>فعال یاددہانیاں</translation>
    </message>
    <message>
        <source>QUICK START</source>
        <translation>فوری آغاز</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 منٹ</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 منٹ</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 گھنٹہ</translation>
    </message>
    <message>
        <source>YOUR REMINDERS</source>
        <translation>آپ کی یاددہانیاں</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>سب ٹھیک چل رہا ہے</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>کچھ باقی نہیں</translation>
    </message>
    <message>
        <source>Nothing scheduled yet</source>
        <translation>ابھی کچھ طے نہیں</translation>
    </message>
    <message>
        <source>Add a reminder to get started</source>
        <translation>شروع کرنے کے لیے ایک یاددہانی شامل کریں</translation>
    </message>
    <message>
        <source>LANGUAGE &amp; REGION</source>
        <translation>زبان اور علاقہ</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>ایپ کی زبان</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>سسٹم کی ڈیفالٹ</translation>
    </message>
    <message>
        <source>The interface updates immediately. System default follows your desktop&apos;s language.</source>
        <translation>انٹرفیس فوراً بدل جاتا ہے۔ سسٹم کی ڈیفالٹ آپ کے ڈیسک ٹاپ کی زبان اپناتی ہے۔</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>Alert 5 minutes before deadline</source>
        <translation>آخری وقت سے 5 منٹ پہلے الرٹ</translation>
    </message>
    <message>
        <source>Your desktop will show a notification with a sound when a reminder is 5 minutes away. Allow notifications for Tollvik Reminder in your desktop&apos;s settings.</source>
        <translation>یاددہانی میں 5 منٹ رہ جانے پر آپ کا ڈیسک ٹاپ آواز کے ساتھ اطلاع دکھائے گا۔ ڈیسک ٹاپ کی ترتیبات میں Tollvik Reminder کی اطلاعات کی اجازت دیں۔</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Show countdown in the tray</source>
        <translation>ٹرے میں الٹی گنتی دکھائیں</translation>
    </message>
    <message>
        <source>Drag sensitivity</source>
        <translation>کھینچنے کی حساسیت</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>باریک</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>High</source>
        <translation>زیادہ</translation>
    </message>
    <message>
        <source>Hold Alt while dragging to fine-tune the duration.</source>
        <translation>دورانیہ باریکی سے طے کرنے کے لیے کھینچتے وقت Alt دبائے رکھیں۔</translation>
    </message>
    <message>
        <source>Sync with desktop tasks</source>
        <translation>ڈیسک ٹاپ ٹاسکس کے ساتھ ہم آہنگ کریں</translation>
    </message>
    <message>
        <source>List for new reminders</source>
        <translation>نئی یاددہانیوں کی فہرست</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>لاگ ان پر کھولیں</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>اپ ڈیٹس</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>اپ ڈیٹس دیکھیں…</translation>
    </message>
    <message>
        <source>Checks the signed update feed for a newer version of Tollvik Reminder.</source>
        <translation>‏Tollvik Reminder کے نئے ورژن کے لیے دستخط شدہ اپ ڈیٹ فیڈ دیکھتا ہے۔</translation>
    </message>
    <message>
        <source>Updates need an update feed URL and a public signing key in the build configuration.</source>
        <translation>اپ ڈیٹس کے لیے بلڈ کنفیگریشن میں اپ ڈیٹ فیڈ کا URL اور عوامی دستخطی کلید درکار ہے۔</translation>
    </message>
    <message>
        <source>Updates are checked against signed releases and offered for secure installation.</source>
        <translation>اپ ڈیٹس کو دستخط شدہ ریلیزز سے ملا کر جانچا جاتا ہے اور محفوظ تنصیب کے لیے پیش کیا جاتا ہے۔</translation>
    </message>
    <message>
        <source>Updates are not configured yet. Add a secure update feed URL and the public signing key to the build configuration to enable them.</source>
        <translation>اپ ڈیٹس ابھی ترتیب نہیں دی گئیں۔ انہیں فعال کرنے کے لیے بلڈ کنفیگریشن میں محفوظ اپ ڈیٹ فیڈ کا URL اور عوامی دستخطی کلید شامل کریں۔</translation>
    </message>
    <message>
        <source>Default list</source>
        <translation>ڈیفالٹ فہرست</translation>
    </message>
    <message>
        <source>Drag to create</source>
        <translation>بنانے کے لیے کھینچیں</translation>
    </message>
    <message>
        <source>Drag the tray bell downward to choose a timer duration.</source>
        <translation>ٹائمر کا دورانیہ چننے کے لیے ٹرے کی گھنٹی نیچے کی طرف کھینچیں۔</translation>
    </message>
    <message>
        <source>Alt + drag</source>
        <translation>‏Alt + کھینچیں</translation>
    </message>
    <message>
        <source>Choose a title, date and time from the main menu.</source>
        <translation>مرکزی مینو سے عنوان، تاریخ اور وقت چنیں۔</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>فوری آغاز</translation>
    </message>
    <message>
        <source>Start a timer in 5, 15 or 60 minutes with one click.</source>
        <translation>ایک کلک میں 5، 15 یا 60 منٹ کا ٹائمر شروع کریں۔</translation>
    </message>
    <message>
        <source>Return / Escape</source>
        <translation>‏Return / Escape</translation>
    </message>
    <message>
        <source>Press Return to save a reminder title, or Escape to close the title prompt.</source>
        <translation>یاددہانی کا عنوان محفوظ کرنے کے لیے Return دبائیں، یا عنوان کا خانہ بند کرنے کے لیے Escape دبائیں۔</translation>
    </message>
    <message>
        <source>In 5 minutes</source>
        <translation>5 منٹ میں</translation>
    </message>
    <message>
        <source>In an hour</source>
        <translation>ایک گھنٹے میں</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>کل</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read. They were kept in %@.</source>
        <translation>آپ کی محفوظ یاددہانیاں پڑھی نہیں جا سکیں۔ انہیں %@ میں رکھا گیا ہے۔</translation>
    </message>
    <message>
        <source>The settings could not be read and the defaults are used. The old file was kept as %@.</source>
        <translation>ترتیبات پڑھی نہیں جا سکیں، اس لیے ڈیفالٹ استعمال ہو رہے ہیں۔ پرانی فائل %@ کے نام سے رکھی گئی ہے۔</translation>
    </message>
    <message>
        <source>Turn on notifications for Tollvik Reminder in your desktop&apos;s settings to receive alerts.</source>
        <translation>الرٹس پانے کے لیے ڈیسک ٹاپ کی ترتیبات میں Tollvik Reminder کی اطلاعات آن کریں۔</translation>
    </message>
    <message>
        <source>Click to view reminders · Drag down to set a timer</source>
        <translation>یاددہانیاں دیکھنے کے لیے کلک کریں · ٹائمر لگانے کے لیے نیچے کھینچیں</translation>
    </message>
    <message>
        <source>Your reminders could not be saved: one of them has a time out of range.</source>
        <translation>آپ کی یاددہانیاں محفوظ نہ ہو سکیں: ان میں سے ایک کا وقت حد سے باہر ہے۔</translation>
    </message>
    <message>
        <source>This reminder could not be set: its time is out of range.</source>
        <translation>یہ یاددہانی سیٹ نہ ہو سکی: اس کا وقت حد سے باہر ہے۔</translation>
    </message>
    <message>
        <source>add needs a length, such as 25m, 90s, 1h30m or at 17:30</source>
        <translation>‏add کے لیے دورانیہ درکار ہے، جیسے 25m، 90s، 1h30m یا at 17:30</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a length: write hours, minutes and seconds such as 25m, 90s or 1h30m</source>
        <translation>‏“%@” دورانیہ نہیں ہے: گھنٹے، منٹ اور سیکنڈ لکھیں، جیسے 25m، 90s یا 1h30m</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is no time at all: a timer runs at least one second</source>
        <translation>‏“%@” کا دورانیہ صفر ہے: ٹائمر کم از کم ایک سیکنڈ چلتا ہے</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is longer than a year</source>
        <translation>‏“%@” ایک سال سے زیادہ ہے</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a time of day: write at 17:30 (hours 0 to 23, minutes 00 to 59)</source>
        <translation>‏“%@” درست وقت نہیں ہے: at 17:30 لکھیں (گھنٹے 0 سے 23، منٹ 00 سے 59)</translation>
    </message>
    <message>
        <source>there is no session bus to reach the program on</source>
        <translation>ایپ تک پہنچنے کے لیے کوئی سیشن بس نہیں ہے</translation>
    </message>
    <message>
        <source>the program could not be started</source>
        <translation>ایپ شروع نہیں کی جا سکی</translation>
    </message>
    <message>
        <source>the program quit as it started (is there a display?)</source>
        <translation>ایپ شروع ہوتے ہی بند ہو گئی (کیا کوئی ڈسپلے موجود ہے؟)</translation>
    </message>
    <message>
        <source>the program was started but did not appear on the session bus</source>
        <translation>ایپ شروع ہو گئی لیکن سیشن بس پر ظاہر نہیں ہوئی</translation>
    </message>
    <message>
        <source>the running program did not answer: %@</source>
        <translation>چلتی ہوئی ایپ نے جواب نہیں دیا: %@</translation>
    </message>
    <message>
        <source>the title is longer than %@ characters</source>
        <translation>عنوان %@ حروف سے زیادہ لمبا ہے</translation>
    </message>
    <message>
        <source>Tollvik Reminder: countdown timers and reminders in the system tray.
Without a command it starts in the tray. The commands talk to the running program and start it when it is not running.

Commands:
  add LENGTH [TITLE]  add a timer; LENGTH is 25m, 90s, 1h30m or at 17:30
  list                list the entries with their countdowns
  show                open the panel</source>
        <translation>‏Tollvik Reminder: سسٹم ٹرے میں الٹی گنتی والے ٹائمر اور یاددہانیاں۔
کمانڈ کے بغیر یہ ایپ ٹرے میں شروع ہوتی ہے۔ کمانڈز چلتی ہوئی ایپ سے رابطہ کرتی ہیں، اور اگر ایپ نہ چل رہی ہو تو اسے شروع کر دیتی ہیں۔

کمانڈز:
  add LENGTH [TITLE]  ٹائمر شامل کریں؛ LENGTH یوں لکھیں: 25m، 90s، 1h30m یا at 17:30
  list                اندراجات ان کی الٹی گنتی کے ساتھ دکھائیں
  show                پینل کھولیں</translation>
    </message>
    <message>
        <source>%@ takes no arguments</source>
        <translation>‏%@ کوئی آرگیومنٹ نہیں لیتا</translation>
    </message>
    <message>
        <source>unknown command &quot;%@&quot;; see --help</source>
        <translation>نامعلوم کمانڈ “%@”؛ ‎--help دیکھیں</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder when you log in.</source>
        <translation>لاگ ان کرنے پر Tollvik Reminder کھولیں۔</translation>
    </message>
    <message>
        <source>The desktop did not accept opening at login: %@</source>
        <translation>ڈیسک ٹاپ نے لاگ ان پر کھولنے کی درخواست قبول نہیں کی: %@</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to open at login.</source>
        <translation>ڈیسک ٹاپ نے لاگ ان پر کھولنے کی درخواست کا جواب نہیں دیا۔</translation>
    </message>
    <message>
        <source>The desktop could not change opening at login.</source>
        <translation>ڈیسک ٹاپ لاگ ان پر کھولنے کی ترتیب تبدیل نہیں کر سکا۔</translation>
    </message>
    <message>
        <source>%@ is not a secure (https) address.</source>
        <translation>‏%@ محفوظ (https) پتہ نہیں ہے۔</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>سرور نے توقع سے زیادہ ڈیٹا بھیجا۔</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not secure (https).</source>
        <translation>سرور نے ایسے پتے پر ری ڈائریکٹ کیا جو محفوظ (https) نہیں ہے۔</translation>
    </message>
    <message>
        <source>The update feed is not readable.</source>
        <translation>اپ ڈیٹ فیڈ کو پڑھا نہیں جا سکتا۔</translation>
    </message>
    <message>
        <source>The update feed names no valid version.</source>
        <translation>اپ ڈیٹ فیڈ میں کوئی درست ورژن درج نہیں ہے۔</translation>
    </message>
    <message>
        <source>The update feed offers no package for this kind of installation.</source>
        <translation>اپ ڈیٹ فیڈ میں اس قسم کی تنصیب کے لیے کوئی پیکیج موجود نہیں ہے۔</translation>
    </message>
    <message>
        <source>The update package is not offered over HTTPS.</source>
        <translation>اپ ڈیٹ پیکیج HTTPS کے ذریعے پیش نہیں کیا گیا۔</translation>
    </message>
    <message>
        <source>The update feed gives no valid package length.</source>
        <translation>اپ ڈیٹ فیڈ میں پیکیج کا کوئی درست سائز نہیں دیا گیا۔</translation>
    </message>
    <message>
        <source>The update package has no valid signature.</source>
        <translation>اپ ڈیٹ پیکیج پر کوئی درست دستخط نہیں ہے۔</translation>
    </message>
    <message>
        <source>Could not write %@: %@</source>
        <translation>‏%@ لکھا نہیں جا سکا: %@</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>اپ ڈیٹس کی جانچ ناکام ہو گئی: %@</translation>
    </message>
    <message>
        <source>The download failed: %@</source>
        <translation>ڈاؤن لوڈ ناکام ہو گیا: %@</translation>
    </message>
    <message>
        <source>The download is incomplete: %@ of %@ bytes arrived. Nothing was installed.</source>
        <translation>ڈاؤن لوڈ نامکمل ہے: صرف %@ بائٹس موصول ہوئے، جبکہ کل %@ بائٹس تھے۔ کچھ بھی انسٹال نہیں کیا گیا۔</translation>
    </message>
    <message>
        <source>The downloaded package is not signed with this program&apos;s key. Nothing was installed.</source>
        <translation>ڈاؤن لوڈ کیا گیا پیکیج اس ایپ کی کلید سے دستخط شدہ نہیں ہے۔ کچھ بھی انسٹال نہیں کیا گیا۔</translation>
    </message>
    <message>
        <source>Could not create the folder %@.</source>
        <translation>فولڈر %@ نہیں بنایا جا سکا۔</translation>
    </message>
    <message>
        <source>Could not remove %@: %@</source>
        <translation>‏%@ ہٹایا نہیں جا سکا: %@</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>انسٹال کریں</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>بعد میں</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>یہ ورژن چھوڑ دیں</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>ری اسٹارٹ کریں</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>سافٹ ویئر اپ ڈیٹ</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>ریلیز نوٹس</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>اپ ڈیٹ ڈاؤن لوڈ ہو رہی ہے…</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>اپ ڈیٹس دیکھی جا رہی ہیں…</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is the newest version.</source>
        <translation>‏Tollvik Reminder %@ تازہ ترین ورژن ہے۔</translation>
    </message>
    <message>
        <source>The update is installed. Restart Tollvik Reminder to use the new version.</source>
        <translation>اپ ڈیٹ انسٹال ہو گئی ہے۔ نیا ورژن استعمال کرنے کے لیے Tollvik Reminder کو ری اسٹارٹ کریں۔</translation>
    </message>
    <message>
        <source>The verified update was saved as %@ and opened with your software installer.</source>
        <translation>تصدیق شدہ اپ ڈیٹ %@ کے نام سے محفوظ کر دی گئی اور آپ کے سافٹ ویئر انسٹالر میں کھول دی گئی۔</translation>
    </message>
    <message>
        <source>The verified update was saved as %@. Open it to install it.</source>
        <translation>تصدیق شدہ اپ ڈیٹ %@ کے نام سے محفوظ کر دی گئی ہے۔ انسٹال کرنے کے لیے اسے کھولیں۔</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is available.</source>
        <translation>‏Tollvik Reminder %@ دستیاب ہے۔</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service could not be reached.</source>
        <translation>ڈیسک ٹاپ کی ٹاسک سروس تک رسائی نہیں ہو سکی۔</translation>
    </message>
    <message>
        <source>Choose a default task list in your desktop&apos;s tasks app.</source>
        <translation>اپنے ڈیسک ٹاپ کی ٹاسک ایپ میں ایک طے شدہ ٹاسک فہرست منتخب کریں۔</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service stopped. Your reminders are kept and mirrored again once it is back.</source>
        <translation>ڈیسک ٹاپ کی ٹاسک سروس رک گئی۔ آپ کی یاد دہانیاں محفوظ ہیں اور سروس واپس آنے پر دوبارہ منعکس ہوں گی۔</translation>
    </message>
    <message>
        <source>Needs Evolution Data Server, the desktop&apos;s task service, which is not installed.</source>
        <translation>اس کے لیے ڈیسک ٹاپ کی ٹاسک سروس Evolution Data Server درکار ہے، جو انسٹال نہیں ہے۔</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder</source>
        <translation>Tollvik Reminder کھولیں</translation>
    </message>
    <message>
        <source>Start a timer: %@</source>
        <translation>ٹائمر شروع کریں: %@</translation>
    </message>
    <message>
        <source>This desktop passes no drag from the tray bell. Pull down here, use the form above, or run “tollvik-reminder add 25m Tea” in a terminal.</source>
        <translation>یہ ڈیسک ٹاپ ٹرے کی گھنٹی سے کھینچنا آگے نہیں بھیجتا۔ یہاں نیچے کھینچیں، اوپر والا فارم استعمال کریں، یا ٹرمینل میں “tollvik-reminder add 25m Tea” چلائیں۔</translation>
    </message>
    <message>
        <source>Open the panel</source>
        <translation>پینل کھولیں</translation>
    </message>
    <message>
        <source>Tollvik Reminder has no tray icon here</source>
        <translation>یہاں Tollvik Reminder کا کوئی ٹرے آئیکن نہیں</translation>
    </message>
    <message>
        <source>Desktop tasks need this program&apos;s task module, which is not installed.</source>
        <translation>ڈیسک ٹاپ کے کاموں کے لیے اس پروگرام کا ٹاسک ماڈیول درکار ہے، جو انسٹال نہیں ہے۔</translation>
    </message>
    <message>
        <source>This program&apos;s task module could not be loaded: %@</source>
        <translation>اس پروگرام کا ٹاسک ماڈیول لوڈ نہیں ہو سکا: %@</translation>
    </message>
    <message>
        <source>This desktop shows no tray icons, so the bell cannot appear. On GNOME, turn on the AppIndicator extension (package gnome-shell-extension-appindicator) in Extensions. Until then, start Tollvik Reminder again to open its window.</source>
        <translation>یہ ڈیسک ٹاپ ٹرے آئیکن نہیں دکھاتا، اس لیے گھنٹی ظاہر نہیں ہو سکتی۔ GNOME میں، Extensions میں AppIndicator ایکسٹینشن (پیکیج gnome-shell-extension-appindicator) آن کریں۔ تب تک، اس کی ونڈو کھولنے کے لیے Tollvik Reminder دوبارہ شروع کریں۔</translation>
    </message>
    <message>
        <source>The update helper did not answer in time.</source>
        <translation>اپ ڈیٹ مددگار نے وقت پر جواب نہیں دیا۔</translation>
    </message>
    <message>
        <source>The update helper could not be started: %@</source>
        <translation>اپ ڈیٹ مددگار شروع نہیں ہو سکا: %@</translation>
    </message>
    <message>
        <source>The update helper gave an answer that could not be read.</source>
        <translation>اپ ڈیٹ مددگار نے ایسا جواب دیا جو پڑھا نہیں جا سکا۔</translation>
    </message>
    <message>
        <source>The update helper stopped without an answer.</source>
        <translation>اپ ڈیٹ مددگار جواب دیے بغیر رک گیا۔</translation>
    </message>
    <message>
        <source>The server could not be reached.</source>
        <translation>سرور تک رسائی نہیں ہو سکی۔</translation>
    </message>
    <message>
        <source>The update helper could not read the request.</source>
        <translation>اپ ڈیٹ مددگار درخواست نہیں پڑھ سکا۔</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is full.</source>
        <translation>تبدیلیاں %@ میں محفوظ نہ ہو سکیں: ڈسک بھر گئی ہے۔</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: your share of the disk (quota) is used up.</source>
        <translation>تبدیلیاں %@ میں محفوظ نہ ہو سکیں: ڈسک میں آپ کا حصہ (کوٹا) ختم ہو گیا ہے۔</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the file would be larger than allowed.</source>
        <translation>تبدیلیاں %@ میں محفوظ نہ ہو سکیں: فائل اجازت سے زیادہ بڑی ہو جاتی۔</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: permission denied.</source>
        <translation>تبدیلیاں %@ میں محفوظ نہ ہو سکیں: اجازت نہیں ملی۔</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is read-only.</source>
        <translation>تبدیلیاں %@ میں محفوظ نہ ہو سکیں: ڈسک صرف پڑھنے کے لیے ہے۔</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk reported an error.</source>
        <translation>تبدیلیاں %@ میں محفوظ نہ ہو سکیں: ڈسک نے ایک خرابی بتائی۔</translation>
    </message>
    <message>
        <source>Changes are not saved: %@ could not be read when the program started and is left as it was.</source>
        <translation>تبدیلیاں محفوظ نہیں ہو رہیں: پروگرام شروع ہوتے وقت %@ پڑھی نہ جا سکی اور اسے ویسا ہی رہنے دیا گیا ہے۔</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: %@</source>
        <translation>تبدیلیاں %@ میں محفوظ نہ ہو سکیں: %@</translation>
    </message>
    <message>
        <source>the running program answered in an unknown form (%@)</source>
        <translation>چلتی ہوئی ایپ نے نامعلوم صورت میں جواب دیا (%@)</translation>
    </message>
    <message>
        <source>Sound even in Do Not Disturb</source>
        <translation>ڈسٹرب نہ کریں میں بھی آواز دیں</translation>
    </message>
    <message>
        <source>Ring until answered</source>
        <translation>جواب ملنے تک بجتا رہے</translation>
    </message>
    <message>
        <source>At a deadline the alarm repeats, growing louder, until you snooze or close the notification or open this panel. It stops by itself after 10 minutes.</source>
        <translation>مقررہ وقت پر الارم دہرایا جاتا ہے اور آہستہ آہستہ بلند ہوتا ہے، جب تک آپ اسنوز نہ کریں، اطلاع بند نہ کریں یا یہ پینل نہ کھولیں۔ یہ 10 منٹ بعد خود ہی رک جاتا ہے۔</translation>
    </message>
    <message>
        <source>%@ reminders were due while you were away</source>
        <translation>آپ کی غیر موجودگی میں %@ یاد دہانیوں کا وقت ہو گیا</translation>
    </message>
    <message>
        <source>and %@ more</source>
        <translation>اور %@ مزید</translation>
    </message>
    <message>
        <source>%@ ago</source>
        <translation>%@ پہلے</translation>
    </message>
    <message>
        <source>Snooze all 5 min</source>
        <translation>سب کو 5 منٹ ملتوی کریں</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>کھولیں</translation>
    </message>
    <message>
        <source>Missed while you were away</source>
        <translation>آپ کی غیر موجودگی میں چھوٹ گیا</translation>
    </message>
    <message>
        <source>Open or close the panel</source>
        <translation>پینل کھولیں یا بند کریں</translation>
    </message>
    <message>
        <source>Start the last timer again</source>
        <translation>آخری ٹائمر دوبارہ شروع کریں</translation>
    </message>
    <message>
        <source>%@ is not a key this keyboard has. Choose another shortcut.</source>
        <translation>%@ اس کی بورڈ کی کلید نہیں ہے۔ کوئی اور شارٹ کٹ منتخب کریں۔</translation>
    </message>
    <message>
        <source>Another program already uses %@. Choose another shortcut.</source>
        <translation>کوئی اور پروگرام پہلے سے %@ استعمال کر رہا ہے۔ کوئی اور شارٹ کٹ منتخب کریں۔</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>کی بورڈ</translation>
    </message>
    <message>
        <source>Click a shortcut and press the new keys. The shortcuts work in every program.</source>
        <translation>کسی شارٹ کٹ پر کلک کریں اور نئی کلیدیں دبائیں۔ شارٹ کٹ ہر پروگرام میں کام کرتے ہیں۔</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Turn off: %@</source>
        <translation>بند کریں: %@</translation>
    </message>
    <message>
        <source>The desktop did not answer. The shortcut does not work.</source>
        <translation>ڈیسک ٹاپ نے جواب نہیں دیا۔ شارٹ کٹ کام نہیں کرتا۔</translation>
    </message>
    <message>
        <source>The desktop did not accept %@ as a shortcut.</source>
        <translation>ڈیسک ٹاپ نے %@ کو شارٹ کٹ کے طور پر قبول نہیں کیا۔</translation>
    </message>
    <message>
        <source>This desktop offers no shortcuts that work in every program.</source>
        <translation>یہ ڈیسک ٹاپ ایسے شارٹ کٹ نہیں دیتا جو ہر پروگرام میں کام کریں۔</translation>
    </message>
    <message>
        <source>Every %@ h</source>
        <translation>ہر %@ گھنٹے</translation>
    </message>
    <message>
        <source>Every %@ h, %@–%@</source>
        <translation>ہر %@ گھنٹے، %@–%@</translation>
    </message>
    <message>
        <source>Daily %@</source>
        <translation>روزانہ %@</translation>
    </message>
    <message>
        <source>Weekdays %@</source>
        <translation>کام کے دن %@</translation>
    </message>
    <message>
        <source>Weekly %@</source>
        <translation>ہفتہ وار %@</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>دہرائیں</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>نہیں دہرایا جاتا</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>ہر دن</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>کام کا ہر دن</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>ہر ہفتے</translation>
    </message>
    <message>
        <source>Every few hours</source>
        <translation>ہر چند گھنٹے</translation>
    </message>
    <message>
        <source>On chosen days</source>
        <translation>چنے ہوئے دنوں پر</translation>
    </message>
    <message>
        <source>Hours between reminders</source>
        <translation>یاد دہانیوں کے درمیان گھنٹے</translation>
    </message>
    <message>
        <source>From</source>
        <translation>سے</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>تک</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>ہر</translation>
    </message>
    <message>
        <source>h, from</source>
        <translation>گھنٹے، سے</translation>
    </message>
    <message>
        <source>to</source>
        <translation>تک</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 منٹ</translation>
    </message>
    <message>
        <source>--every needs a rule: %@</source>
        <translation>--every کو ایک اصول چاہیے: %@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a recurrence: write %@</source>
        <translation>&quot;%@&quot; کوئی دہرائی نہیں: لکھیں %@</translation>
    </message>
    <message>
        <source>extend needs a name or id and a length, such as extend Tea 5m</source>
        <translation>extend کو نام یا id اور دورانیہ چاہیے، جیسے extend Tea 5m</translation>
    </message>
    <message>
        <source>%@ needs the name or id of an entry</source>
        <translation>%@ کو کسی اندراج کا نام یا id چاہیے</translation>
    </message>
    <message>
        <source>Paused · %@</source>
        <translation>رکا ہوا · %@</translation>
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
                      یاد دہانی جو پھر آتی ہے؛ RULE ہے day، weekday، week،
                      mon,thu، 2h یا 2h,8:00-20:00
  pause NAME|ID       چلتے ٹائمر کو روکیں؛ اس کا وقت محفوظ رہتا ہے
  resume NAME|ID      رکے ہوئے ٹائمر کو پھر چلائیں
  extend NAME|ID LENGTH
                      کسی اندراج کو مزید وقت دیں، جیسے extend Tea 5m</translation>
    </message>
    <message>
        <source>add, list, show, pause, resume or extend</source>
        <translation>add، list، show، pause، resume یا extend</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 منٹ</translation>
    </message>
    <message>
        <source>+15 min</source>
        <translation>+15 منٹ</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>دوبارہ شروع کریں</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>روکیں</translation>
    </message>
    <message>
        <source>Delete this one or all of them?</source>
        <translation>صرف یہ حذف کریں یا سب؟</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>صرف یہ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>سب</translation>
    </message>
    <message>
        <source>P pauses or resumes a timer, + gives it 5 more minutes.</source>
        <translation>P ٹائمر کو روکتا یا دوبارہ چلاتا ہے، + اسے 5 منٹ مزید دیتا ہے۔</translation>
    </message>
    <message>
        <source>The settings file %@ could not be opened (%@). The defaults are used, and nothing is saved until it can be opened.</source>
        <translation>ترتیبات کی فائل %@ کھولی نہیں جا سکی (%@)۔ ڈیفالٹ استعمال ہو رہے ہیں، اور جب تک یہ کھل نہ سکے کچھ محفوظ نہیں ہوگا۔</translation>
    </message>
    <message>
        <source>The settings file %@ could not be read nor moved aside. The defaults are used, and nothing is saved.</source>
        <translation>ترتیبات کی فائل %@ نہ پڑھی جا سکی اور نہ الگ رکھی جا سکی۔ ڈیفالٹ استعمال ہو رہے ہیں، اور کچھ محفوظ نہیں ہوگا۔</translation>
    </message>
    <message>
        <source>Click to view reminders or set a timer</source>
        <translation>یاددہانیاں دیکھنے یا ٹائمر لگانے کے لیے کلک کریں</translation>
    </message>
    <message>
        <source>Type a time and a title, such as &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>‏وقت اور عنوان لکھیں، جیسے “چائے 20 منٹ میں” یا “کل صبح 9 بجے امی کو فون”</translation>
    </message>
    <message>
        <source>No time found in &quot;%@&quot;: write, for example, &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>‏“%@” میں کوئی وقت نہیں ملا: مثال کے طور پر “چائے 20 منٹ میں” یا “کل صبح 9 بجے امی کو فون” لکھیں</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a date</source>
        <translation>‏“%@” کوئی تاریخ نہیں ہے</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is more than a year away</source>
        <translation>‏“%@” ایک سال سے زیادہ دور ہے</translation>
    </message>
    <message>
        <source>&quot;%@&quot; gives the time a second time</source>
        <translation>‏“%@” وقت دوسری بار بتاتا ہے</translation>
    </message>
    <message>
        <source>&quot;%@&quot; has already passed</source>
        <translation>‏“%@” گزر چکا ہے</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>آج %@</translation>
    </message>
    <message>
        <source>tomorrow %@</source>
        <translation>کل %@</translation>
    </message>
    <message>
        <source>%@ — %@, in %@</source>
        <translation>%@ — %@، %@ میں</translation>
    </message>
    <message>
        <source>Tea in 20 min, tomorrow 9 Call Mum</source>
        <translation>چائے 20 منٹ میں، کل صبح 9 بجے امی کو فون</translation>
    </message>
    <message>
        <source>New entry in words</source>
        <translation>الفاظ میں نیا اندراج</translation>
    </message>
    <message>
        <source>add needs a time, such as: add 25m Tea, add Tea in 20 min, add tomorrow 9 Call Mum</source>
        <translation>‏add کو ایک وقت درکار ہے، جیسے: add 25m چائے، add چائے 20 منٹ میں، add کل صبح 9 بجے امی کو فون</translation>
    </message>
    <message>
        <source>add also takes the time in words, before or after the title, in the interface language, the desktop&apos;s or English: add Tea in 20 min, add tomorrow 9 Call Mum, add Friday 14:00 Dentist</source>
        <translation>‏add الفاظ میں لکھا وقت بھی سمجھتا ہے، عنوان سے پہلے یا بعد میں، انٹرفیس کی زبان، ڈیسک ٹاپ کی زبان یا انگریزی میں: add چائے 20 منٹ میں، add کل صبح 9 بجے امی کو فون، add جمعہ 14:00 ڈاکٹر</translation>
    </message>
</context>
</TS>
