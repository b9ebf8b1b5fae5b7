// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminders/PhraseVocabulary.h"

#include <QStringTokenizer>
#include <algorithm>
#include <map>
#include <memory>
#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>

// Builds a table of time words for a language and finds the longest one standing at a position in
// a text. The first request for a language runs the constructor, which sends connecting words, day
// and month names, day-half markers and ICU unit names through one function that files them by
// first character, longest first. Lookup compares characters exactly, so the text has to be
// normalized beforehand. Where a word may begin or end depends on whether the characters on both
// sides belong to scripts written with spaces, which the function here decides.
bool PhraseVocabulary::spaced(QChar c)
{
    // Marks count as well as letters: in scripts such as Devanagari a vowel sign is a mark, and a
    // word must not end just before it.
    if (!(c.isLetter() || c.isMark()))
        return false;
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return false;
    default:
        return true;
    }
}

namespace {

// A unit name as CLDR writes it around a number: "20 minutes" gives
// "minutes", "٢٠ دقيقة" gives "دقيقة". Bidirectional marks and spaces go.
QString withoutNumber(const icu::UnicodeString& formatted)
{
    QString word;
    for (int32_t i = 0; i < formatted.length(); ++i) {
        const QChar c(formatted.charAt(i));
        if (c.isDigit() || c.isSpace() || c.category() == QChar::Other_Format || c == QLatin1Char(',') ||
            c == QLatin1Char('.'))
            continue;
        word += c;
    }
    return PhraseVocabulary::normalized(word);
}

} // namespace

const PhraseVocabulary& PhraseVocabulary::of(QLocale::Language language)
{
    // Kept for the life of the program: a handful of languages at most.
    static std::map<QLocale::Language, std::unique_ptr<PhraseVocabulary>> built;
    // The first request inserts an empty pointer, filled just below. Each vocabulary has its own
    // allocation, so references handed out earlier stay valid when another language is added.
    std::unique_ptr<PhraseVocabulary>& vocabulary = built[language];
    if (!vocabulary)
        vocabulary.reset(new PhraseVocabulary(language));
    return *vocabulary;
}

PhraseVocabulary::PhraseVocabulary(QLocale::Language language)
{
    // These words are stored as they are written, without normalizing, so they match only if the
    // table has them in lower case with ASCII digits.
    for (const PhraseWords::Entry& entry : PhraseWords::forLanguage(language)) {
        const QString words = QString::fromUtf16(entry.words);
        for (const QStringView word : QStringTokenizer(words, u'|', Qt::SkipEmptyParts))
            add(entry.sense, word.toString());
    }
    const QLocale locale(language);
    // Weekday names are what the locale writes in a date and what it writes
    // alone, long and short ("vendredi", "ven."), the short ones with and
    // without their full stop. Languages that put "on" at the end of a word
    // (Bengali শুক্রবারে) get those forms too.
    QStringList attached;
    // An ending that attaches to a weekday name is recognised by its first character, a combining
    // mark, which cannot begin a word of its own.
    for (const PhraseWords::Entry& entry : PhraseWords::forLanguage(language)) {
        if (entry.sense != Sense::DayAfter)
            continue;
        for (const QStringView word : QStringTokenizer(QStringView(entry.words), u'|', Qt::SkipEmptyParts))
            if (word.front().isMark())
                attached.append(word.toString());
    }
    // A full stop belongs to no single script and would make this false, so the caller takes it
    // off first.
    auto latin = [](const QString& word) {
        return std::all_of(word.begin(), word.end(), [](QChar c) { return c.script() == QChar::Script_Latin; });
    };
    // A weak name is a day only where something says so (see Match::weak).
    auto addName = [&](Sense sense, const QString& name, int value, bool weak) {
        const QString word = normalized(name);
        const bool dotted = word.endsWith(QLatin1Char('.'));
        // The full stop itself shows that an abbreviation is meant: "sun." would be stored as a
        // certain day, and "sun" beside it as a weak one.
        add(sense, word, value, weak && !dotted);
        if (dotted)
            add(sense, word.chopped(1), value, weak);
        if (sense == Sense::Weekday)
            for (const QString& suffix : std::as_const(attached))
                add(sense, word + suffix, value);
    };
    for (int day = 1; day <= 7; ++day) {
        for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            const QString longName = normalized(locale.dayName(day, QLocale::LongFormat));
            for (const QString& name : {locale.dayName(day, format), locale.standaloneDayName(day, format)}) {
                QString bare = normalized(name);
                if (bare.endsWith(QLatin1Char('.')))
                    bare.chop(1);
                // For English, "sunday" equals the long name and is certain; "sun" differs from it
                // and is Latin, so it is weak. Short names in other scripts are not marked weak.
                addName(Sense::Weekday, name, day, bare != longName && latin(bare));
            }
        }
    }
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            addName(Sense::Month, locale.monthName(month, format), month, false);
            addName(Sense::Month, locale.standaloneMonthName(month, format), month, false);
        }
    }
    if (!locale.amText().isEmpty())
        add(Sense::Morning, normalized(locale.amText()));
    if (!locale.pmText().isEmpty())
        add(Sense::Evening, normalized(locale.pmText()));
    addUnits(locale);
}

