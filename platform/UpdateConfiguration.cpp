// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UpdateConfiguration.h"

namespace {

// Turns the build's information map into a feed address and a key, or into nothing when either is
// missing or malformed. read() takes both entries through stringEntry() and checks the address
// before the key. isConfigured() runs that same reading and drops the result, so the two cannot
// disagree.
std::optional<QString> stringEntry(const QVariantMap& information, const char* name)
{
    const QVariant value = information.value(QLatin1String(name));
    // Tested by type because toString() would also turn a number or a boolean into text. A missing
    // entry is an invalid variant and fails here too.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

} // namespace

std::optional<UpdateConfiguration> UpdateConfiguration::read(const QVariantMap& information)
{
    const std::optional<QString> feed = stringEntry(information, feedUrlEntry);
    if (!feed)
        return std::nullopt;
    const QUrl url(*feed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.scheme().toLower() != QLatin1String("https") ||
        url.host().isEmpty())
        return std::nullopt;
    const std::optional<QString> key = stringEntry(information, publicKeyEntry);
    if (!key)
        return std::nullopt;
    // Strict: any character outside the alphabet (a line break too) fails.
    const auto decoded = QByteArray::fromBase64Encoding(key->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != 32)
        return std::nullopt;
    return UpdateConfiguration{url, decoded.decoded};
}

bool UpdateConfiguration::isConfigured(const QVariantMap& information)
{
    return read(information).has_value();
}
