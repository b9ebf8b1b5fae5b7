#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Text lookup in the interface language. Every user-visible text is written
// in English and used as its own key.
namespace L10n {
// The text for key in the interface language (for now the English key).
QString text(const char* key);
QString text(const QString& key);
// The text for key with each "%@" replaced by the next argument.
QString format(const char* key, const QStringList& arguments);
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
} // namespace AppLanguage
