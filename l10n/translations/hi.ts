<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>L10n</name>
    <message>
        <source>Timer</source>
        <translation>टाइमर</translation>
    </message>
    <message>
        <source>Reminder in 5 minutes</source>
        <translation>5 मिनट में रिमाइंडर</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>रिमाइंडर</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read nor kept aside, so changes are not saved yet.</source>
        <translation>आपके सहेजे गए रिमाइंडर न तो पढ़े जा सके और न ही अलग रखे जा सके, इसलिए अभी बदलाव सहेजे नहीं जा रहे हैं।</translation>
    </message>
    <message>
        <source>%@ (was due %@)</source>
        <translation>%@ (नियत समय %@ था)</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>%@ में</translation>
    </message>
    <message>
        <source>At %@</source>
        <translation>%@ बजे</translation>
    </message>
    <message>
        <source>The notification could not be shown: %@</source>
        <translation>सूचना नहीं दिखाई जा सकी: %@</translation>
    </message>
    <message>
        <source>The notification could not be scheduled.</source>
        <translation>सूचना शेड्यूल नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>MAINTENANCE</source>
        <translation>रखरखाव</translation>
    </message>
    <message>
        <source>Delete expired reminders</source>
        <translation>समाप्त रिमाइंडर हटाएँ</translation>
    </message>
    <message>
        <source>Delete all…</source>
        <translation>सभी हटाएँ…</translation>
    </message>
    <message>
        <source>Reminder title</source>
        <translation>रिमाइंडर का शीर्षक</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>समय-सीमा</translation>
    </message>
    <message>
        <source>Save reminder</source>
        <translation>रिमाइंडर सहेजें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>नया रिमाइंडर</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>रूप-रंग</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>स्वचालित</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>हल्का</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>गहरा</translation>
    </message>
    <message>
        <source>Keyboard &amp; gestures</source>
        <translation>कीबोर्ड और जेस्चर</translation>
    </message>
    <message>
        <source>Quick usage guide</source>
        <translation>झटपट उपयोग गाइड</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Personalize your experience</source>
        <translation>अपने हिसाब से बदलें</translation>
    </message>
    <message>
        <source>Your time, beautifully organized</source>
        <translation>आपका समय, सुंदर ढंग से व्यवस्थित</translation>
    </message>
    <message>
        <source>Back to reminders</source>
        <translation>रिमाइंडर पर वापस जाएँ</translation>
    </message>
    <message>
        <source>Delete all reminders?</source>
        <translation>सभी रिमाइंडर हटाएँ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
    <message>
        <source>Quit Tollvik Reminder</source>
        <translation>Tollvik Reminder बंद करें</translation>
    </message>
    <message>
        <source>Or pull down to create</source>
        <translation>या बनाने के लिए नीचे खींचें</translation>
    </message>
    <message>
        <source>Drag the tray bell to set a timer</source>
        <translation>टाइमर लगाने के लिए ट्रे की घंटी खींचें</translation>
    </message>
    <message>
        <source>Press and drag down to choose a duration</source>
        <translation>अवधि चुनने के लिए दबाकर नीचे खींचें</translation>
    </message>
    <message>
        <source>Reminder saved</source>
        <translation>रिमाइंडर सहेजा गया</translation>
    </message>
    <message>
        <source>Optional title</source>
        <translation>शीर्षक (वैकल्पिक)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Save title</source>
        <translation>शीर्षक सहेजें</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>समाप्त</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>दोहराएँ</translation>
    </message>
    <message>
        <source>Notification 5 minutes before deadline</source>
        <translation>समय-सीमा से 5 मिनट पहले सूचना</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>ACTIVE REMINDERS</source>
        <translation>सक्रिय रिमाइंडर</translation>
    </message>
    <message>
        <source>QUICK START</source>
        <translation>झटपट शुरुआत</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 मिनट</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 मिनट</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 घंटा</translation>
    </message>
    <message>
        <source>YOUR REMINDERS</source>
        <translation>आपके रिमाइंडर</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>सब ठीक चल रहा है</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>कुछ बाकी नहीं</translation>
    </message>
    <message>
        <source>Nothing scheduled yet</source>
        <translation>अभी कुछ तय नहीं है</translation>
    </message>
    <message>
        <source>Add a reminder to get started</source>
        <translation>शुरू करने के लिए एक रिमाइंडर जोड़ें</translation>
    </message>
    <message>
        <source>LANGUAGE &amp; REGION</source>
        <translation>भाषा और क्षेत्र</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>ऐप की भाषा</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>सिस्टम डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>The interface updates immediately. System default follows your desktop&apos;s language.</source>
        <translation>इंटरफ़ेस तुरंत बदल जाता है। सिस्टम डिफ़ॉल्ट आपके डेस्कटॉप की भाषा अपनाता है।</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>Alert 5 minutes before deadline</source>
        <translation>समय-सीमा से 5 मिनट पहले अलर्ट</translation>
    </message>
    <message>
        <source>Your desktop will show a notification with a sound when a reminder is 5 minutes away. Allow notifications for Tollvik Reminder in your desktop&apos;s settings.</source>
        <translation>रिमाइंडर में 5 मिनट बचने पर आपका डेस्कटॉप आवाज़ के साथ सूचना दिखाएगा। अपने डेस्कटॉप की सेटिंग्स में Tollvik Reminder के लिए सूचनाओं की अनुमति दें।</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Show countdown in the tray</source>
        <translation>ट्रे में उलटी गिनती दिखाएँ</translation>
    </message>
    <message>
        <source>Drag sensitivity</source>
        <translation>खींचने की संवेदनशीलता</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>बारीक</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>High</source>
        <translation>तेज़</translation>
    </message>
    <message>
        <source>Hold Alt while dragging to fine-tune the duration.</source>
        <translation>अवधि को बारीकी से तय करने के लिए खींचते समय Alt दबाए रखें।</translation>
    </message>
    <message>
        <source>Sync with desktop tasks</source>
        <translation>डेस्कटॉप कार्यों के साथ सिंक करें</translation>
    </message>
    <message>
        <source>List for new reminders</source>
        <translation>नए रिमाइंडर की सूची</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>लॉग इन पर खोलें</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>अपडेट देखें…</translation>
    </message>
    <message>
        <source>Checks the signed update feed for a newer version of Tollvik Reminder.</source>
        <translation>Tollvik Reminder के नए संस्करण के लिए हस्ताक्षरित अपडेट फ़ीड जाँचता है।</translation>
    </message>
    <message>
        <source>Updates need an update feed URL and a public signing key in the build configuration.</source>
        <translation>अपडेट के लिए बिल्ड कॉन्फ़िगरेशन में अपडेट फ़ीड का URL और सार्वजनिक हस्ताक्षर कुंजी चाहिए।</translation>
    </message>
    <message>
        <source>Updates are checked against signed releases and offered for secure installation.</source>
        <translation>अपडेट को हस्ताक्षरित रिलीज़ से मिलाकर जाँचा जाता है और सुरक्षित इंस्टॉलेशन के लिए पेश किया जाता है।</translation>
    </message>
    <message>
        <source>Updates are not configured yet. Add a secure update feed URL and the public signing key to the build configuration to enable them.</source>
        <translation>अपडेट अभी कॉन्फ़िगर नहीं हैं। इन्हें चालू करने के लिए बिल्ड कॉन्फ़िगरेशन में सुरक्षित अपडेट फ़ीड का URL और सार्वजनिक हस्ताक्षर कुंजी जोड़ें।</translation>
    </message>
    <message>
        <source>Default list</source>
        <translation>डिफ़ॉल्ट सूची</translation>
    </message>
    <message>
        <source>Drag to create</source>
        <translation>बनाने के लिए खींचें</translation>
    </message>
    <message>
        <source>Drag the tray bell downward to choose a timer duration.</source>
        <translation>टाइमर की अवधि चुनने के लिए ट्रे की घंटी को नीचे की ओर खींचें।</translation>
    </message>
    <message>
        <source>Alt + drag</source>
        <translation>Alt + खींचें</translation>
    </message>
    <message>
        <source>Choose a title, date and time from the main menu.</source>
        <translation>मुख्य मेन्यू से शीर्षक, तारीख और समय चुनें।</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>झटपट शुरुआत</translation>
    </message>
    <message>
        <source>Start a timer in 5, 15 or 60 minutes with one click.</source>
        <translation>एक क्लिक में 5, 15 या 60 मिनट का टाइमर शुरू करें।</translation>
    </message>
    <message>
        <source>Return / Escape</source>
        <translation>Return / Escape</translation>
    </message>
    <message>
        <source>Press Return to save a reminder title, or Escape to close the title prompt.</source>
        <translation>रिमाइंडर का शीर्षक सहेजने के लिए Return दबाएँ, या शीर्षक बॉक्स बंद करने के लिए Escape दबाएँ।</translation>
    </message>
    <message>
        <source>In 5 minutes</source>
        <translation>5 मिनट में</translation>
    </message>
    <message>
        <source>In an hour</source>
        <translation>एक घंटे में</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>कल</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read. They were kept in %@.</source>
        <translation>आपके सहेजे गए रिमाइंडर पढ़े नहीं जा सके। उन्हें %@ में रखा गया है।</translation>
    </message>
    <message>
        <source>The settings could not be read and the defaults are used. The old file was kept as %@.</source>
        <translation>सेटिंग्स पढ़ी नहीं जा सकीं, इसलिए डिफ़ॉल्ट इस्तेमाल हो रहे हैं। पुरानी फ़ाइल %@ के रूप में रखी गई है।</translation>
    </message>
    <message>
        <source>Turn on notifications for Tollvik Reminder in your desktop&apos;s settings to receive alerts.</source>
        <translation>अलर्ट पाने के लिए अपने डेस्कटॉप की सेटिंग्स में Tollvik Reminder की सूचनाएँ चालू करें।</translation>
    </message>
    <message>
        <source>Click to view reminders · Drag down to set a timer</source>
        <translation>रिमाइंडर देखने के लिए क्लिक करें · टाइमर लगाने के लिए नीचे खींचें</translation>
    </message>
    <message>
        <source>Your reminders could not be saved: one of them has a time out of range.</source>
        <translation>आपके रिमाइंडर सहेजे नहीं जा सके: उनमें से एक का समय सीमा से बाहर है।</translation>
    </message>
    <message>
        <source>This reminder could not be set: its time is out of range.</source>
        <translation>यह रिमाइंडर सेट नहीं हो सका: इसका समय सीमा से बाहर है।</translation>
    </message>
    <message>
        <source>add needs a length, such as 25m, 90s, 1h30m or at 17:30</source>
        <translation>add के लिए अवधि चाहिए, जैसे 25m, 90s, 1h30m या at 17:30</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a length: write hours, minutes and seconds such as 25m, 90s or 1h30m</source>
        <translation>“%@” कोई अवधि नहीं है: घंटे, मिनट और सेकंड लिखें, जैसे 25m, 90s या 1h30m</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is no time at all: a timer runs at least one second</source>
        <translation>“%@” की अवधि शून्य है: टाइमर कम से कम एक सेकंड चलता है</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is longer than a year</source>
        <translation>“%@” एक साल से ज़्यादा है</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a time of day: write at 17:30 (hours 0 to 23, minutes 00 to 59)</source>
        <translation>“%@” कोई मान्य समय नहीं है: at 17:30 लिखें (घंटे 0 से 23, मिनट 00 से 59)</translation>
    </message>
    <message>
        <source>there is no session bus to reach the program on</source>
        <translation>ऐप तक पहुँचने के लिए कोई सेशन बस नहीं है</translation>
    </message>
    <message>
        <source>the program could not be started</source>
        <translation>ऐप शुरू नहीं किया जा सका</translation>
    </message>
    <message>
        <source>the program quit as it started (is there a display?)</source>
        <translation>ऐप शुरू होते ही बंद हो गया (क्या कोई डिस्प्ले उपलब्ध है?)</translation>
    </message>
    <message>
        <source>the program was started but did not appear on the session bus</source>
        <translation>ऐप शुरू तो हुआ, पर सेशन बस पर दिखाई नहीं दिया</translation>
    </message>
    <message>
        <source>the running program did not answer: %@</source>
        <translation>चल रहे ऐप ने जवाब नहीं दिया: %@</translation>
    </message>
    <message>
        <source>the title is longer than %@ characters</source>
        <translation>शीर्षक %@ अक्षरों से लंबा है</translation>
    </message>
    <message>
        <source>Tollvik Reminder: countdown timers and reminders in the system tray.
