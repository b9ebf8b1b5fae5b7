#include "l10n/L10n.h"

#include "settings/Settings.h"

namespace L10n {

QString text(const QString& key)
{
    return key;
}

QString text(const char* key)
{
    return text(QString::fromUtf8(key));
}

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

} // namespace AppLanguage
