<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en">
<context>
    <name>L10n</name>
    <message>
        <source>Timer</source>
        <translation>টাইমার</translation>
    </message>
    <message>
        <source>Reminder in 5 minutes</source>
        <translation>৫ মিনিট পরে রিমাইন্ডার</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>রিমাইন্ডার</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read nor kept aside, so changes are not saved yet.</source>
        <translation>আপনার সংরক্ষিত রিমাইন্ডারগুলো পড়া বা আলাদা করে রাখা যায়নি, তাই পরিবর্তনগুলো এখনও সংরক্ষণ হচ্ছে না।</translation>
    </message>
    <message>
        <source>%@ (was due %@)</source>
        <translation>%@ (নির্ধারিত সময় ছিল %@)</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>%@ পরে</translation>
    </message>
    <message>
        <source>At %@</source>
        <translation>%@-এ</translation>
    </message>
    <message>
        <source>The notification could not be shown: %@</source>
        <translation>বিজ্ঞপ্তি দেখানো যায়নি: %@</translation>
    </message>
    <message>
        <source>The notification could not be scheduled.</source>
        <translation>বিজ্ঞপ্তির সময় নির্ধারণ করা যায়নি।</translation>
    </message>
    <message>
        <source>MAINTENANCE</source>
        <translation>রক্ষণাবেক্ষণ</translation>
    </message>
    <message>
        <source>Delete expired reminders</source>
        <translation>মেয়াদোত্তীর্ণ রিমাইন্ডার মুছুন</translation>
    </message>
    <message>
        <source>Delete all…</source>
        <translation>সব মুছুন…</translation>
    </message>
    <message>
        <source>Reminder title</source>
        <translation>রিমাইন্ডারের শিরোনাম</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>শেষ সময়</translation>
    </message>
    <message>
        <source>Save reminder</source>
        <translation>রিমাইন্ডার সংরক্ষণ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>নতুন রিমাইন্ডার</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>চেহারা</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>স্বয়ংক্রিয়</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>হালকা</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>গাঢ়</translation>
    </message>
    <message>
        <source>Keyboard &amp; gestures</source>
        <translation>কীবোর্ড ও জেসচার</translation>
    </message>
    <message>
        <source>Quick usage guide</source>
        <translation>সংক্ষিপ্ত ব্যবহার নির্দেশিকা</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>Personalize your experience</source>
        <translation>নিজের মতো সাজিয়ে নিন</translation>
    </message>
    <message>
        <source>Your time, beautifully organized</source>
        <translation>আপনার সময়, সুন্দরভাবে সাজানো</translation>
    </message>
    <message>
        <source>Back to reminders</source>
        <translation>রিমাইন্ডারে ফিরুন</translation>
    </message>
    <message>
        <source>Delete all reminders?</source>
        <translation>সব রিমাইন্ডার মুছবেন?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ফিরুন</translation>
    </message>
    <message>
        <source>Quit Tollvik Reminder</source>
        <translation>Tollvik Reminder বন্ধ করুন</translation>
    </message>
    <message>
        <source>Or pull down to create</source>
        <translation>অথবা তৈরি করতে নিচে টানুন</translation>
    </message>
    <message>
        <source>Drag the tray bell to set a timer</source>
        <translation>টাইমার সেট করতে ট্রের ঘণ্টাটি টানুন</translation>
    </message>
    <message>
        <source>Press and drag down to choose a duration</source>
        <translation>সময়কাল বেছে নিতে চেপে ধরে নিচে টানুন</translation>
    </message>
    <message>
        <source>Reminder saved</source>
        <translation>রিমাইন্ডার সংরক্ষিত</translation>
    </message>
    <message>
        <source>Optional title</source>
        <translation>শিরোনাম (ঐচ্ছিক)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ</translation>
    </message>
    <message>
        <source>Save title</source>
        <translation>শিরোনাম সংরক্ষণ</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>মেয়াদোত্তীর্ণ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>শিরোনাম</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>নাম বদলান</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>আবার</translation>
    </message>
    <message>
        <source>Notification 5 minutes before deadline</source>
        <translation>শেষ সময়ের ৫ মিনিট আগে বিজ্ঞপ্তি</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>সরান</translation>
    </message>
    <message>
        <source>ACTIVE REMINDERS</source>
        <translation>সক্রিয় রিমাইন্ডার</translation>
    </message>
    <message>
        <source>QUICK START</source>
        <translation>দ্রুত শুরু</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>৫ মিনিট</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>১৫ মিনিট</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>১ ঘণ্টা</translation>
    </message>
    <message>
        <source>YOUR REMINDERS</source>
        <translation>আপনার রিমাইন্ডার</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>সব ঠিকঠাক</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>কিছু বাকি নেই</translation>
    </message>
    <message>
        <source>Nothing scheduled yet</source>
        <translation>এখনও কিছু নির্ধারিত নেই</translation>
    </message>
    <message>
        <source>Add a reminder to get started</source>
        <translation>শুরু করতে একটি রিমাইন্ডার যোগ করুন</translation>
    </message>
    <message>
        <source>LANGUAGE &amp; REGION</source>
        <translation>ভাষা ও অঞ্চল</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>অ্যাপের ভাষা</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>সিস্টেম ডিফল্ট</translation>
    </message>
    <message>
        <source>The interface updates immediately. System default follows your desktop&apos;s language.</source>
        <translation>ইন্টারফেস সঙ্গে সঙ্গে বদলে যায়। সিস্টেম ডিফল্ট আপনার ডেস্কটপের ভাষা অনুসরণ করে।</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>বিজ্ঞপ্তি</translation>
    </message>
    <message>
        <source>Alert 5 minutes before deadline</source>
        <translation>শেষ সময়ের ৫ মিনিট আগে সতর্কতা</translation>
    </message>
    <message>
        <source>Your desktop will show a notification with a sound when a reminder is 5 minutes away. Allow notifications for Tollvik Reminder in your desktop&apos;s settings.</source>
        <translation>কোনো রিমাইন্ডারের ৫ মিনিট বাকি থাকলে আপনার ডেস্কটপ শব্দসহ একটি বিজ্ঞপ্তি দেখাবে। ডেস্কটপের সেটিংসে Tollvik Reminder-এর বিজ্ঞপ্তির অনুমতি দিন।</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>Show countdown in the tray</source>
        <translation>ট্রেতে কাউন্টডাউন দেখান</translation>
    </message>
    <message>
        <source>Drag sensitivity</source>
        <translation>টানার সংবেদনশীলতা</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>সূক্ষ্ম</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>High</source>
        <translation>বেশি</translation>
    </message>
    <message>
        <source>Hold Alt while dragging to fine-tune the duration.</source>
        <translation>সময়কাল সূক্ষ্মভাবে ঠিক করতে টানার সময় Alt চেপে রাখুন।</translation>
    </message>
    <message>
        <source>Sync with desktop tasks</source>
        <translation>ডেস্কটপ টাস্কের সাথে সিঙ্ক</translation>
    </message>
    <message>
        <source>List for new reminders</source>
        <translation>নতুন রিমাইন্ডারের তালিকা</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>লগইনে খুলুন</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>আপডেট</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>আপডেট খুঁজুন…</translation>
    </message>
    <message>
        <source>Checks the signed update feed for a newer version of Tollvik Reminder.</source>
        <translation>Tollvik Reminder-এর নতুন সংস্করণের জন্য স্বাক্ষরিত আপডেট ফিড পরীক্ষা করে।</translation>
    </message>
    <message>
        <source>Updates need an update feed URL and a public signing key in the build configuration.</source>
        <translation>আপডেটের জন্য বিল্ড কনফিগারেশনে একটি আপডেট ফিড URL এবং একটি পাবলিক সাইনিং কী প্রয়োজন।</translation>
    </message>
    <message>
        <source>Updates are checked against signed releases and offered for secure installation.</source>
        <translation>আপডেটগুলো স্বাক্ষরিত রিলিজের সাথে মিলিয়ে দেখা হয় এবং নিরাপদে ইনস্টলের জন্য দেওয়া হয়।</translation>
    </message>
    <message>
        <source>Updates are not configured yet. Add a secure update feed URL and the public signing key to the build configuration to enable them.</source>
        <translation>আপডেট এখনও কনফিগার করা হয়নি। চালু করতে বিল্ড কনফিগারেশনে একটি নিরাপদ আপডেট ফিড URL এবং পাবলিক সাইনিং কী যোগ করুন।</translation>
    </message>
    <message>
        <source>Default list</source>
        <translation>ডিফল্ট তালিকা</translation>
    </message>
    <message>
        <source>Drag to create</source>
        <translation>টেনে তৈরি করুন</translation>
    </message>
    <message>
        <source>Drag the tray bell downward to choose a timer duration.</source>
        <translation>টাইমারের সময়কাল বেছে নিতে ট্রের ঘণ্টাটি নিচের দিকে টানুন।</translation>
    </message>
    <message>
        <source>Alt + drag</source>
        <translation>Alt + টানুন</translation>
    </message>
    <message>
        <source>Choose a title, date and time from the main menu.</source>
        <translation>মূল মেনু থেকে শিরোনাম, তারিখ ও সময় বেছে নিন।</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>দ্রুত শুরু</translation>
    </message>
    <message>
        <source>Start a timer in 5, 15 or 60 minutes with one click.</source>
        <translation>এক ক্লিকে ৫, ১৫ বা ৬০ মিনিটের টাইমার চালু করুন।</translation>
    </message>
    <message>
        <source>Return / Escape</source>
        <translation>Return / Escape</translation>
    </message>
    <message>
        <source>Press Return to save a reminder title, or Escape to close the title prompt.</source>
        <translation>রিমাইন্ডারের শিরোনাম সংরক্ষণ করতে Return চাপুন, অথবা শিরোনামের বাক্স বন্ধ করতে Escape চাপুন।</translation>
    </message>
    <message>
        <source>In 5 minutes</source>
        <translation>৫ মিনিট পরে</translation>
    </message>
    <message>
        <source>In an hour</source>
        <translation>১ ঘণ্টা পরে</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>আগামীকাল</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read. They were kept in %@.</source>
        <translation>আপনার সংরক্ষিত রিমাইন্ডারগুলো পড়া যায়নি। সেগুলো %@-এ রাখা হয়েছে।</translation>
    </message>
    <message>
        <source>The settings could not be read and the defaults are used. The old file was kept as %@.</source>
        <translation>সেটিংস পড়া যায়নি, তাই ডিফল্ট মান ব্যবহার করা হচ্ছে। পুরোনো ফাইলটি %@ নামে রাখা হয়েছে।</translation>
    </message>
    <message>
        <source>Turn on notifications for Tollvik Reminder in your desktop&apos;s settings to receive alerts.</source>
        <translation>সতর্কতা পেতে ডেস্কটপের সেটিংসে Tollvik Reminder-এর বিজ্ঞপ্তি চালু করুন।</translation>
    </message>
    <message>
        <source>Click to view reminders · Drag down to set a timer</source>
        <translation>রিমাইন্ডার দেখতে ক্লিক করুন · টাইমার সেট করতে নিচে টানুন</translation>
    </message>
    <message>
        <source>Your reminders could not be saved: one of them has a time out of range.</source>
        <translation>আপনার রিমাইন্ডারগুলো সংরক্ষণ করা যায়নি: এর একটির সময় সীমার বাইরে।</translation>
    </message>
    <message>
        <source>This reminder could not be set: its time is out of range.</source>
        <translation>এই রিমাইন্ডারটি সেট করা যায়নি: এর সময় সীমার বাইরে।</translation>
    </message>
    <message>
        <source>add needs a length, such as 25m, 90s, 1h30m or at 17:30</source>
        <translation>add-এর জন্য একটি সময়কাল দরকার, যেমন 25m, 90s, 1h30m বা at 17:30</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a length: write hours, minutes and seconds such as 25m, 90s or 1h30m</source>
        <translation>“%@” কোনো সময়কাল নয়: ঘণ্টা, মিনিট ও সেকেন্ড লিখুন, যেমন 25m, 90s বা 1h30m</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is no time at all: a timer runs at least one second</source>
        <translation>“%@”-এর সময়কাল শূন্য: টাইমার অন্তত এক সেকেন্ড চলে</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is longer than a year</source>
        <translation>“%@” এক বছরের বেশি</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a time of day: write at 17:30 (hours 0 to 23, minutes 00 to 59)</source>
        <translation>“%@” কোনো বৈধ সময় নয়: at 17:30 লিখুন (ঘণ্টা 0 থেকে 23, মিনিট 00 থেকে 59)</translation>
    </message>
    <message>
        <source>there is no session bus to reach the program on</source>
        <translation>অ্যাপে পৌঁছানোর জন্য কোনো সেশন বাস নেই</translation>
    </message>
    <message>
        <source>the program could not be started</source>
        <translation>অ্যাপ চালু করা যায়নি</translation>
    </message>
    <message>
        <source>the program quit as it started (is there a display?)</source>
        <translation>অ্যাপ চালু হওয়ার সঙ্গে সঙ্গেই বন্ধ হয়ে গেছে (কোনো ডিসপ্লে আছে কি?)</translation>
    </message>
    <message>
        <source>the program was started but did not appear on the session bus</source>
        <translation>অ্যাপ চালু হয়েছে, কিন্তু সেশন বাসে দেখা যায়নি</translation>
    </message>
    <message>
        <source>the running program did not answer: %@</source>
        <translation>চলমান অ্যাপ সাড়া দেয়নি: %@</translation>
    </message>
    <message>
        <source>the title is longer than %@ characters</source>
        <translation>শিরোনাম %@ অক্ষরের চেয়ে দীর্ঘ</translation>
    </message>
    <message>
        <source>Tollvik Reminder: countdown timers and reminders in the system tray.
