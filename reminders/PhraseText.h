// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/PhraseReader.h"

#include <QList>
#include <QLocale>
#include <QString>

// What a typed reminder is read as, in words for the person who typed it.
namespace PhraseText {

// The languages a typed reminder is read in: the interface language, then
// the desktop's (English is always read as well).
QList<QLocale> languages();
// Why the reading found no deadline, in the interface language; "" when it did.
QString problem(const PhraseReader::Reading& reading);
// What was understood: "Tea — today 21:40, in 20m" (the title, "Timer" when
// there is none; the day and the desktop's clock time; the time left).
QString understood(const PhraseReader::Reading& reading, const Instant& now);

} // namespace PhraseText