void PhraseVocabulary::addUnits(const QLocale& locale)
{
    UErrorCode tagStatus = U_ZERO_ERROR;
    const icu::Locale icuLocale = icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), tagStatus);
    // Only the ICU unit names are lost here; the words added before this call stay usable.
    if (U_FAILURE(tagStatus))
        return;
    struct Unit {
        icu::MeasureUnit unit;
        Sense sense;
    };
    const Unit units[] = {{icu::MeasureUnit::getHour(), Sense::Hour},
                          {icu::MeasureUnit::getMinute(), Sense::Minute},
                          {icu::MeasureUnit::getSecond(), Sense::Second}};
    // Numbers that fall in every plural category CLDR has (one, two, few,
    // many, other), so each form of the unit's name is seen.
    constexpr int numbers[] = {1, 2, 3, 5, 11, 20, 100, 102};
    for (const UMeasureFormatWidth width : {UMEASFMT_WIDTH_WIDE, UMEASFMT_WIDTH_SHORT, UMEASFMT_WIDTH_NARROW}) {
        // A fresh status for each width: ICU calls do nothing when handed a status that already
        // holds a failure, so a shared one would make one failed width cost the later ones too.
        UErrorCode status = U_ZERO_ERROR;
        const icu::MeasureFormat format(icuLocale, width, status);
        if (U_FAILURE(status))
            continue;
        for (const Unit& unit : units) {
            for (const int number : numbers) {
                UErrorCode measureStatus = U_ZERO_ERROR;
                // The measure takes ownership of the unit it is given, hence a clone for each
                // number.
                const icu::Measure measure(icu::Formattable(int32_t(number)), unit.unit.clone(), measureStatus);
                icu::UnicodeString text;
                icu::FieldPosition position(icu::FieldPosition::DONT_CARE);
                // The result is appended to the text, which is why the string is created anew in
                // each round.
                format.formatMeasures(&measure, 1, text, position, measureStatus);
                if (U_FAILURE(measureStatus))
                    continue;
                const QString word = withoutNumber(text);
                // A form that spells its number out ("دقيقة واحدة") still
                // names the unit; one that is only a word for the number
                // would not, but is never written after a number either.
                if (!word.isEmpty())
                    add(unit.sense, word);
            }
        }
    }
}

// The first entry for a word and sense wins, with its value and weak flag, so the order of calls
// in the constructor matters. The same word may still be filed under several senses.
void PhraseVocabulary::add(Sense sense, const QString& word, int value, bool weak)
{
    if (word.isEmpty())
        return;
    std::vector<Word>& words = m_words[word.front()];
    for (const Word& known : words)
        if (known.text == word && known.sense == sense)
            return;
    words.push_back({word, sense, value, weak});
    // Longer words come first so that lookup can stop at its first hit; a stable sort leaves words
    // of equal length in the order they were added.
    std::stable_sort(words.begin(), words.end(),
                     [](const Word& a, const Word& b) { return a.text.size() > b.text.size(); });
}

PhraseVocabulary::Match PhraseVocabulary::longest(QStringView text, qsizetype at,
                                                  std::initializer_list<Sense> senses) const
{
    // No word starts inside another: "at" is refused at position 1 of "cat". The position must not
    // be negative.
    if (at >= text.size() || joined(text, at))
        return {};
    const auto found = m_words.constFind(text[at]);
    if (found == m_words.cend())
        return {};
    for (const Word& word : *found) {
        if (std::find(senses.begin(), senses.end(), word.sense) == senses.end())
            continue;
        if (!text.mid(at).startsWith(word.text))
            continue;
        const qsizetype end = at + word.text.size();
        // A word that runs on is passed over and shorter ones are tried: "min" does not match in
        // "minutes", because "n" and "u" belong together, but it does in "min.".
        if (end < text.size() && joined(text, end))
            continue;
        // Units are stored with value 0 and get their seconds here; the other senses return the
        // value they were added with.
        int value = word.value;
        if (word.sense == Sense::Hour)
            value = 3600;
        else if (word.sense == Sense::Minute)
            value = 60;
        else if (word.sense == Sense::Second)
            value = 1;
        return {word.text.size(), word.sense, value, word.weak};
    }
    return {};
}

QString PhraseVocabulary::normalized(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() == QChar::Number_DecimalDigit)
            result += QChar(u'0' + c.digitValue());
        else if (c == QChar(0x2019) || c == QChar(0x2018))
            result += QLatin1Char('\'');
        else
            result += c.toLower();
    }
    return result;
}

bool PhraseVocabulary::joined(QStringView text, qsizetype at)
{
    if (at <= 0 || at >= text.size())
        return false;
    const QChar before = text[at - 1];
    const QChar here = text[at];
    return PhraseVocabulary::spaced(before) && PhraseVocabulary::spaced(here);
}
