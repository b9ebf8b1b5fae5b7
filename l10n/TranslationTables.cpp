// SPDX-License-Identifier: GPL-3.0-or-later
#include "l10n/TranslationTables.h"

#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// A language code names a file: letters, digits and dashes only, so a
// hand-edited setting cannot point the lookup anywhere else.
bool isPlainCode(const QString& code)
{
    if (code.isEmpty() || code.size() > 35)
        return false;
    for (const QChar c : code) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-'))
            return false;
    }
    return true;
}

} // namespace

namespace TranslationTables {

std::unique_ptr<QTranslator> load(const QString& folder, const QString& code)
{
    if (!isPlainCode(code))
        return nullptr;
    // The exact file: QTranslator::load() on its own would also try
    // shortened names and find "pt.qm" for "pt_BR".
    const QString path = folder + QLatin1Char('/') + code + QStringLiteral(".qm");
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto table = std::make_unique<QTranslator>();
    if (!table->load(path))
        return nullptr;
    return table;
}

std::unique_ptr<QTranslator> loadForDesktop(const QString& folder)
{
    for (const QString& tag : QLocale::system().uiLanguages()) {
        // "zh-Hans-CN", then "zh-Hans", then "zh".
        QString candidate = tag;
        candidate.replace(QLatin1Char('_'), QLatin1Char('-'));
        while (!candidate.isEmpty()) {
            if (auto table = load(folder, candidate))
                return table;
            const qsizetype dash = candidate.lastIndexOf(QLatin1Char('-'));
            candidate.truncate(dash < 0 ? 0 : dash);
        }
    }
    return nullptr;
}

} // namespace TranslationTables
