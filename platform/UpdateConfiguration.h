// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QUrl>
#include <QVariantMap>
#include <optional>

// Where this build looks for updates and the key its releases are signed
// with. Both come from the build's information (see BuildInformation); an
// ordinary build has neither and never updates.
struct UpdateConfiguration {
    // The entries of the build information, by name.
    static constexpr auto feedUrlEntry = "TollvikUpdateFeedURL";
    static constexpr auto publicKeyEntry = "TollvikUpdatePublicKey";

    QUrl feedUrl;
    QByteArray publicKey; // 32 bytes of an Ed25519 public key

    // Both entries present as strings, the URL https (any case) with a host,
    // the key strict Base64 of exactly 32 bytes.
    static bool isConfigured(const QVariantMap& information);
    static std::optional<UpdateConfiguration> read(const QVariantMap& information);
};

// This build's information: the update entries given at configure time
// (TOLLVIK_UPDATE_FEED_URL, TOLLVIK_UPDATE_PUBLIC_KEY), absent when empty.
QVariantMap buildInformation();
// The version of this build.
QString buildVersion();
// Where this build installs the update helper, relative to the program's folder.
QString buildHelperPath();