Without a command it starts in the tray. The commands talk to the running program and start it when it is not running.

Commands:
  add LENGTH [TITLE]  add a timer; LENGTH is 25m, 90s, 1h30m or at 17:30
  list                list the entries with their countdowns
  show                open the panel</source>
        <translation>Tollvik Reminder: सिस्टम ट्रे में उलटी गिनती वाले टाइमर और रिमाइंडर।
बिना कमांड के यह ट्रे में शुरू होता है। कमांड चल रहे ऐप से संपर्क करती हैं, और ऐप न चल रहा हो तो उसे शुरू कर देती हैं।

कमांड:
  add LENGTH [TITLE]  टाइमर जोड़ें; LENGTH के रूप में 25m, 90s, 1h30m या at 17:30 दें
  list                प्रविष्टियों को उनकी उलटी गिनती के साथ दिखाएँ
  show                पैनल खोलें</translation>
    </message>
    <message>
        <source>%@ takes no arguments</source>
        <translation>%@ कोई आर्ग्युमेंट नहीं लेता</translation>
    </message>
    <message>
        <source>unknown command &quot;%@&quot;; see --help</source>
        <translation>अज्ञात कमांड “%@”; --help देखें</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder when you log in.</source>
        <translation>लॉग इन करने पर Tollvik Reminder खोलें।</translation>
    </message>
    <message>
        <source>The desktop did not accept opening at login: %@</source>
        <translation>डेस्कटॉप ने लॉग इन पर खोलने की अनुमति नहीं दी: %@</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to open at login.</source>
        <translation>डेस्कटॉप ने लॉग इन पर खोलने के अनुरोध का जवाब नहीं दिया।</translation>
    </message>
    <message>
        <source>The desktop could not change opening at login.</source>
        <translation>डेस्कटॉप लॉग इन पर खोलने की सेटिंग नहीं बदल सका।</translation>
    </message>
    <message>
        <source>%@ is not a secure (https) address.</source>
        <translation>%@ सुरक्षित (https) पता नहीं है।</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>सर्वर ने उम्मीद से ज़्यादा डेटा भेजा।</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not secure (https).</source>
        <translation>सर्वर ने ऐसे पते पर रीडायरेक्ट किया जो सुरक्षित (https) नहीं है।</translation>
    </message>
    <message>
        <source>The update feed is not readable.</source>
        <translation>अपडेट फ़ीड को पढ़ा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>The update feed names no valid version.</source>
        <translation>अपडेट फ़ीड में कोई मान्य संस्करण नहीं बताया गया है।</translation>
    </message>
    <message>
        <source>The update feed offers no package for this kind of installation.</source>
        <translation>अपडेट फ़ीड में इस तरह के इंस्टॉलेशन के लिए कोई पैकेज नहीं है।</translation>
    </message>
    <message>
        <source>The update package is not offered over HTTPS.</source>
        <translation>अपडेट पैकेज HTTPS पर उपलब्ध नहीं कराया गया है।</translation>
    </message>
    <message>
        <source>The update feed gives no valid package length.</source>
        <translation>अपडेट फ़ीड में पैकेज का कोई मान्य आकार नहीं दिया गया है।</translation>
    </message>
    <message>
        <source>The update package has no valid signature.</source>
        <translation>अपडेट पैकेज पर कोई मान्य हस्ताक्षर नहीं है।</translation>
    </message>
    <message>
        <source>Could not write %@: %@</source>
        <translation>%@ लिखा नहीं जा सका: %@</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>अपडेट की जाँच विफल रही: %@</translation>
    </message>
    <message>
        <source>The download failed: %@</source>
        <translation>डाउनलोड विफल रहा: %@</translation>
    </message>
    <message>
        <source>The download is incomplete: %@ of %@ bytes arrived. Nothing was installed.</source>
        <translation>डाउनलोड अधूरा है: केवल %@ बाइट मिले, जबकि कुल %@ बाइट थे। कुछ भी इंस्टॉल नहीं किया गया।</translation>
    </message>
    <message>
        <source>The downloaded package is not signed with this program&apos;s key. Nothing was installed.</source>
        <translation>डाउनलोड किया गया पैकेज इस ऐप की कुंजी से हस्ताक्षरित नहीं है। कुछ भी इंस्टॉल नहीं किया गया।</translation>
    </message>
    <message>
        <source>Could not create the folder %@.</source>
        <translation>फ़ोल्डर %@ नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>Could not remove %@: %@</source>
        <translation>%@ हटाया नहीं जा सका: %@</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>इंस्टॉल करें</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>यह संस्करण छोड़ें</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>रीस्टार्ट करें</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>सॉफ़्टवेयर अपडेट</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>रिलीज़ नोट्स</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>अपडेट डाउनलोड हो रहा है…</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>अपडेट की जाँच हो रही है…</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is the newest version.</source>
        <translation>Tollvik Reminder %@ नवीनतम संस्करण है।</translation>
    </message>
    <message>
        <source>The update is installed. Restart Tollvik Reminder to use the new version.</source>
        <translation>अपडेट इंस्टॉल हो गया है। नया संस्करण इस्तेमाल करने के लिए Tollvik Reminder को रीस्टार्ट करें।</translation>
    </message>
    <message>
        <source>The verified update was saved as %@ and opened with your software installer.</source>
        <translation>सत्यापित अपडेट %@ के रूप में सहेजा गया और आपके सॉफ़्टवेयर इंस्टॉलर में खोला गया।</translation>
    </message>
    <message>
        <source>The verified update was saved as %@. Open it to install it.</source>
        <translation>सत्यापित अपडेट %@ के रूप में सहेजा गया है। इसे इंस्टॉल करने के लिए खोलें।</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is available.</source>
        <translation>Tollvik Reminder %@ उपलब्ध है।</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service could not be reached.</source>
        <translation>डेस्कटॉप की कार्य सेवा से संपर्क नहीं हो सका।</translation>
    </message>
    <message>
        <source>Choose a default task list in your desktop&apos;s tasks app.</source>
        <translation>अपने डेस्कटॉप के कार्य ऐप में एक डिफ़ॉल्ट कार्य सूची चुनें।</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service stopped. Your reminders are kept and mirrored again once it is back.</source>
        <translation>डेस्कटॉप की कार्य सेवा बंद हो गई। आपके रिमाइंडर सुरक्षित हैं और सेवा लौटने पर फिर से मिरर होंगे।</translation>
    </message>
    <message>
        <source>Needs Evolution Data Server, the desktop&apos;s task service, which is not installed.</source>
        <translation>इसके लिए डेस्कटॉप की कार्य सेवा Evolution Data Server चाहिए, जो इंस्टॉल नहीं है।</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder</source>
        <translation>Tollvik Reminder खोलें</translation>
    </message>
    <message>
        <source>Start a timer: %@</source>
        <translation>टाइमर शुरू करें: %@</translation>
    </message>
    <message>
        <source>This desktop passes no drag from the tray bell. Pull down here, use the form above, or run “tollvik-reminder add 25m Tea” in a terminal.</source>
        <translation>यह डेस्कटॉप ट्रे की घंटी से खींचना आगे नहीं भेजता। यहाँ नीचे खींचें, ऊपर दिया फ़ॉर्म इस्तेमाल करें, या टर्मिनल में “tollvik-reminder add 25m Tea” चलाएँ।</translation>
    </message>
    <message>
        <source>Open the panel</source>
        <translation>पैनल खोलें</translation>
    </message>
    <message>
        <source>Tollvik Reminder has no tray icon here</source>
        <translation>यहाँ Tollvik Reminder का कोई ट्रे आइकन नहीं है</translation>
    </message>
    <message>
        <source>Desktop tasks need this program&apos;s task module, which is not installed.</source>
        <translation>डेस्कटॉप कार्यों के लिए इस प्रोग्राम का कार्य मॉड्यूल चाहिए, जो इंस्टॉल नहीं है।</translation>
    </message>
    <message>
        <source>This program&apos;s task module could not be loaded: %@</source>
        <translation>इस प्रोग्राम का कार्य मॉड्यूल लोड नहीं हो सका: %@</translation>
    </message>
    <message>
        <source>This desktop shows no tray icons, so the bell cannot appear. On GNOME, turn on the AppIndicator extension (package gnome-shell-extension-appindicator) in Extensions. Until then, start Tollvik Reminder again to open its window.</source>
        <translation>यह डेस्कटॉप ट्रे आइकन नहीं दिखाता, इसलिए घंटी दिखाई नहीं दे सकती। GNOME में, Extensions में AppIndicator एक्सटेंशन (पैकेज gnome-shell-extension-appindicator) चालू करें। तब तक, इसकी विंडो खोलने के लिए Tollvik Reminder फिर से शुरू करें।</translation>
    </message>
    <message>
        <source>The update helper did not answer in time.</source>
        <translation>अपडेट सहायक ने समय पर उत्तर नहीं दिया।</translation>
    </message>
    <message>
        <source>The update helper could not be started: %@</source>
        <translation>अपडेट सहायक शुरू नहीं हो सका: %@</translation>
    </message>
    <message>
        <source>The update helper gave an answer that could not be read.</source>
        <translation>अपडेट सहायक ने ऐसा उत्तर दिया जिसे पढ़ा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The update helper stopped without an answer.</source>
        <translation>अपडेट सहायक बिना उत्तर दिए रुक गया।</translation>
    </message>
    <message>
        <source>The server could not be reached.</source>
        <translation>सर्वर तक नहीं पहुँचा जा सका।</translation>
    </message>
    <message>
        <source>The update helper could not read the request.</source>
        <translation>अपडेट सहायक अनुरोध नहीं पढ़ सका।</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is full.</source>
        <translation>बदलाव %@ में सहेजे नहीं जा सके: डिस्क भर गई है।</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: your share of the disk (quota) is used up.</source>
        <translation>बदलाव %@ में सहेजे नहीं जा सके: डिस्क में आपका हिस्सा (कोटा) खत्म हो गया है।</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the file would be larger than allowed.</source>
        <translation>बदलाव %@ में सहेजे नहीं जा सके: फ़ाइल अनुमत आकार से बड़ी हो जाती।</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: permission denied.</source>
        <translation>बदलाव %@ में सहेजे नहीं जा सके: अनुमति नहीं मिली।</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is read-only.</source>
        <translation>बदलाव %@ में सहेजे नहीं जा सके: डिस्क केवल पढ़ने के लिए है।</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk reported an error.</source>
        <translation>बदलाव %@ में सहेजे नहीं जा सके: डिस्क ने एक त्रुटि बताई।</translation>
    </message>
    <message>
        <source>Changes are not saved: %@ could not be read when the program started and is left as it was.</source>
        <translation>बदलाव सहेजे नहीं जा रहे: प्रोग्राम शुरू होते समय %@ पढ़ी नहीं जा सकी और उसे जैसी थी वैसी ही छोड़ दिया गया है।</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: %@</source>
        <translation>बदलाव %@ में सहेजे नहीं जा सके: %@</translation>
    </message>
    <message>
        <source>the running program answered in an unknown form (%@)</source>
        <translation>चल रहे ऐप ने अज्ञात रूप में जवाब दिया (%@)</translation>
    </message>
    <message>
        <source>Sound even in Do Not Disturb</source>
        <translation>परेशान न करें में भी ध्वनि बजाएँ</translation>
    </message>
    <message>
        <source>Ring until answered</source>
        <translation>जवाब मिलने तक बजाएँ</translation>
    </message>
    <message>
        <source>At a deadline the alarm repeats, growing louder, until you snooze or close the notification or open this panel. It stops by itself after 10 minutes.</source>
        <translation>समय सीमा पर अलार्म दोहराता है और धीरे-धीरे तेज़ होता है, जब तक आप स्नूज़ न करें, सूचना बंद न करें या यह पैनल न खोलें। 10 मिनट बाद यह अपने आप रुक जाता है।</translation>
    </message>
    <message>
        <source>%@ reminders were due while you were away</source>
        <translation>आपकी अनुपस्थिति में %@ रिमाइंडर का समय हो गया</translation>
    </message>
    <message>
        <source>and %@ more</source>
        <translation>और %@ अन्य</translation>
    </message>
    <message>
        <source>%@ ago</source>
        <translation>%@ पहले</translation>
    </message>
    <message>
        <source>Snooze all 5 min</source>
        <translation>सभी को 5 मिनट टालें</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Missed while you were away</source>
        <translation>आपकी अनुपस्थिति में छूट गया</translation>
    </message>
    <message>
        <source>Open or close the panel</source>
        <translation>पैनल खोलें या बंद करें</translation>
    </message>
    <message>
        <source>Start the last timer again</source>
        <translation>पिछला टाइमर फिर से शुरू करें</translation>
    </message>
    <message>
        <source>%@ is not a key this keyboard has. Choose another shortcut.</source>
        <translation>%@ इस कीबोर्ड की कुंजी नहीं है। कोई दूसरा शॉर्टकट चुनें।</translation>
    </message>
    <message>
        <source>Another program already uses %@. Choose another shortcut.</source>
        <translation>कोई दूसरा प्रोग्राम पहले से %@ का उपयोग कर रहा है। कोई दूसरा शॉर्टकट चुनें।</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>कीबोर्ड</translation>
    </message>
    <message>
        <source>Click a shortcut and press the new keys. The shortcuts work in every program.</source>
        <translation>किसी शॉर्टकट पर क्लिक करें और नई कुंजियाँ दबाएँ। शॉर्टकट हर प्रोग्राम में काम करते हैं।</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Turn off: %@</source>
        <translation>बंद करें: %@</translation>
    </message>
    <message>
        <source>The desktop did not answer. The shortcut does not work.</source>
        <translation>डेस्कटॉप ने जवाब नहीं दिया। शॉर्टकट काम नहीं करता।</translation>
    </message>
    <message>
        <source>The desktop did not accept %@ as a shortcut.</source>
        <translation>डेस्कटॉप ने %@ को शॉर्टकट के रूप में स्वीकार नहीं किया।</translation>
    </message>
    <message>
        <source>This desktop offers no shortcuts that work in every program.</source>
        <translation>यह डेस्कटॉप ऐसे शॉर्टकट नहीं देता जो हर प्रोग्राम में काम करें।</translation>
    </message>
    <message>
        <source>Every %@ h</source>
        <translation>हर %@ घंटे</translation>
    </message>
    <message>
        <source>Every %@ h, %@–%@</source>
        <translation>हर %@ घंटे, %@–%@</translation>
    </message>
    <message>
        <source>Daily %@</source>
        <translation>रोज़ %@</translation>
    </message>
    <message>
        <source>Weekdays %@</source>
        <translation>कार्यदिवस %@</translation>
    </message>
    <message>
        <source>Weekly %@</source>
        <translation>साप्ताहिक %@</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>दोहराव</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>दोहराया नहीं जाता</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>हर दिन</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>हर कार्यदिवस</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>हर सप्ताह</translation>
    </message>
    <message>
        <source>Every few hours</source>
        <translation>हर कुछ घंटे</translation>
    </message>
    <message>
        <source>On chosen days</source>
        <translation>चुने हुए दिनों पर</translation>
    </message>
    <message>
        <source>Hours between reminders</source>
        <translation>रिमाइंडर के बीच घंटे</translation>
    </message>
    <message>
        <source>From</source>
        <translation>से</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>तक</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>हर</translation>
    </message>
    <message>
        <source>h, from</source>
        <translation>घंटे, से</translation>
    </message>
    <message>
        <source>to</source>
        <translation>तक</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 मिनट</translation>
    </message>
    <message>
        <source>--every needs a rule: %@</source>
        <translation>--every को एक नियम चाहिए: %@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a recurrence: write %@</source>
        <translation>&quot;%@&quot; कोई दोहराव नहीं है: लिखें %@</translation>
    </message>
    <message>
        <source>extend needs a name or id and a length, such as extend Tea 5m</source>
        <translation>extend को नाम या id और अवधि चाहिए, जैसे extend Tea 5m</translation>
    </message>
    <message>
        <source>%@ needs the name or id of an entry</source>
        <translation>%@ को किसी प्रविष्टि का नाम या id चाहिए</translation>
    </message>
    <message>
        <source>Paused · %@</source>
        <translation>रुका हुआ · %@</translation>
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
                      फिर आने वाला रिमाइंडर; RULE है day, weekday, week,
                      mon,thu, 2h या 2h,8:00-20:00
  pause NAME|ID       चलते टाइमर को रोकें; उसका समय बना रहता है
  resume NAME|ID      रुके हुए टाइमर को फिर चलाएँ
  extend NAME|ID LENGTH
                      किसी प्रविष्टि को और समय दें, जैसे extend Tea 5m</translation>
    </message>
    <message>
        <source>add, list, show, pause, resume or extend</source>
        <translation>add, list, show, pause, resume या extend</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 मिनट</translation>
    </message>
    <message>
        <source>+15 min</source>
        <translation>+15 मिनट</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>फिर शुरू करें</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Delete this one or all of them?</source>
        <translation>केवल यह वाला हटाएँ या सभी?</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>केवल यह</translation>
    </message>
    <message>
        <source>All</source>
        <translation>सभी</translation>
    </message>
    <message>
        <source>P pauses or resumes a timer, + gives it 5 more minutes.</source>
        <translation>P टाइमर को रोकता या फिर शुरू करता है, + उसे 5 मिनट और देता है।</translation>
    </message>
    <message>
        <source>The settings file %@ could not be opened (%@). The defaults are used, and nothing is saved until it can be opened.</source>
        <translation>सेटिंग्स फ़ाइल %@ खोली नहीं जा सकी (%@)। डिफ़ॉल्ट इस्तेमाल हो रहे हैं, और जब तक वह खुल न सके, कुछ भी सहेजा नहीं जाएगा।</translation>
    </message>
    <message>
        <source>The settings file %@ could not be read nor moved aside. The defaults are used, and nothing is saved.</source>
        <translation>सेटिंग्स फ़ाइल %@ न पढ़ी जा सकी, न अलग रखी जा सकी। डिफ़ॉल्ट इस्तेमाल हो रहे हैं, और कुछ भी सहेजा नहीं जाएगा।</translation>
    </message>
    <message>
        <source>Click to view reminders or set a timer</source>
        <translation>रिमाइंडर देखने या टाइमर लगाने के लिए क्लिक करें</translation>
    </message>
    <message>
        <source>Type a time and a title, such as &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>समय और शीर्षक लिखें, जैसे “चाय 20 मिनट में” या “कल सुबह 9 बजे माँ को फ़ोन”</translation>
    </message>
    <message>
        <source>No time found in &quot;%@&quot;: write, for example, &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>“%@” में कोई समय नहीं मिला: उदाहरण के लिए “चाय 20 मिनट में” या “कल सुबह 9 बजे माँ को फ़ोन” लिखें</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a date</source>
        <translation>“%@” कोई तारीख़ नहीं है</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is more than a year away</source>
        <translation>“%@” एक साल से ज़्यादा दूर है</translation>
    </message>
    <message>
        <source>&quot;%@&quot; gives the time a second time</source>
        <translation>“%@” समय दूसरी बार बताता है</translation>
    </message>
    <message>
        <source>&quot;%@&quot; has already passed</source>
        <translation>“%@” बीत चुका है</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>आज %@</translation>
    </message>
    <message>
        <source>tomorrow %@</source>
        <translation>कल %@</translation>
    </message>
    <message>
        <source>%@ — %@, in %@</source>
        <translation>%@ — %@, %@ में</translation>
    </message>
    <message>
        <source>Tea in 20 min, tomorrow 9 Call Mum</source>
        <translation>चाय 20 मिनट में, कल सुबह 9 बजे माँ को फ़ोन</translation>
    </message>
    <message>
        <source>New entry in words</source>
        <translation>शब्दों में नई प्रविष्टि</translation>
    </message>
    <message>
        <source>add needs a time, such as: add 25m Tea, add Tea in 20 min, add tomorrow 9 Call Mum</source>
        <translation>add को एक समय चाहिए, जैसे: add 25m चाय, add चाय 20 मिनट में, add कल सुबह 9 बजे माँ को फ़ोन</translation>
    </message>
    <message>
        <source>add also takes the time in words, before or after the title, in the interface language, the desktop&apos;s or English: add Tea in 20 min, add tomorrow 9 Call Mum, add Friday 14:00 Dentist</source>
        <translation>add शब्दों में लिखा समय भी समझता है, शीर्षक से पहले या बाद में, इंटरफ़ेस की भाषा, डेस्कटॉप की भाषा या अंग्रेज़ी में: add चाय 20 मिनट में, add कल सुबह 9 बजे माँ को फ़ोन, add शुक्रवार 14:00 डेंटिस्ट</translation>
    </message>
</context>
</TS>
