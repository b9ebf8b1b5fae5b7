// SPDX-License-Identifier: GPL-3.0-or-later
#include "l10n/L10n.h"

#include "l10n/TranslationTables.h"
#include "settings/Settings.h"

#include <QTranslator>
#include <memory>

namespace {

// The table for one value of "uiLanguage"; replaced when the value changes.
struct ChosenTable {
    // Stays false until the first lookup and becomes false again in setTableFolder. It is needed
    // because an empty code is a normal value and equals the initial `code`, so comparing codes
    // alone would skip the first load.
    bool resolved = false;
    // The code that was asked for, not the language found. When a code without a table falls back
    // to the desktop's table, the next lookup still matches here and does not search again.
    QString code;
    // Null once resolved means that no table was found, and that result is kept like a hit.
    std::unique_ptr<QTranslator> table;
    QString folder = QString::fromLatin1(TranslationTables::embeddedFolder);
};

ChosenTable& chosen()
{
    static ChosenTable current;
    return current;
}

// The cache owns the returned table. The pointer goes stale when a lookup comes with another code
// or setTableFolder runs, so use it at once and do not store it.
const QTranslator* tableFor(const QString& code)
{
    ChosenTable& c = chosen();
    if (c.resolved && c.code == code)
        return c.table.get();
    // An empty code is refused by load(), which is how "System default" reaches the desktop search
    // below.
    std::unique_ptr<QTranslator> table = TranslationTables::load(c.folder, code);
    if (!table)
        table = TranslationTables::loadForDesktop(c.folder);
    c.table = std::move(table);
    c.code = code;
    c.resolved = true;
    return c.table.get();
}

} // namespace

namespace L10n {

QString text(const QString& key)
{
    return text(key.toUtf8().constData());
}

QString text(const char* key)
{
    // The setting is read on each lookup, so a changed language takes effect without any
    // notification.
    if (const QTranslator* table = tableFor(AppLanguage::code())) {
        QString translated = table->translate("L10n", key);
        // An empty translation counts as missing and falls through to the English key.
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(key);
}

void setTableFolder(const QString& folder)
{
    ChosenTable& c = chosen();
    c.folder = folder.isEmpty() ? QString::fromLatin1(TranslationTables::embeddedFolder) : folder;
    // Clearing this forces a reload even though the language code is the same.
    c.resolved = false;
    c.table.reset();
}

// Works in one pass over the pattern. Inserted arguments are not searched, so a "%@" inside an
// argument stays as it is. With too few arguments the spare placeholders vanish: "%@ at %@" with
// just "Tea" gives "Tea at ". Extra arguments are ignored.
QString format(const char* key, const QStringList& arguments)
{
    const QString pattern = text(key);
    const QString placeholder = QStringLiteral("%@");
    QString result;
    result.reserve(pattern.size() + 16);
    qsizetype from = 0;
    qsizetype next = 0;
    for (qsizetype at = pattern.indexOf(placeholder); at >= 0; at = pattern.indexOf(placeholder, from)) {
        result += QStringView(pattern).mid(from, at - from);
        if (next < arguments.size())
            result += arguments.at(next++);
        from = at + placeholder.size();
    }
    result += QStringView(pattern).mid(from);
    return result;
}

} // namespace L10n

namespace AppLanguage {

const std::vector<std::pair<QString, QString>>& catalogue()
{
    static const std::vector<std::pair<QString, QString>> languages{
        {QString(), QStringLiteral("System default")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("da"), QStringLiteral("Dansk")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
        {QStringLiteral("hi"), QStringLiteral("हिन्दी")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("bn"), QStringLiteral("বাংলা")},
        {QStringLiteral("pt"), QStringLiteral("Português")},
        {QStringLiteral("id"), QStringLiteral("Bahasa Indonesia")},
        {QStringLiteral("ur"), QStringLiteral("اردو")},
    };
    return languages;
}

QString code()
{
    return Settings::standard().value(Keys::uiLanguage);
}

QString localeTag()
{
    const QString chosen = code();
    return chosen.isEmpty() ? QLocale::system().bcp47Name() : chosen;
}

QLocale locale()
{
    const QString chosen = code();
    return chosen.isEmpty() ? QLocale::system() : QLocale(chosen);
}

Qt::LayoutDirection layoutDirection()
{
    // Asks the table in use, not the chosen code, because the two can differ after a fallback.
    // With no table the English keys are shown, hence left to right.
    const QTranslator* table = tableFor(code());
    return table ? QLocale(table->language()).textDirection() : Qt::LeftToRight;
}

} // namespace AppLanguage
