// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVersionNumber>
#include <optional>

// One release as the update feed offers it.
//
// The feed is a small JSON document served over HTTPS:
//
//   {
//     "version": "1.2.0",
//     "notes": "What changed, as plain text.",
//     "packages": {
//       "appimage": { "url": "https://…/Tollvik_Reminder-1.2.0-x86_64.AppImage",
//                     "length": 12345678, "signature": "<Base64>" },
//       "deb":      { "url": "https://…/tollvik-reminder_1.2.0_amd64.deb",
//                     "length": 234567, "signature": "<Base64>" }
//     }
//   }
//
// "version" is dotted numbers only. Each signature is the 64-byte Ed25519
// detached signature (Base64) of PackageSignature::signedMessage: the line
// "org.tollvik.Reminder <version> <kind>\n" followed by the package's bytes,
// so a package cannot be offered under another version or kind.
struct UpdateRelease {
    QVersionNumber version;
    QString notes;
    QString kind; // "appimage" or "deb"
    QUrl url;
    qint64 length = 0;
    QByteArray signature;
};

struct UpdateFeed {
    // The largest feed and the largest package the program accepts.
    static constexpr qint64 maxFeedBytes = 256 * 1024;
    static constexpr qint64 maxPackageBytes = 1024LL * 1024 * 1024;

    std::optional<UpdateRelease> release;
    QString problem; // why the feed was refused, when it was

    // The release of the given package kind, or the problem with the feed.
    static UpdateFeed parse(const QByteArray& json, const QString& kind);
};
