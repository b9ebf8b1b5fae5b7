// SPDX-License-Identifier: GPL-3.0-or-later
#include "l10n/PhraseWords.h"

// Checked against CLDR's relative-time data ("in {0} minutes", "today",
// "tomorrow", "next Monday") of each language, with the everyday spoken and
// typed forms added.
namespace PhraseWords {
namespace {

using S = Sense;

// "the" is a DayBefore word and also begins "the day after tomorrow", so the rule that the longer
// alternative wins keeps the latter whole. "o'clock" is listed with a straight and a curly
// apostrophe because keyboards and text fields produce both.
constexpr Entry english[] = {
    {S::DurationBefore, u"in|within|after"},
    {S::DurationAfter, u"later|from now"},
    {S::TimeBefore, u"at|@|by"},
    {S::TimeAfter, u"o'clock|oclock|o’clock"},
    {S::DayBefore, u"on|this|next|the|on the"},
    {S::Today, u"today"},
    {S::Tomorrow, u"tomorrow|tmrw|tmr"},
    {S::DayAfterTomorrow, u"the day after tomorrow|day after tomorrow|overmorrow"},
    {S::Noon, u"noon|midday"},
    {S::Midnight, u"midnight"},
    {S::Morning, u"am|a.m.|a.m|in the morning"},
    {S::Evening, u"pm|p.m.|p.m|in the afternoon|in the evening|at night"},
    {S::HalfHour, u"half an hour|half hour|a half hour"},
    {S::QuarterHour, u"a quarter of an hour|quarter of an hour|a quarter hour|quarter hour"},
    {S::One, u"a|an|one"},
    {S::And, u"and"},
    {S::Hour, u"h|hr|hrs|hour|hours"},
    {S::Minute, u"m|min|mins|minute|minutes"},
    {S::Second, u"s|sec|secs|second|seconds"},
};

// "om" opens a duration ("om 20 min") but also begins "om morgenen" and "om aftenen", and "ved"
// begins "ved middagstid". The full phrases must therefore stay listed under their own senses,
// where their length lets them win over the short word.
constexpr Entry danish[] = {
    {S::DurationBefore, u"om|inden for"},
    {S::DurationAfter, u"senere|fra nu"},
    {S::TimeBefore, u"kl.|kl|klokken|ved"},
    {S::DayBefore, u"på|næste|på næste|den"},
    {S::Today, u"i dag|idag"},
    {S::Tomorrow, u"i morgen|imorgen"},
    {S::DayAfterTomorrow, u"i overmorgen|overmorgen"},
    {S::Noon, u"middag|ved middagstid"},
    {S::Midnight, u"midnat"},
    {S::Morning, u"om morgenen|om formiddagen"},
    {S::Evening, u"om eftermiddagen|om aftenen"},
    {S::HalfHour, u"en halv time|halv time"},
    {S::QuarterHour, u"et kvarter|kvarter"},
    {S::One, u"en|et"},
    {S::And, u"og"},
    {S::Hour, u"t|time|timer"},
    {S::Minute, u"m|min|minut|minutter"},
    {S::Second, u"s|sek|sekund|sekunder"},
};

// "mañana" alone is tomorrow, "de la mañana" marks the morning and "pasado mañana" is the day
// after tomorrow, so these rely on the longest match. "y" joins the parts of a duration, while "a
// las 9 y media" means 9:30. "próximo" stands under both DayBefore and DayAfter because it may
// precede or follow the weekday. Spellings without accents are listed next to the accented ones,
// as people often type them that way.
constexpr Entry spanish[] = {
    {S::DurationBefore, u"en|dentro de"},
    {S::DurationAfter, u"más tarde|mas tarde|después|despues"},
    {S::TimeBefore, u"a las|a la|las|sobre las"},
    {S::TimeAfter, u"en punto|h|hs"},
    {S::DayBefore, u"el|este|el próximo|el proximo|próximo|proximo|la próxima|próxima|proxima"},
    {S::DayAfter, u"próximo|proximo|que viene"},
    {S::Today, u"hoy"},
    {S::Tomorrow, u"mañana|manana"},
    {S::DayAfterTomorrow, u"pasado mañana|pasado manana"},
    {S::Noon, u"mediodía|mediodia"},
    {S::Midnight, u"medianoche"},
    {S::Morning, u"de la mañana|de la manana|a. m.|a.m.|am"},
    {S::Evening, u"de la tarde|de la noche|p. m.|p.m.|pm"},
    {S::HalfHour, u"media hora"},
    {S::QuarterHour, u"un cuarto de hora|cuarto de hora"},
    {S::One, u"un|una"},
    {S::And, u"y"},
    {S::Hour, u"h|hora|horas"},
    {S::Minute, u"m|min|minuto|minutos"},
    {S::Second, u"s|seg|segundo|segundos"},
    {S::HalfPast, u"y media"},
    {S::QuarterPast, u"y cuarto"},
};

// "h", "heure" and "heures" are both TimeAfter and Hour, so the word alone does not settle the
// meaning: "à 2 heures" is a time of day, "dans 2 heures" a length. The word in front has to
// decide. "a" is listed beside "à" for typing without accents. "et" joins durations, but "et
// demie" and "et quart" add 30 and 15 minutes to an hour.
constexpr Entry french[] = {
    {S::DurationBefore, u"dans|d'ici|d’ici"},
    {S::DurationAfter, u"plus tard"},
    {S::TimeBefore, u"à|a|vers"},
    {S::TimeAfter, u"h|heure|heures"},
    {S::DayBefore, u"le|ce"},
    {S::DayAfter, u"prochain|prochaine"},
    {S::Today, u"aujourd'hui|aujourd’hui"},
    {S::Tomorrow, u"demain"},
    {S::DayAfterTomorrow, u"après-demain|apres-demain|après demain|apres demain"},
    {S::Noon, u"midi"},
    {S::Midnight, u"minuit"},
    {S::Morning, u"du matin"},
    {S::Evening, u"de l'après-midi|de l’après-midi|du soir"},
    {S::HalfHour, u"une demi-heure|demi-heure|une demi heure|demi heure"},
    {S::QuarterHour, u"un quart d'heure|un quart d’heure|quart d'heure"},
    {S::One, u"un|une"},
    {S::And, u"et"},
    {S::Hour, u"h|heure|heures"},
    {S::Minute, u"m|min|mn|minute|minutes"},
    {S::Second, u"s|sec|seconde|secondes"},
    {S::HalfPast, u"et demie"},
    {S::QuarterPast, u"et quart"},
};

// "depois" after a length means later, yet it also begins "depois de amanhã", the day after
// tomorrow. In the same way "e" is the joining word, while "9 e meia" is 9:30 and "9 e quinze" is
// 9:15. "h" and "horas" serve both a time of day and a length, as in French.
constexpr Entry portuguese[] = {
    {S::DurationBefore, u"em|daqui a|dentro de"},
    {S::DurationAfter, u"depois|mais tarde"},
    {S::TimeBefore, u"às|as|à|ás"},
    {S::TimeAfter, u"h|horas|em ponto"},
    {S::DayBefore, u"na|no|nesta|neste|na próxima|no próximo|próxima|próximo|proxima|proximo"},
    {S::DayAfter, u"que vem"},
    {S::Today, u"hoje"},
    {S::Tomorrow, u"amanhã|amanha"},
    {S::DayAfterTomorrow, u"depois de amanhã|depois de amanha"},
    {S::Noon, u"meio-dia|meio dia"},
    {S::Midnight, u"meia-noite|meia noite"},
    {S::Morning, u"da manhã|da manha"},
    {S::Evening, u"da tarde|da noite"},
    {S::HalfHour, u"meia hora"},
    {S::QuarterHour, u"um quarto de hora|quarto de hora"},
    {S::One, u"um|uma"},
    {S::And, u"e"},
    {S::Hour, u"h|hora|horas"},
    {S::Minute, u"m|min|minuto|minutos"},
    {S::Second, u"s|seg|segundo|segundos"},
    {S::HalfPast, u"e meia"},
    {S::QuarterPast, u"e quinze"},
};

// "jam" is both TimeBefore and Hour, and its place decides: "jam 9" is nine o'clock, "9 jam" is
// nine hours. "hari" before a weekday is a DayBefore word, but "hari ini" is today; "malam" is the
// evening, but "tengah malam" is midnight. The short form "d" means seconds here (detik), not
// days.
constexpr Entry indonesian[] = {
    {S::DurationBefore, u"dalam|setelah"},
    {S::DurationAfter, u"lagi|kemudian|dari sekarang"},
    {S::TimeBefore, u"jam|pukul|pada jam|pada pukul"},
    {S::DayBefore, u"hari|pada|pada hari"},
    {S::DayAfter, u"depan|berikutnya"},
    {S::Today, u"hari ini"},
    {S::Tomorrow, u"besok"},
    {S::DayAfterTomorrow, u"lusa"},
    {S::Noon, u"tengah hari"},
    {S::Midnight, u"tengah malam"},
    {S::Morning, u"pagi"},
    {S::Evening, u"siang|sore|malam"},
    {S::HalfHour, u"setengah jam"},
    {S::QuarterHour, u"seperempat jam"},
    {S::One, u"satu"},
    {S::And, u"dan"},
    {S::Hour, u"j|jam"},
    {S::Minute, u"m|mnt|menit"},
    {S::Second, u"d|dtk|detik"},
};

// Chinese is written without spaces, so short words sit inside longer ones and the longest match
// matters most here. "后" is later, but "后天" is the day after tomorrow; "一刻" after an hour is a
// quarter past, but "一刻钟" is a length of 15 minutes; "一" alone is one. "9点半" is 9:30, while "半小时"
// is half an hour. "零" links a larger unit to a smaller one, as in "1小时零5分".
constexpr Entry chinese[] = {
    {S::DurationBefore, u"过|再过"},
    {S::DurationAfter, u"后|以后|之后"},
    {S::TimeBefore, u"在"},
    {S::TimeAfter, u"点|点钟|时"},
    {S::DayBefore, u"下|下个|这个|本"},
    {S::Today, u"今天"},
    {S::Tomorrow, u"明天"},
    {S::DayAfterTomorrow, u"后天"},
    {S::Noon, u"中午|正午"},
    {S::Midnight, u"午夜|半夜"},
    {S::Morning, u"上午|早上|凌晨"},
    {S::Evening, u"下午|晚上"},
    {S::HalfHour, u"半小时|半个小时|半个钟头"},
    {S::QuarterHour, u"一刻钟"},
    {S::One, u"一|一个"},
    {S::And, u"零"},
    {S::Hour, u"小时|个小时|钟头|个钟头"},
    {S::Minute, u"分|分钟"},
    {S::Second, u"秒|秒钟"},
    {S::HalfPast, u"半"},
    {S::QuarterPast, u"一刻"},
};

// There are no DurationBefore or TimeBefore entries because Hindi puts these words after the
// number: "20 मिनट में", "9 बजे". The phrase for noon contains both "दोपहर", an Evening word, and
// "बजे", so it must win as a whole. "कल" can mean yesterday as well as tomorrow; a reminder looks
// ahead, so it is listed as tomorrow.
constexpr Entry hindi[] = {
    {S::DurationAfter, u"में|बाद|के बाद"},
    {S::TimeAfter, u"बजे"},
    {S::DayBefore, u"अगले|अगला|अगली"},
    {S::DayAfter, u"को"},
    {S::Today, u"आज"},
    {S::Tomorrow, u"कल"},
    {S::DayAfterTomorrow, u"परसों"},
    {S::Noon, u"दोपहर बारह बजे"},
    {S::Midnight, u"आधी रात"},
    {S::Morning, u"सुबह|प्रातः"},
    {S::Evening, u"दोपहर|शाम|रात"},
    {S::HalfHour, u"आधा घंटा|आधे घंटे"},
    {S::QuarterHour, u"पंद्रह मिनट"},
    {S::One, u"एक"},
    {S::And, u"और"},
    {S::Hour, u"घं|घंटा|घंटे|घंटों"},
    {S::Minute, u"मि|मिनट|मिनटों"},
    {S::Second, u"से|सेकंड|सेकेंड"},
};

// The DayAfter entries are case endings, not separate words: they are joined to the weekday
// without a space, as in "শুক্রবারে". "আগামী" (next) also begins "আগামীকাল" (tomorrow), so the
// longer word has to win. The word for hour is listed in both of its common spellings, with ণ্ট
// and with ন্ট.
constexpr Entry bengali[] = {
    {S::DurationAfter, u"পরে|পর|মধ্যে|এর মধ্যে"},
    {S::TimeAfter, u"টা|টায়|টার সময়"},
    {S::DayBefore, u"আগামী|পরের"},
    {S::DayAfter, u"ে|তে"},
    {S::Today, u"আজ"},
    {S::Tomorrow, u"আগামীকাল|কাল"},
    {S::DayAfterTomorrow, u"পরশু"},
    {S::Noon, u"মধ্যাহ্ন"},
    {S::Midnight, u"মধ্যরাত|মাঝরাত"},
    {S::Morning, u"সকাল|ভোর"},
    {S::Evening, u"দুপুর|বিকাল|বিকেল|সন্ধ্যা|রাত"},
    {S::HalfHour, u"আধা ঘণ্টা|আধ ঘণ্টা|আধা ঘন্টা"},
    {S::QuarterHour, u"পনেরো মিনিট"},
    {S::One, u"এক"},
    {S::And, u"এবং|ও"},
    {S::Hour, u"ঘণ্টা|ঘন্টা|ঘণ্টায়|ঘন্টায়"},
    {S::Minute, u"মি|মিনিট|মিনিটে"},
    {S::Second, u"সে|সেকেন্ড|সেকেন্ডে"},
};

// Built like the Hindi table, with the duration and clock words after the number. Unlike Hindi it
// lists no shortened unit forms. The noon phrase again contains an Evening word and the clock
// word, so it depends on the longest match.
constexpr Entry urdu[] = {
    {S::DurationAfter, u"میں|بعد|کے بعد"},
    {S::TimeAfter, u"بجے"},
    {S::DayBefore, u"اگلے|اگلا|اگلی"},
    {S::DayAfter, u"کو"},
    {S::Today, u"آج"},
    {S::Tomorrow, u"کل"},
    {S::DayAfterTomorrow, u"پرسوں"},
    {S::Noon, u"دوپہر بارہ بجے"},
    {S::Midnight, u"آدھی رات"},
    {S::Morning, u"صبح"},
    {S::Evening, u"دوپہر|شام|رات"},
    {S::HalfHour, u"آدھا گھنٹہ|آدھے گھنٹے"},
    {S::QuarterHour, u"پندرہ منٹ"},
    {S::One, u"ایک"},
    {S::And, u"اور"},
    {S::Hour, u"گھنٹہ|گھنٹے|گھنٹوں"},
    {S::Minute, u"منٹ|منٹوں"},
    {S::Second, u"سیکنڈ"},
};

// "بعد" opens a duration but also begins "بعد غد", the day after tomorrow. "الساعة" with the
// article introduces a time of day, while "ساعة" is the unit. "و" is written joined to the next
// word, so the half and quarter forms carry it themselves. Some words appear twice with the same
// marks in a different order, because these are different character sequences. There is no One
// entry, since Arabic has no indefinite article.
constexpr Entry arabic[] = {
    {S::DurationBefore, u"بعد|خلال|في غضون|في خلال"},
    {S::DurationAfter, u"من الآن"},
    {S::TimeBefore, u"الساعة|الساعه|في الساعة|عند الساعة|عند"},
    {S::DayBefore, u"يوم|في|في يوم"},
    {S::DayAfter, u"القادم|القادمة|المقبل|المقبلة"},
    {S::Today, u"اليوم"},
    {S::Tomorrow, u"غدا|غداً|غدًا|بكرة|بكره"},
    {S::DayAfterTomorrow, u"بعد غد|بعد الغد|بعد غدٍ"},
    {S::Noon, u"الظهر|ظهرا|ظهراً"},
    {S::Midnight, u"منتصف الليل"},
    {S::Morning, u"ص|صباحا|صباحًا|صباحاً"},
    {S::Evening, u"م|مساء|مساءً|مساءا"},
    {S::HalfHour, u"نصف ساعة|نص ساعة"},
    {S::QuarterHour, u"ربع ساعة"},
    {S::And, u"و"},
    {S::Hour, u"س|ساعة|ساعات|ساعه"},
    {S::Minute, u"د|دقيقة|دقائق|دقيقه"},
    {S::Second, u"ث|ثانية|ثوان|ثواني|ثانيه"},
    {S::HalfPast, u"والنصف|و النصف|ونصف"},
    {S::QuarterPast, u"والربع|و الربع|وربع"},
};

} // namespace

// Chooses by language alone, so script and territory make no difference: Brazilian and European
// Portuguese share one table. The span views a constant array that lives as long as the program,
// so callers may keep it. A new language in AppLanguage::catalogue() needs a table and a case
// here, or its connecting words are not known.
std::span<const Entry> forLanguage(QLocale::Language language)
{
    switch (language) {
    case QLocale::English:
        return english;
    case QLocale::Danish:
        return danish;
    case QLocale::Spanish:
        return spanish;
    case QLocale::French:
        return french;
    case QLocale::Portuguese:
        return portuguese;
    case QLocale::Indonesian:
        return indonesian;
    case QLocale::Chinese:
        return chinese;
    case QLocale::Hindi:
        return hindi;
    case QLocale::Bengali:
        return bengali;
    case QLocale::Urdu:
        return urdu;
    case QLocale::Arabic:
        return arabic;
    default:
        // An empty span, so a loop over the entries simply does nothing.
        return {};
    }
}

} // namespace PhraseWords
