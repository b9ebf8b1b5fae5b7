<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>L10n</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Reminder in 5 minutes</source>
        <translation>Pengingat dalam 5 menit</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Pengingat</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read nor kept aside, so changes are not saved yet.</source>
        <translation>Pengingat yang tersimpan tidak dapat dibaca maupun disisihkan, jadi perubahan belum disimpan.</translation>
    </message>
    <message>
        <source>%@ (was due %@)</source>
        <translation>%@ (jatuh tempo %@)</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>Dalam %@</translation>
    </message>
    <message>
        <source>At %@</source>
        <translation>Pukul %@</translation>
    </message>
    <message>
        <source>The notification could not be shown: %@</source>
        <translation>Notifikasi tidak dapat ditampilkan: %@</translation>
    </message>
    <message>
        <source>The notification could not be scheduled.</source>
        <translation>Notifikasi tidak dapat dijadwalkan.</translation>
    </message>
    <message>
        <source>MAINTENANCE</source>
        <translation>PEMELIHARAAN</translation>
    </message>
    <message>
        <source>Delete expired reminders</source>
        <translation>Hapus pengingat kedaluwarsa</translation>
    </message>
    <message>
        <source>Delete all…</source>
        <translation>Hapus semua…</translation>
    </message>
    <message>
        <source>Reminder title</source>
        <translation>Judul pengingat</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Tenggat</translation>
    </message>
    <message>
        <source>Save reminder</source>
        <translation>Simpan pengingat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>New reminder</source>
        <translation>Pengingat baru</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatis</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Terang</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message>
        <source>Keyboard &amp; gestures</source>
        <translation>Papan ketik &amp; gerakan</translation>
    </message>
    <message>
        <source>Quick usage guide</source>
        <translation>Panduan singkat</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Personalize your experience</source>
        <translation>Sesuaikan pengalaman Anda</translation>
    </message>
    <message>
        <source>Your time, beautifully organized</source>
        <translation>Waktu Anda, tertata rapi</translation>
    </message>
    <message>
        <source>Back to reminders</source>
        <translation>Kembali ke pengingat</translation>
    </message>
    <message>
        <source>Delete all reminders?</source>
        <translation>Hapus semua pengingat?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Quit Tollvik Reminder</source>
        <translation>Keluar dari Tollvik Reminder</translation>
    </message>
    <message>
        <source>Or pull down to create</source>
        <translation>Atau tarik ke bawah untuk membuat</translation>
    </message>
    <message>
        <source>Drag the tray bell to set a timer</source>
        <translation>Seret lonceng di baki untuk memasang timer</translation>
    </message>
    <message>
        <source>Press and drag down to choose a duration</source>
        <translation>Tekan dan seret ke bawah untuk memilih durasi</translation>
    </message>
    <message>
        <source>Reminder saved</source>
        <translation>Pengingat disimpan</translation>
    </message>
    <message>
        <source>Optional title</source>
        <translation>Judul opsional</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Save title</source>
        <translation>Simpan judul</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Kedaluwarsa</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Judul</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>Notification 5 minutes before deadline</source>
        <translation>Notifikasi 5 menit sebelum tenggat</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>ACTIVE REMINDERS</source>
        <translation>PENGINGAT AKTIF</translation>
    </message>
    <message>
        <source>QUICK START</source>
        <translation>MULAI CEPAT</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 mnt</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 mnt</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 jam</translation>
    </message>
    <message>
        <source>YOUR REMINDERS</source>
        <translation>PENGINGAT ANDA</translation>
    </message>
    <message>
        <source>On track</source>
        <translation>Sesuai rencana</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>Semua beres</translation>
    </message>
    <message>
        <source>Nothing scheduled yet</source>
        <translation>Belum ada jadwal</translation>
    </message>
    <message>
        <source>Add a reminder to get started</source>
        <translation>Tambahkan pengingat untuk memulai</translation>
    </message>
    <message>
        <source>LANGUAGE &amp; REGION</source>
        <translation>BAHASA &amp; WILAYAH</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>Bahasa aplikasi</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Bawaan sistem</translation>
    </message>
    <message>
        <source>The interface updates immediately. System default follows your desktop&apos;s language.</source>
        <translation>Antarmuka langsung berubah. Bawaan sistem mengikuti bahasa desktop Anda.</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>NOTIFIKASI</translation>
    </message>
    <message>
        <source>Alert 5 minutes before deadline</source>
        <translation>Peringatan 5 menit sebelum tenggat</translation>
    </message>
    <message>
        <source>Your desktop will show a notification with a sound when a reminder is 5 minutes away. Allow notifications for Tollvik Reminder in your desktop&apos;s settings.</source>
        <translation>Desktop Anda akan menampilkan notifikasi bersuara 5 menit sebelum pengingat. Izinkan notifikasi untuk Tollvik Reminder di pengaturan desktop Anda.</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>UMUM</translation>
    </message>
    <message>
        <source>Show countdown in the tray</source>
        <translation>Tampilkan hitung mundur di baki</translation>
    </message>
    <message>
        <source>Drag sensitivity</source>
        <translation>Sensitivitas seret</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Halus</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Tinggi</translation>
    </message>
    <message>
        <source>Hold Alt while dragging to fine-tune the duration.</source>
        <translation>Tahan Alt sambil menyeret untuk menyetel durasi dengan lebih teliti.</translation>
    </message>
    <message>
        <source>Sync with desktop tasks</source>
        <translation>Sinkronkan dengan tugas desktop</translation>
    </message>
    <message>
        <source>List for new reminders</source>
        <translation>Daftar untuk pengingat baru</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Buka saat masuk</translation>
    </message>
    <message>
        <source>UPDATES</source>
        <translation>PEMBARUAN</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Periksa Pembaruan…</translation>
    </message>
    <message>
        <source>Checks the signed update feed for a newer version of Tollvik Reminder.</source>
        <translation>Memeriksa umpan pembaruan bertanda tangan untuk versi Tollvik Reminder yang lebih baru.</translation>
    </message>
    <message>
        <source>Updates need an update feed URL and a public signing key in the build configuration.</source>
        <translation>Pembaruan memerlukan URL umpan pembaruan dan kunci penandatanganan publik dalam konfigurasi build.</translation>
    </message>
    <message>
        <source>Updates are checked against signed releases and offered for secure installation.</source>
        <translation>Pembaruan diperiksa terhadap rilis bertanda tangan dan ditawarkan untuk dipasang dengan aman.</translation>
    </message>
    <message>
        <source>Updates are not configured yet. Add a secure update feed URL and the public signing key to the build configuration to enable them.</source>
        <translation>Pembaruan belum dikonfigurasi. Tambahkan URL umpan pembaruan yang aman dan kunci penandatanganan publik ke konfigurasi build untuk mengaktifkannya.</translation>
    </message>
    <message>
        <source>Default list</source>
        <translation>Daftar bawaan</translation>
    </message>
    <message>
        <source>Drag to create</source>
        <translation>Seret untuk membuat</translation>
    </message>
    <message>
        <source>Drag the tray bell downward to choose a timer duration.</source>
        <translation>Seret lonceng di baki ke bawah untuk memilih durasi timer.</translation>
    </message>
    <message>
        <source>Alt + drag</source>
        <translation>Alt + seret</translation>
    </message>
    <message>
        <source>Choose a title, date and time from the main menu.</source>
        <translation>Pilih judul, tanggal, dan waktu dari menu utama.</translation>
    </message>
    <message>
        <source>Quick start</source>
        <translation>Mulai cepat</translation>
    </message>
    <message>
        <source>Start a timer in 5, 15 or 60 minutes with one click.</source>
        <translation>Mulai timer 5, 15, atau 60 menit dengan sekali klik.</translation>
    </message>
    <message>
        <source>Return / Escape</source>
        <translation>Enter / Escape</translation>
    </message>
    <message>
        <source>Press Return to save a reminder title, or Escape to close the title prompt.</source>
        <translation>Tekan Enter untuk menyimpan judul pengingat, atau Escape untuk menutup kotak judul.</translation>
    </message>
    <message>
        <source>In 5 minutes</source>
        <translation>Dalam 5 menit</translation>
    </message>
    <message>
        <source>In an hour</source>
        <translation>Dalam satu jam</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Besok</translation>
    </message>
    <message>
        <source>Your saved reminders could not be read. They were kept in %@.</source>
        <translation>Pengingat yang tersimpan tidak dapat dibaca. Pengingat itu disimpan di %@.</translation>
    </message>
    <message>
        <source>The settings could not be read and the defaults are used. The old file was kept as %@.</source>
        <translation>Pengaturan tidak dapat dibaca, jadi nilai bawaan yang dipakai. Berkas lama disimpan sebagai %@.</translation>
    </message>
    <message>
        <source>Turn on notifications for Tollvik Reminder in your desktop&apos;s settings to receive alerts.</source>
        <translation>Aktifkan notifikasi untuk Tollvik Reminder di pengaturan desktop Anda agar menerima peringatan.</translation>
    </message>
    <message>
        <source>Click to view reminders · Drag down to set a timer</source>
        <translation>Klik untuk melihat pengingat · Seret ke bawah untuk memasang timer</translation>
    </message>
    <message>
        <source>Your reminders could not be saved: one of them has a time out of range.</source>
        <translation>Pengingat tidak dapat disimpan: salah satunya memiliki waktu di luar jangkauan.</translation>
    </message>
    <message>
        <source>This reminder could not be set: its time is out of range.</source>
        <translation>Pengingat ini tidak dapat dibuat: waktunya di luar jangkauan.</translation>
    </message>
    <message>
        <source>add needs a length, such as 25m, 90s, 1h30m or at 17:30</source>
        <translation>add memerlukan durasi, misalnya 25m, 90s, 1h30m, atau at 17:30</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a length: write hours, minutes and seconds such as 25m, 90s or 1h30m</source>
        <translation>“%@” bukan durasi: tulis jam, menit, dan detik, misalnya 25m, 90s, atau 1h30m</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is no time at all: a timer runs at least one second</source>
        <translation>“%@” berdurasi nol: timer berjalan minimal satu detik</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is longer than a year</source>
        <translation>“%@” lebih dari setahun</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a time of day: write at 17:30 (hours 0 to 23, minutes 00 to 59)</source>
        <translation>“%@” bukan jam yang valid: tulis at 17:30 (jam 0 sampai 23, menit 00 sampai 59)</translation>
    </message>
    <message>
        <source>there is no session bus to reach the program on</source>
        <translation>tidak ada bus sesi untuk menghubungi aplikasi</translation>
    </message>
    <message>
        <source>the program could not be started</source>
        <translation>aplikasi tidak dapat dijalankan</translation>
    </message>
    <message>
        <source>the program quit as it started (is there a display?)</source>
        <translation>aplikasi langsung keluar saat dijalankan (apakah ada layar?)</translation>
    </message>
    <message>
        <source>the program was started but did not appear on the session bus</source>
        <translation>aplikasi sudah dijalankan, tetapi tidak muncul di bus sesi</translation>
    </message>
    <message>
        <source>the running program did not answer: %@</source>
        <translation>aplikasi yang sedang berjalan tidak merespons: %@</translation>
    </message>
    <message>
        <source>the title is longer than %@ characters</source>
        <translation>judul lebih dari %@ karakter</translation>
    </message>
    <message>
        <source>Tollvik Reminder: countdown timers and reminders in the system tray.
