// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UpdateFeed.h"

#include "l10n/L10n.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

// Turns the feed's JSON into one release for the given package kind, or into a worded problem. The
// checks run from the document inward (object, version, package, address, length, signature) and
// the first that fails decides the problem, so a release is handed out only when all of them
// passed.
UpdateFeed UpdateFeed::parse(const QByteArray& json, const QString& kind)
{
    auto refuse = [](const QString& why) { return UpdateFeed{std::nullopt, why}; };
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (!doc.isObject())
        return refuse(L10n::text("The update feed is not readable."));
    const QJsonObject feed = doc.object();
    const QString version = feed.value(QLatin1String("version")).toString();
    // One to four numbers of at most nine digits, so each fits an int. "1.2.0" matches; "1.02"
    // does not, for its leading zero.
    static const QRegularExpression dotted(QStringLiteral("^(0|[1-9]\\d{0,8})(\\.(0|[1-9]\\d{0,8})){0,3}$"));
    if (!dotted.match(version).hasMatch())
        return refuse(L10n::text("The update feed names no valid version."));
    // A missing entry or one of another type becomes an empty object at each step, so the one test
    // below covers them all.
    const QJsonObject package = feed.value(QLatin1String("packages")).toObject().value(kind).toObject();
    if (package.isEmpty())
        return refuse(L10n::text("The update feed offers no package for this kind of installation."));

    UpdateRelease release;
    release.version = QVersionNumber::fromString(version);
    release.notes = feed.value(QLatin1String("notes")).toString();
    release.kind = kind;
    release.url = QUrl(package.value(QLatin1String("url")).toString(), QUrl::StrictMode);
    if (release.url.scheme() != QLatin1String("https") || release.url.host().isEmpty())
        return refuse(L10n::text("The update package is not offered over HTTPS."));
    // A missing length reads as -1 and fails the range test. That test comes before the cast,
    // which is undefined for a double outside qint64; 12.5 casts to 12, differs and is refused.
    const double length = package.value(QLatin1String("length")).toDouble(-1);
    if (length < 1 || length > double(maxPackageBytes) || length != double(qint64(length)))
        return refuse(L10n::text("The update feed gives no valid package length."));
    release.length = qint64(length);
    const auto signature = QByteArray::fromBase64Encoding(
        package.value(QLatin1String("signature")).toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!signature || signature.decoded.size() != 64)
        return refuse(L10n::text("The update package has no valid signature."));
    release.signature = signature.decoded;
    return UpdateFeed{release, {}};
}
