// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

// The compiled translation tables: one per language code of the catalogue,
// embedded in the program as ":/l10n/<code>.qm" (for example
// ":/l10n/zh-Hans.qm"), each mapping an English key to its translation in the
// context "L10n".
namespace TranslationTables {
// The table for exactly this code, or nothing when the program has none.
// A code is never widened or narrowed: "pt-BR" does not find "pt".
std::unique_ptr<QTranslator> load(const QString& folder, const QString& code);
// The table of the first of the desktop's preferred languages that has one
// ("zh-Hans-CN" finds "zh-Hans", "fr-CA" finds "fr"), or nothing.
std::unique_ptr<QTranslator> loadForDesktop(const QString& folder);
// Where the program's own tables are.
inline constexpr char embeddedFolder[] = ":/l10n";
} // namespace TranslationTables
