// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Text lookup in the interface language. Every user-visible text is written
// in English and used as its own key; scripts/update-translations collects the
// keys from the calls of L10n::text and L10n::format (and from
// QT_TRANSLATE_NOOP("L10n", ...) where a key sits in a table) into the
// translation tables under l10n/translations/.
//
// The table is the one of the code in "uiLanguage"; a key missing from it
// yields the English key. An empty code, or a code the program has no table
// for, follows the desktop's preferred languages, then English. The table in
// use is kept until "uiLanguage" changes, so a lookup costs one hash look-up.
// Lookups run on the main thread.
namespace L10n {
// The text for key in the interface language.
QString text(const char* key);
QString text(const QString& key);
// The text for key with each "%@" replaced by the next argument.
QString format(const char* key, const QStringList& arguments);
// Where the tables are read from: the program's own unless a test points
// the lookup at a folder of its own (for example one that lacks a table).
// An empty folder restores the program's own.
void setTableFolder(const QString& folder);
} // namespace L10n

namespace AppLanguage {
// The offered interface languages, in display order: code and display name.
// The first entry's name ("System default") is a key, the others are written
// in their own language.
const std::vector<std::pair<QString, QString>>& catalogue();
// The language code chosen in the settings; "" follows the desktop.
QString code();
// The BCP 47 tag used for formatting: the chosen code, or the desktop's locale.
QString localeTag();
QLocale locale();
// The direction the texts of the interface language are read in: right to
// left for Arabic and Urdu, left to right for every other table and for the
// English keys.
Qt::LayoutDirection layoutDirection();
} // namespace AppLanguage
