// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "l10n/PhraseWords.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <initializer_list>
#include <vector>

// The words of one language that a typed reminder may use for its time:
// the connecting words of PhraseWords, the weekday and month names, the
// morning and evening markers of the locale, and the unit names CLDR gives
// (through ICU) in all their plural and short forms. Everything is in lower
// case with ASCII digits, as PhraseVocabulary::normalized gives the text.
// Built on first use for a language and then kept: nothing of it is made
// while the program starts.
class PhraseVocabulary {
public:
    using Sense = PhraseWords::Sense;

    struct Match {
        qsizetype length = 0; // 0: nothing matched
        Sense sense = Sense::One;
        int value = 0; // weekday 1-7, month 1-12, unit in seconds
        // A short name in Latin letters ("sun", "man", "sex") that is also
        // an everyday word: only a day where something says so.
        bool weak = false;
    };

    // The vocabulary of the language; built once, used on the main thread.
    static const PhraseVocabulary& of(QLocale::Language language);

    // The longest word of one of `senses` that starts at `at` and ends
    // where a word may end, or a Match of length 0.
    Match longest(QStringView text, qsizetype at, std::initializer_list<Sense> senses) const;

    // Lower case, every decimal digit (Arabic-Indic, Devanagari, Bengali,
    // full-width...) as its ASCII digit, typographic apostrophes as "'":
    // one character for one, so positions stay those of the text as typed.
    static QString normalized(QStringView text);
    // Whether text[at] continues a word of the character before it: letters
    // and marks of scripts written with spaces do, a digit beside a letter
    // ("25m", "9am") and Chinese characters never do.
    static bool joined(QStringView text, qsizetype at);
    // A letter or mark of a script written with spaces between words.
    static bool spaced(QChar c);

private:
    explicit PhraseVocabulary(QLocale::Language language);
    void add(Sense sense, const QString& word, int value = 0, bool weak = false);
    void addUnits(const QLocale& locale);

    struct Word {
        QString text;
        Sense sense;
        int value;
        bool weak;
    };
    // By first character, longest first.
    QHash<QChar, std::vector<Word>> m_words;
};