Without a command it starts in the tray. The commands talk to the running program and start it when it is not running.

Commands:
  add LENGTH [TITLE]  add a timer; LENGTH is 25m, 90s, 1h30m or at 17:30
  list                list the entries with their countdowns
  show                open the panel</source>
        <translation>Tollvik Reminder: timer hitung mundur dan pengingat di baki sistem.
Tanpa perintah, aplikasi dimulai di baki. Perintah-perintah ini berkomunikasi dengan aplikasi yang sedang berjalan dan menjalankannya jika belum berjalan.

Perintah:
  add LENGTH [TITLE]  tambahkan timer; LENGTH berupa 25m, 90s, 1h30m, atau at 17:30
  list                tampilkan entri beserta hitung mundurnya
  show                buka panel</translation>
    </message>
    <message>
        <source>%@ takes no arguments</source>
        <translation>%@ tidak menerima argumen</translation>
    </message>
    <message>
        <source>unknown command &quot;%@&quot;; see --help</source>
        <translation>perintah tidak dikenal “%@”; lihat --help</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder when you log in.</source>
        <translation>Buka Tollvik Reminder saat Anda masuk.</translation>
    </message>
    <message>
        <source>The desktop did not accept opening at login: %@</source>
        <translation>Desktop tidak menerima permintaan membuka aplikasi saat masuk: %@</translation>
    </message>
    <message>
        <source>The desktop did not answer the request to open at login.</source>
        <translation>Desktop tidak menanggapi permintaan membuka aplikasi saat masuk.</translation>
    </message>
    <message>
        <source>The desktop could not change opening at login.</source>
        <translation>Desktop tidak dapat mengubah pengaturan buka saat masuk.</translation>
    </message>
    <message>
        <source>%@ is not a secure (https) address.</source>
        <translation>%@ bukan alamat yang aman (https).</translation>
    </message>
    <message>
        <source>The server sent more data than expected.</source>
        <translation>Server mengirim data lebih banyak dari yang diharapkan.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not secure (https).</source>
        <translation>Server mengalihkan ke alamat yang tidak aman (bukan https).</translation>
    </message>
    <message>
        <source>The update feed is not readable.</source>
        <translation>Umpan pembaruan tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>The update feed names no valid version.</source>
        <translation>Umpan pembaruan tidak menyebutkan versi yang valid.</translation>
    </message>
    <message>
        <source>The update feed offers no package for this kind of installation.</source>
        <translation>Umpan pembaruan tidak menyediakan paket untuk jenis pemasangan ini.</translation>
    </message>
    <message>
        <source>The update package is not offered over HTTPS.</source>
        <translation>Paket pembaruan tidak disediakan melalui HTTPS.</translation>
    </message>
    <message>
        <source>The update feed gives no valid package length.</source>
        <translation>Umpan pembaruan tidak mencantumkan ukuran paket yang valid.</translation>
    </message>
    <message>
        <source>The update package has no valid signature.</source>
        <translation>Paket pembaruan tidak memiliki tanda tangan yang valid.</translation>
    </message>
    <message>
        <source>Could not write %@: %@</source>
        <translation>Tidak dapat menulis %@: %@</translation>
    </message>
    <message>
        <source>The update check failed: %@</source>
        <translation>Pemeriksaan pembaruan gagal: %@</translation>
    </message>
    <message>
        <source>The download failed: %@</source>
        <translation>Unduhan gagal: %@</translation>
    </message>
    <message>
        <source>The download is incomplete: %@ of %@ bytes arrived. Nothing was installed.</source>
        <translation>Unduhan tidak lengkap: %@ dari %@ byte diterima. Tidak ada yang dipasang.</translation>
    </message>
    <message>
        <source>The downloaded package is not signed with this program&apos;s key. Nothing was installed.</source>
        <translation>Paket yang diunduh tidak ditandatangani dengan kunci aplikasi ini. Tidak ada yang dipasang.</translation>
    </message>
    <message>
        <source>Could not create the folder %@.</source>
        <translation>Tidak dapat membuat folder %@.</translation>
    </message>
    <message>
        <source>Could not remove %@: %@</source>
        <translation>Tidak dapat menghapus %@: %@</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Pasang</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Nanti</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>Lewati versi ini</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Mulai ulang</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Pembaruan Perangkat Lunak</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Catatan rilis</translation>
    </message>
    <message>
        <source>Downloading the update…</source>
        <translation>Mengunduh pembaruan…</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Memeriksa pembaruan…</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is the newest version.</source>
        <translation>Tollvik Reminder %@ adalah versi terbaru.</translation>
    </message>
    <message>
        <source>The update is installed. Restart Tollvik Reminder to use the new version.</source>
        <translation>Pembaruan telah dipasang. Mulai ulang Tollvik Reminder untuk menggunakan versi baru.</translation>
    </message>
    <message>
        <source>The verified update was saved as %@ and opened with your software installer.</source>
        <translation>Pembaruan yang telah diverifikasi disimpan sebagai %@ dan dibuka dengan aplikasi pemasang perangkat lunak Anda.</translation>
    </message>
    <message>
        <source>The verified update was saved as %@. Open it to install it.</source>
        <translation>Pembaruan yang telah diverifikasi disimpan sebagai %@. Buka berkas tersebut untuk memasangnya.</translation>
    </message>
    <message>
        <source>Tollvik Reminder %@ is available.</source>
        <translation>Tollvik Reminder %@ telah tersedia.</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service could not be reached.</source>
        <translation>Layanan tugas desktop tidak dapat dihubungi.</translation>
    </message>
    <message>
        <source>Choose a default task list in your desktop&apos;s tasks app.</source>
        <translation>Pilih daftar tugas bawaan di aplikasi tugas desktop Anda.</translation>
    </message>
    <message>
        <source>The desktop&apos;s task service stopped. Your reminders are kept and mirrored again once it is back.</source>
        <translation>Layanan tugas desktop berhenti. Pengingat Anda tetap tersimpan dan dicerminkan lagi setelah layanan kembali.</translation>
    </message>
    <message>
        <source>Needs Evolution Data Server, the desktop&apos;s task service, which is not installed.</source>
        <translation>Memerlukan Evolution Data Server, layanan tugas desktop, yang belum terpasang.</translation>
    </message>
    <message>
        <source>Open Tollvik Reminder</source>
        <translation>Buka Tollvik Reminder</translation>
    </message>
    <message>
        <source>Start a timer: %@</source>
        <translation>Mulai pengatur waktu: %@</translation>
    </message>
    <message>
        <source>This desktop passes no drag from the tray bell. Pull down here, use the form above, or run “tollvik-reminder add 25m Tea” in a terminal.</source>
        <translation>Desktop ini tidak meneruskan seretan dari lonceng baki. Tarik ke bawah di sini, gunakan formulir di atas, atau jalankan “tollvik-reminder add 25m Tea” di terminal.</translation>
    </message>
    <message>
        <source>Open the panel</source>
        <translation>Buka panel</translation>
    </message>
    <message>
        <source>Tollvik Reminder has no tray icon here</source>
        <translation>Tollvik Reminder tidak punya ikon baki di sini</translation>
    </message>
    <message>
        <source>Desktop tasks need this program&apos;s task module, which is not installed.</source>
        <translation>Tugas desktop memerlukan modul tugas program ini, yang belum terpasang.</translation>
    </message>
    <message>
        <source>This program&apos;s task module could not be loaded: %@</source>
        <translation>Modul tugas program ini tidak dapat dimuat: %@</translation>
    </message>
    <message>
        <source>This desktop shows no tray icons, so the bell cannot appear. On GNOME, turn on the AppIndicator extension (package gnome-shell-extension-appindicator) in Extensions. Until then, start Tollvik Reminder again to open its window.</source>
        <translation>Desktop ini tidak menampilkan ikon baki, jadi lonceng tidak bisa muncul. Di GNOME, aktifkan ekstensi AppIndicator (paket gnome-shell-extension-appindicator) di Ekstensi. Sementara itu, jalankan Tollvik Reminder lagi untuk membuka jendelanya.</translation>
    </message>
    <message>
        <source>The update helper did not answer in time.</source>
        <translation>Pembantu pembaruan tidak menjawab tepat waktu.</translation>
    </message>
    <message>
        <source>The update helper could not be started: %@</source>
        <translation>Pembantu pembaruan tidak dapat dijalankan: %@</translation>
    </message>
    <message>
        <source>The update helper gave an answer that could not be read.</source>
        <translation>Pembantu pembaruan memberi jawaban yang tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>The update helper stopped without an answer.</source>
        <translation>Pembantu pembaruan berhenti tanpa menjawab.</translation>
    </message>
    <message>
        <source>The server could not be reached.</source>
        <translation>Server tidak dapat dihubungi.</translation>
    </message>
    <message>
        <source>The update helper could not read the request.</source>
        <translation>Pembantu pembaruan tidak dapat membaca permintaan.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is full.</source>
        <translation>Perubahan tidak dapat disimpan ke %@: disk penuh.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: your share of the disk (quota) is used up.</source>
        <translation>Perubahan tidak dapat disimpan ke %@: jatah disk Anda (kuota) sudah habis.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the file would be larger than allowed.</source>
        <translation>Perubahan tidak dapat disimpan ke %@: berkas akan melebihi ukuran yang diizinkan.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: permission denied.</source>
        <translation>Perubahan tidak dapat disimpan ke %@: izin ditolak.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk is read-only.</source>
        <translation>Perubahan tidak dapat disimpan ke %@: disk hanya dapat dibaca.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: the disk reported an error.</source>
        <translation>Perubahan tidak dapat disimpan ke %@: disk melaporkan kesalahan.</translation>
    </message>
    <message>
        <source>Changes are not saved: %@ could not be read when the program started and is left as it was.</source>
        <translation>Perubahan tidak disimpan: %@ tidak dapat dibaca saat program dimulai dan dibiarkan seperti semula.</translation>
    </message>
    <message>
        <source>Changes could not be saved to %@: %@</source>
        <translation>Perubahan tidak dapat disimpan ke %@: %@</translation>
    </message>
    <message>
        <source>the running program answered in an unknown form (%@)</source>
        <translation>aplikasi yang sedang berjalan merespons dalam bentuk yang tidak dikenal (%@)</translation>
    </message>
    <message>
        <source>Sound even in Do Not Disturb</source>
        <translation>Berbunyi meski dalam Jangan Ganggu</translation>
    </message>
    <message>
        <source>Ring until answered</source>
        <translation>Berdering sampai dijawab</translation>
    </message>
    <message>
        <source>At a deadline the alarm repeats, growing louder, until you snooze or close the notification or open this panel. It stops by itself after 10 minutes.</source>
        <translation>Saat tenggat tiba, alarm berulang dan makin keras sampai Anda menunda atau menutup notifikasi atau membuka panel ini. Alarm berhenti sendiri setelah 10 menit.</translation>
    </message>
    <message>
        <source>%@ reminders were due while you were away</source>
        <translation>%@ pengingat jatuh tempo saat Anda tidak ada</translation>
    </message>
    <message>
        <source>and %@ more</source>
        <translation>dan %@ lainnya</translation>
    </message>
    <message>
        <source>%@ ago</source>
        <translation>%@ yang lalu</translation>
    </message>
    <message>
        <source>Snooze all 5 min</source>
        <translation>Tunda semua 5 mnt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Missed while you were away</source>
        <translation>Terlewat saat Anda tidak ada</translation>
    </message>
    <message>
        <source>Open or close the panel</source>
        <translation>Buka atau tutup panel</translation>
    </message>
    <message>
        <source>Start the last timer again</source>
        <translation>Mulai lagi timer terakhir</translation>
    </message>
    <message>
        <source>%@ is not a key this keyboard has. Choose another shortcut.</source>
        <translation>%@ tidak ada di keyboard ini. Pilih pintasan lain.</translation>
    </message>
    <message>
        <source>Another program already uses %@. Choose another shortcut.</source>
        <translation>Program lain sudah memakai %@. Pilih pintasan lain.</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>KEYBOARD</translation>
    </message>
    <message>
        <source>Click a shortcut and press the new keys. The shortcuts work in every program.</source>
        <translation>Klik pintasan lalu tekan tombol yang baru. Pintasan berfungsi di semua program.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Matikan</translation>
    </message>
    <message>
        <source>Turn off: %@</source>
        <translation>Matikan: %@</translation>
    </message>
    <message>
        <source>The desktop did not answer. The shortcut does not work.</source>
        <translation>Desktop tidak menjawab. Pintasan tidak berfungsi.</translation>
    </message>
    <message>
        <source>The desktop did not accept %@ as a shortcut.</source>
        <translation>Desktop tidak menerima %@ sebagai pintasan.</translation>
    </message>
    <message>
        <source>This desktop offers no shortcuts that work in every program.</source>
        <translation>Desktop ini tidak menyediakan pintasan yang berfungsi di semua program.</translation>
    </message>
    <message>
        <source>Every %@ h</source>
        <translation>Setiap %@ jam</translation>
    </message>
    <message>
        <source>Every %@ h, %@–%@</source>
        <translation>Setiap %@ jam, %@–%@</translation>
    </message>
    <message>
        <source>Daily %@</source>
        <translation>Harian %@</translation>
    </message>
    <message>
        <source>Weekdays %@</source>
        <translation>Hari kerja %@</translation>
    </message>
    <message>
        <source>Weekly %@</source>
        <translation>Mingguan %@</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Berulang</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>Tidak berulang</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Setiap hari</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Setiap hari kerja</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Setiap minggu</translation>
    </message>
    <message>
        <source>Every few hours</source>
        <translation>Setiap beberapa jam</translation>
    </message>
    <message>
        <source>On chosen days</source>
        <translation>Pada hari yang dipilih</translation>
    </message>
    <message>
        <source>Hours between reminders</source>
        <translation>Jam di antara pengingat</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Dari</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Sampai</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Setiap</translation>
    </message>
    <message>
        <source>h, from</source>
        <translation>jam, dari</translation>
    </message>
    <message>
        <source>to</source>
        <translation>sampai</translation>
    </message>
    <message>
        <source>+5 min</source>
        <translation>+5 mnt</translation>
    </message>
    <message>
        <source>--every needs a rule: %@</source>
        <translation>--every memerlukan aturan: %@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a recurrence: write %@</source>
        <translation>&quot;%@&quot; bukan pengulangan: tulis %@</translation>
    </message>
    <message>
        <source>extend needs a name or id and a length, such as extend Tea 5m</source>
        <translation>extend memerlukan nama atau id dan durasi, misalnya extend Tea 5m</translation>
    </message>
    <message>
        <source>%@ needs the name or id of an entry</source>
        <translation>%@ memerlukan nama atau id entri</translation>
    </message>
    <message>
        <source>Paused · %@</source>
        <translation>Dijeda · %@</translation>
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
                      pengingat yang datang lagi; RULE adalah day, weekday, week,
                      mon,thu, 2h atau 2h,8:00-20:00
  pause NAME|ID       jeda timer yang berjalan; waktunya tetap tersimpan
  resume NAME|ID      jalankan lagi timer yang dijeda
  extend NAME|ID LENGTH
                      beri entri lebih banyak waktu, misalnya extend Tea 5m</translation>
    </message>
    <message>
        <source>add, list, show, pause, resume or extend</source>
        <translation>add, list, show, pause, resume, atau extend</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 mnt</translation>
    </message>
    <message>
        <source>+15 min</source>
        <translation>+15 mnt</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Delete this one or all of them?</source>
        <translation>Hapus yang ini saja atau semuanya?</translation>
    </message>
    <message>
        <source>This one</source>
        <translation>Yang ini</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>P pauses or resumes a timer, + gives it 5 more minutes.</source>
        <translation>P menjeda atau melanjutkan timer, + menambah 5 menit.</translation>
    </message>
    <message>
        <source>The settings file %@ could not be opened (%@). The defaults are used, and nothing is saved until it can be opened.</source>
        <translation>Berkas pengaturan %@ tidak dapat dibuka (%@). Nilai bawaan yang dipakai, dan tidak ada yang disimpan sampai berkas itu dapat dibuka.</translation>
    </message>
    <message>
        <source>The settings file %@ could not be read nor moved aside. The defaults are used, and nothing is saved.</source>
        <translation>Berkas pengaturan %@ tidak dapat dibaca maupun dipindahkan. Nilai bawaan yang dipakai, dan tidak ada yang disimpan.</translation>
    </message>
    <message>
        <source>Click to view reminders or set a timer</source>
        <translation>Klik untuk melihat pengingat atau memasang timer</translation>
    </message>
    <message>
        <source>Type a time and a title, such as &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>Tulis waktu dan judul, misalnya “Teh dalam 20 menit” atau “besok jam 9 Telepon ibu”</translation>
    </message>
    <message>
        <source>No time found in &quot;%@&quot;: write, for example, &quot;Tea in 20 min&quot; or &quot;tomorrow 9 Call Mum&quot;</source>
        <translation>Tidak ada waktu dalam “%@”: tulis, misalnya, “Teh dalam 20 menit” atau “besok jam 9 Telepon ibu”</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a date</source>
        <translation>“%@” bukan tanggal</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is more than a year away</source>
        <translation>“%@” lebih dari setahun lagi</translation>
    </message>
    <message>
        <source>&quot;%@&quot; gives the time a second time</source>
        <translation>“%@” menyebut waktu untuk kedua kalinya</translation>
    </message>
    <message>
        <source>&quot;%@&quot; has already passed</source>
        <translation>“%@” sudah lewat</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>hari ini %@</translation>
    </message>
    <message>
        <source>tomorrow %@</source>
        <translation>besok %@</translation>
    </message>
    <message>
        <source>%@ — %@, in %@</source>
        <translation>%@ — %@, dalam %@</translation>
    </message>
    <message>
        <source>Tea in 20 min, tomorrow 9 Call Mum</source>
        <translation>Teh dalam 20 menit, besok jam 9 Telepon ibu</translation>
    </message>
    <message>
        <source>New entry in words</source>
        <translation>Entri baru dengan kata-kata</translation>
    </message>
    <message>
        <source>add needs a time, such as: add 25m Tea, add Tea in 20 min, add tomorrow 9 Call Mum</source>
        <translation>add memerlukan waktu, misalnya: add 25m Teh, add Teh dalam 20 menit, add besok jam 9 Telepon ibu</translation>
    </message>
    <message>
        <source>add also takes the time in words, before or after the title, in the interface language, the desktop&apos;s or English: add Tea in 20 min, add tomorrow 9 Call Mum, add Friday 14:00 Dentist</source>
        <translation>add juga memahami waktu yang ditulis dengan kata-kata, sebelum atau sesudah judul, dalam bahasa antarmuka, bahasa desktop, atau bahasa Inggris: add Teh dalam 20 menit, add besok jam 9 Telepon ibu, add Jumat 14:00 Dokter gigi</translation>
    </message>
</context>
</TS>