Without a command it starts in the tray. The commands talk to the running program and start it when it is not running.

Commands:
  add LENGTH [TITLE]  add a timer; LENGTH is 25m, 90s, 1h30m or at 17:30
  list                list the entries with their countdowns
  show                open the panel</source>
        <translation>Tollvik Reminder: সিস্টেম ট্রেতে কাউন্টডাউন টাইমার ও রিমাইন্ডার।
কোনো কমান্ড ছাড়া চালালে এটি ট্রেতে চালু হয়। কমান্ডগুলো চলমান অ্যাপের সাথে যোগাযোগ করে, আর অ্যাপ চালু না থাকলে সেটি চালু করে।

কমান্ড:
  add LENGTH [TITLE]  একটি টাইমার যোগ করুন; LENGTH হলো 25m, 90s, 1h30m বা at 17:30
  list                এন্ট্রিগুলো তাদের কাউন্টডাউনসহ দেখান
  show                প্যানেল খুলুন</translation>
    </message>
    <message>
        <source>%@ takes no arguments</source>
        <translation>%@ কোনো আর্গুমেন্ট নেয় না</translation>
    </message>
    <message>
        <source>unknown command &quot;%@&quot;; see --help</source>
        <translation>অজানা কমান্ড “%@”; --help দেখুন</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder when you log in.</source>
        <translation>লগইন করার সময় Tollvik Reminder খুলুন।</translation>
    </message>
    <message>
        <source>The desktop did not accept opening at login: %@</source>
        <translation>ডেস্কটপ লগইনে খোলার অনুরোধ গ্রহণ করেনি: %@</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to open at login.</source>
        <translation>ডেস্কটপ লগইনে খোলার অনুরোধে সাড়া দেয়নি।</translation>
    </message>
    <message>
        <source>The desktop could not change opening at login.</source>
        <translation>ডেস্কটপ লগইনে খোলার সেটিং বদলাতে পারেনি।</translation>
    </message>
    <message>
        <source>%@ is not a secure (https) address.</source>
        <translation>%@ কোনো নিরাপদ (https) ঠিকানা নয়।</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>সার্ভার প্রত্যাশার চেয়ে বেশি ডেটা পাঠিয়েছে।</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not secure (https).</source>
        <translation>সার্ভার এমন একটি ঠিকানায় রিডাইরেক্ট করেছে যা নিরাপদ (https) নয়।</translation>
    </message>
    <message>
        <source>The update feed is not readable.</source>
        <translation>আপডেট ফিড পড়া যাচ্ছে না।</translation>
    </message>
    <message>
        <source>The update feed names no valid version.</source>
        <translation>আপডেট ফিডে কোনো বৈধ সংস্করণের উল্লেখ নেই।</translation>
    </message>
    <message>
        <source>The update feed offers no package for this kind of installation.</source>
        <translation>আপডেট ফিডে এই ধরনের ইনস্টলেশনের জন্য কোনো প্যাকেজ নেই।</translation>
    </message>
    <message>
        <source>The update package is not offered over HTTPS.</source>
        <translation>আপডেট প্যাকেজটি HTTPS-এর মাধ্যমে দেওয়া হচ্ছে না।</translation>
    </message>
    <message>
        <source>The update feed gives no valid package length.</source>
        <translation>আপডেট ফিডে প্যাকেজের কোনো বৈধ আকার দেওয়া নেই।</translation>
    </message>
    <message>
        <source>The update package has no valid signature.</source>
        <translation>আপডেট প্যাকেজে কোনো বৈধ স্বাক্ষর নেই।</translation>
    </message>
    <message>
        <source>Could not write %@: %@</source>
        <translation>%@ লেখা যায়নি: %@</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>আপডেট খোঁজা ব্যর্থ হয়েছে: %@</translation>
    </message>
    <message>
        <source>The download failed: %@</source>
        <translation>ডাউনলোড ব্যর্থ হয়েছে: %@</translation>
    </message>
    <message>
        <source>The download is incomplete: %@ of %@ bytes arrived. Nothing was installed.</source>
        <translation>ডাউনলোড অসম্পূর্ণ: মাত্র %@ বাইট এসেছে, মোট ছিল %@ বাইট। কিছুই ইনস্টল করা হয়নি।</translation>
    </message>
    <message>
        <source>The downloaded package is not signed with this program&apos;s key. Nothing was installed.</source>
        <translation>ডাউনলোড করা প্যাকেজটি এই অ্যাপের কী দিয়ে স্বাক্ষরিত নয়। কিছুই ইনস্টল করা হয়নি।</translation>
    </message>
    <message>
        <source>Could not create the folder %@.</source>
        <translation>ফোল্ডার %@ তৈরি করা যায়নি।</translation>
    </message>
    <message>
        <source>Could not remove %@: %@</source>
        <translation>%@ সরানো যায়নি: %@</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>ইনস্টল করুন</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>পরে</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>এই সংস্করণ এড়িয়ে যান</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>রিস্টার্ট করুন</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>সফটওয়্যার আপডেট</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>রিলিজ নোট</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>আপডেট ডাউনলোড হচ্ছে…</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>আপডেট খোঁজা হচ্ছে…</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is the newest version.</source>
        <translation>Tollvik Reminder %@ সর্বশেষ সংস্করণ।</translation>
    </message>
    <message>
        <source>The update is installed. Restart Tollvik Reminder to use the new version.</source>
        <translation>আপডেট ইনস্টল হয়েছে। নতুন সংস্করণ ব্যবহার করতে Tollvik Reminder রিস্টার্ট করুন।</translation>
    </message>
    <message>
        <source>The verified update was saved as %@ and opened with your software installer.</source>
        <translation>যাচাই করা আপডেটটি %@ নামে সংরক্ষিত হয়েছে এবং আপনার সফটওয়্যার ইনস্টলারে খোলা হয়েছে।</translation>
    </message>
    <message>
        <source>The verified update was saved as %@. Open it to install it.</source>
        <translation>যাচাই করা আপডেটটি %@ নামে সংরক্ষিত হয়েছে। ইনস্টল করতে এটি খুলুন।</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is available.</source>
        <translation>Tollvik Reminder %@ এখন পাওয়া যাচ্ছে।</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service could not be reached.</source>
        <translation>ডেস্কটপের টাস্ক পরিষেবায় পৌঁছানো যায়নি।</translation>
    </message>
    <message>
        <source>Choose a default task list in your desktop&apos;s tasks app.</source>
        <translation>আপনার ডেস্কটপের টাস্ক অ্যাপে একটি ডিফল্ট টাস্ক তালিকা বেছে নিন।</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service stopped. Your reminders are kept and mirrored again once it is back.</source>
        <translation>ডেস্কটপের টাস্ক পরিষেবা বন্ধ হয়ে গেছে। আপনার রিমাইন্ডারগুলো রাখা আছে এবং পরিষেবা ফিরলে আবার মিরর হবে।</translation>
    </message>
    <message>
        <source>Needs Evolution Data Server, the desktop&apos;s task service, which is not installed.</source>
        <translation>ডেস্কটপের টাস্ক পরিষেবা Evolution Data Server প্রয়োজন, যা ইনস্টল করা নেই।</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder</source>
        <translation>Tollvik Reminder খুলুন</translation>
    </message>
    <message>
        <source>Start a timer: %@</source>
        <translation>টাইমার শুরু করুন: %@</translation>
    </message>
    <message>
        <source>This desktop passes no drag from the tray bell. Pull down here, use the form above, or run “tollvik-reminder add 25m Tea” in a terminal.</source>
        <translation>এই ডেস্কটপ ট্রের ঘণ্টা থেকে টেনে আনা পাঠায় না। এখানে নিচে টানুন, উপরের ফর্মটি ব্যবহার করুন, অথবা টার্মিনালে “tollvik-reminder add 25m Tea” চালান।</translation>
    </message>
    <message>
        <source>Open the panel</source>
        <translation>প্যানেল খুলুন</translation>
    </message>
    <message>
        <source>Tollvik Reminder has no tray icon here</source>
        <translation>এখানে Tollvik Reminder-এর কোনো ট্রে আইকন নেই</translation>
    </message>
    <message>
        <source>Desktop tasks need this program&apos;s task module, which is not installed.</source>
        <translation>ডেস্কটপ টাস্কের জন্য এই প্রোগ্রামের টাস্ক মডিউল প্রয়োজন, যা ইনস্টল করা নেই।</translation>
    </message>
    <message>
        <source>This program&apos;s task module could not be loaded: %@</source>
        <translation>এই প্রোগ্রামের টাস্ক মডিউল লোড করা যায়নি: %@</translation>
    </message>
    <message>
        <source>This desktop shows no tray icons, so the bell cannot appear. On GNOME, turn on the AppIndicator extension (package gnome-shell-extension-appindicator) in Extensions. Until then, start Tollvik Reminder again to open its window.</source>
        <translation>এই ডেস্কটপ ট্রে আইকন দেখায় না, তাই ঘণ্টাটি দেখা যাবে না। GNOME-এ Extensions থেকে AppIndicator এক্সটেনশন (প্যাকেজ gnome-shell-extension-appindicator) চালু করুন। ততক্ষণ, এর উইন্ডো খুলতে Tollvik Reminder আবার চালু করুন।</translation>
    </message>
    <message>
        <source>The update helper did not answer in time.</source>
        <translation>আপডেট সহায়ক সময়মতো উত্তর দেয়নি।</translation>
    </message>
    <message>
        <source>The update helper could not be started: %@</source>
        <translation>আপডেট সহায়ক চালু করা যায়নি: %@</translation>
    </message>
    <message>
        <source>The update helper gave an answer that could not be read.</source>
        <translation>আপডেট সহায়ক এমন উত্তর দিয়েছে যা পড়া যায়নি।</translation>
    </message>
    <message>
        <source>The update helper stopped without an answer.</source>
        <translation>আপডেট সহায়ক উত্তর না দিয়েই থেমে গেছে।</translation>
    </message>
    <message>
        <source>The server could not be reached.</source>
        <translation>সার্ভারে পৌঁছানো যায়নি।</translation>
    </message>
    <message>
        <source>The update helper could not read the request.</source>
        <translation>আপডেট সহায়ক অনুরোধটি পড়তে পারেনি।</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is full.</source>
        <translation>পরিবর্তনগুলো %@-এ সংরক্ষণ করা যায়নি: ডিস্ক পূর্ণ।</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: your share of the disk (quota) is used up.</source>
        <translation>পরিবর্তনগুলো %@-এ সংরক্ষণ করা যায়নি: ডিস্কে আপনার অংশ (কোটা) শেষ হয়ে গেছে।</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the file would be larger than allowed.</source>
        <translation>পরিবর্তনগুলো %@-এ সংরক্ষণ করা যায়নি: ফাইলটি অনুমোদিত আকারের চেয়ে বড় হয়ে যেত।</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: permission denied.</source>
        <translation>পরিবর্তনগুলো %@-এ সংরক্ষণ করা যায়নি: অনুমতি নেই।</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is read-only.</source>
        <translation>পরিবর্তনগুলো %@-এ সংরক্ষণ করা যায়নি: ডিস্কটি শুধু পড়ার জন্য।</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk reported an error.</source>
        <translation>পরিবর্তনগুলো %@-এ সংরক্ষণ করা যায়নি: ডিস্ক একটি ত্রুটি জানিয়েছে।</translation>
    </message>
    <message>
        <source>Changes are not saved: %@ could not be read when the program started and is left as it was.</source>
        <translation>পরিবর্তনগুলো সংরক্ষিত হচ্ছে না: প্রোগ্রাম শুরু হওয়ার সময় %@ পড়া যায়নি, তাই সেটি যেমন ছিল তেমনই রাখা হয়েছে।</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: %@</source>
        <translation>পরিবর্তনগুলো %@-এ সংরক্ষণ করা যায়নি: %@</translation>
    </message>
    <message>
        <source>the running program answered in an unknown form (%@)</source>
        <translation>চলমান অ্যাপ অজানা রূপে সাড়া দিয়েছে (%@)</translation>
    </message>
    <message>
        <source>Sound even in Do Not Disturb</source>
        <translation>বিরক্ত করবেন না চালু থাকলেও শব্দ করুন</translation>
    </message>
    <message>
        <source>Ring until answered</source>
        <translation>উত্তর না দেওয়া পর্যন্ত বাজুক</translation>
    </message>
    <message>
        <source>At a deadline the alarm repeats, growing louder, until you snooze or close the notification or open this panel. It stops by itself after 10 minutes.</source>
        <translation>সময়সীমায় অ্যালার্ম বারবার বাজে এবং ক্রমে জোরালো হয়, যতক্ষণ না আপনি স্নুজ করেন, বিজ্ঞপ্তি বন্ধ করেন বা এই প্যানেল খোলেন। ১০ মিনিট পরে এটি নিজে থেকেই থেমে যায়।</translation>
    </message>
    <message>
        <source>%@ reminders were due while you were away</source>
        <translation>আপনার অনুপস্থিতিতে %@টি রিমাইন্ডারের সময় হয়েছিল</translation>
    </message>
    <message>
        <source>and %@ more</source>
        <translation>এবং আরও %@টি</translation>
    </message>
    <message>
        <source>%@ ago</source>
        <translation>%@ আগে</translation>
    </message>
    <message>
        <source>Snooze all 5 min</source>
        <translation>সবগুলো ৫ মিনিট পিছিয়ে দিন</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>Missed while you were away</source>
        <translation>আপনার অনুপস্থিতিতে ছুটে গেছে</translation>
    </message>
    <message>
        <source>Open or close the panel</source>
        <translation>প্যানেল খুলুন বা বন্ধ করুন</translation>
    </message>
    <message>
        <source>Start the last timer again</source>
        <translation>শেষ টাইমারটি আবার চালু করুন</translation>
    </message>
    <message>
        <source>%@ is not a key this keyboard has. Choose another shortcut.</source>
        <translation>%@ এই কীবোর্ডের কোনো কী নয়। অন্য একটি শর্টকাট বেছে নিন।</translation>
    </message>
    <message>
        <source>Another program already uses %@. Choose another shortcut.</source>
        <translation>অন্য একটি প্রোগ্রাম ইতিমধ্যে %@ ব্যবহার করছে। অন্য একটি শর্টকাট বেছে নিন।</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>কীবোর্ড</translation>
    </message>
    <message>
        <source>Click a shortcut and press the new keys. The shortcuts work in every program.</source>
        <translation>একটি শর্টকাটে ক্লিক করে নতুন কীগুলো চাপুন। শর্টকাটগুলো সব প্রোগ্রামে কাজ করে।</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Turn off: %@</source>
        <translation>বন্ধ করুন: %@</translation>
    </message>
    <message>
        <source>The desktop did not answer. The shortcut does not work.</source>
        <translation>ডেস্কটপ সাড়া দেয়নি। শর্টকাটটি কাজ করছে না।</translation>
    </message>
    <message>
        <source>The desktop did not accept %@ as a shortcut.</source>
        <translation>ডেস্কটপ %@ শর্টকাট হিসেবে গ্রহণ করেনি।</translation>
    </message>
    <message>
        <source>This desktop offers no shortcuts that work in every program.</source>
        <translation>এই ডেস্কটপ এমন শর্টকাট দেয় না যা সব প্রোগ্রামে কাজ করে।</translation>
    </message>
    <message>
        <source>Every %@ h</source>
        <translation>প্রতি %@ ঘণ্টা</translation>
    </message>
    <message>
        <source>Every %@ h, %@–%@</source>
        <translation>প্রতি %@ ঘণ্টা, %@–%@</translation>
    </message>
    <message>
        <source>Daily %@</source>
        <translation>প্রতিদিন %@</translation>
    </message>
    <message>
        <source>Weekdays %@</source>
        <translation>কর্মদিবস %@</translation>
    </message>
    <message>
        <source>Weekly %@</source>
        <translation>সাপ্তাহিক %@</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>পুনরাবৃত্তি</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>পুনরাবৃত্তি হয় না</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>প্রতিদিন</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>প্রতি কর্মদিবস</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>প্রতি সপ্তাহ</translation>
    </message>
    <message>
        <source>Every few hours</source>
        <translation>কয়েক ঘণ্টা পরপর</translation>
    </message>
    <message>
        <source>On chosen days</source>
        <translation>বাছাই করা দিনে</translation>
    </message>
    <message>
        <source>Hours between reminders</source>
        <translation>রিমাইন্ডারের মাঝে ঘণ্টা</translation>
    </message>
    <message>
        <source>From</source>
        <translation>থেকে</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>পর্যন্ত</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>প্রতি</translation>
    </message>
    <message>
        <source>h, from</source>
        <translation>ঘণ্টা, থেকে</translation>
    </message>
    <message>
        <source>to</source>
        <translation>পর্যন্ত</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+৫ মিনিট</translation>
    </message>
    <message>
        <source>--every needs a rule: %@</source>
        <translation>--every-এর একটি নিয়ম দরকার: %@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a recurrence: write %@</source>
        <translation>&quot;%@&quot; কোনো পুনরাবৃত্তি নয়: লিখুন %@</translation>
    </message>
    <message>
        <source>extend needs a name or id and a length, such as extend Tea 5m</source>
        <translation>extend-এর একটি নাম বা id এবং সময়কাল দরকার, যেমন extend Tea 5m</translation>
    </message>
    <message>
        <source>%@ needs the name or id of an entry</source>
        <translation>%@-এর একটি এন্ট্রির নাম বা id দরকার</translation>
    </message>
    <message>
        <source>Paused · %@</source>
        <translation>বিরতিতে · %@</translation>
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
                      যে রিমাইন্ডার আবার আসে; RULE হলো day, weekday, week,
                      mon,thu, 2h বা 2h,8:00-20:00
  pause NAME|ID       চলমান টাইমার থামিয়ে রাখুন; তার সময় থেকে যায়
  resume NAME|ID      থামানো টাইমার আবার চালান
  extend NAME|ID LENGTH
                      একটি এন্ট্রিকে আরও সময় দিন, যেমন extend Tea 5m</translation>
    </message>
    <message>
        <source>add, list, show, pause, resume or extend</source>
        <translation>add, list, show, pause, resume বা extend</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+১ মিনিট</translation>
    </message>
    <message>
        <source>+15 min</source>
        <translation>+১৫ মিনিট</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>আবার চালান</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>থামান</translation>
    </message>
    <message>
        <source>Delete this one or all of them?</source>
        <translation>শুধু এটি মুছবেন, নাকি সবগুলো?</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>শুধু এটি</translation>
    </message>
    <message>
        <source>All</source>
        <translation>সবগুলো</translation>
    </message>
    <message>
        <source>P pauses or resumes a timer, + gives it 5 more minutes.</source>
        <translation>P টাইমার থামায় বা আবার চালায়, + তাকে আরও ৫ মিনিট দেয়।</translation>
    </message>
    <message>
        <source>The settings file %@ could not be opened (%@). The defaults are used, and nothing is saved until it can be opened.</source>
        <translation>সেটিংস ফাইল %@ খোলা যায়নি (%@)। ডিফল্ট মান ব্যবহার করা হচ্ছে, এবং ফাইলটি খোলা না যাওয়া পর্যন্ত কিছুই সংরক্ষণ করা হবে না।</translation>
    </message>
    <message>
        <source>The settings file %@ could not be read nor moved aside. The defaults are used, and nothing is saved.</source>
        <translation>সেটিংস ফাইল %@ পড়া বা সরিয়ে রাখা যায়নি। ডিফল্ট মান ব্যবহার করা হচ্ছে, এবং কিছুই সংরক্ষণ করা হবে না।</translation>
    </message>
    <message>
        <source>Click to view reminders or set a timer</source>
        <translation>রিমাইন্ডার দেখতে বা টাইমার সেট করতে ক্লিক করুন</translation>
    </message>
    <message>
        <source>Type a time and a title, such as &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>সময় ও শিরোনাম লিখুন, যেমন “চা ২০ মিনিট পরে” বা “আগামীকাল সকাল ৯টায় মাকে ফোন”</translation>
    </message>
    <message>
        <source>No time found in &quot;%@&quot;: write, for example, &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>“%@”-এ কোনো সময় পাওয়া যায়নি: যেমন লিখুন “চা ২০ মিনিট পরে” বা “আগামীকাল সকাল ৯টায় মাকে ফোন”</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a date</source>
        <translation>“%@” কোনো তারিখ নয়</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is more than a year away</source>
        <translation>“%@” এক বছরেরও বেশি দূরে</translation>
    </message>
    <message>
        <source>&quot;%@&quot; gives the time a second time</source>
        <translation>“%@” সময়টি দ্বিতীয়বার বলে</translation>
    </message>
    <message>
        <source>&quot;%@&quot; has already passed</source>
        <translation>“%@” ইতিমধ্যে পেরিয়ে গেছে</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>আজ %@</translation>
    </message>
    <message>
        <source>tomorrow %@</source>
        <translation>আগামীকাল %@</translation>
    </message>
    <message>
        <source>%@ — %@, in %@</source>
        <translation>%@ — %@, %@ পরে</translation>
    </message>
    <message>
        <source>Tea in 20 min, tomorrow 9 Call Mum</source>
        <translation>চা ২০ মিনিট পরে, আগামীকাল সকাল ৯টায় মাকে ফোন</translation>
    </message>
    <message>
        <source>New entry in words</source>
        <translation>শব্দে নতুন এন্ট্রি</translation>
    </message>
    <message>
        <source>add needs a time, such as: add 25m Tea, add Tea in 20 min, add tomorrow 9 Call Mum</source>
        <translation>add-এর একটি সময় দরকার, যেমন: add 25m চা, add চা ২০ মিনিট পরে, add আগামীকাল সকাল ৯টায় মাকে ফোন</translation>
    </message>
    <message>
        <source>add also takes the time in words, before or after the title, in the interface language, the desktop&apos;s or English: add Tea in 20 min, add tomorrow 9 Call Mum, add Friday 14:00 Dentist</source>
        <translation>add শব্দে লেখা সময়ও বোঝে, শিরোনামের আগে বা পরে, ইন্টারফেসের ভাষায়, ডেস্কটপের ভাষায় বা ইংরেজিতে: add চা ২০ মিনিট পরে, add আগামীকাল সকাল ৯টায় মাকে ফোন, add শুক্রবার ১৪:০০ ডাক্তার</translation>
    </message>
</context>
</TS>
