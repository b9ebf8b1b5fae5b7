// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PackageSignature.h"

#include "platform/UpdateFeed.h"

#include <sodium.h>

// Builds the exact byte string that a release's Ed25519 signature covers and checks the signature
// against it. verify() rebuilds the message with signedMessage(), so a signature made for one
// version or kind does not fit the same package under another. The signing side has to produce the
// same bytes, down to the newline after the kind.
QByteArray PackageSignature::signedMessage(const UpdateRelease& release, const QByteArray& package)
{
    const QString head = QStringLiteral("org.tollvik.Reminder %1 %2\n").arg(release.version.toString(), release.kind);
    return head.toUtf8() + package;
}

bool PackageSignature::verify(const UpdateRelease& release, const QByteArray& package, const QByteArray& publicKey)
{
    // libsodium reads fixed lengths from the raw pointers and cannot notice a short buffer, so the
    // sizes are compared first. sodium_init() may run repeatedly: it returns 1 when already
    // initialised, and only a negative value is a failure.
    if (sodium_init() < 0 || publicKey.size() != crypto_sign_PUBLICKEYBYTES ||
        release.signature.size() != crypto_sign_BYTES || package.size() != release.length)
        return false;
    const QByteArray message = signedMessage(release, package);
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(release.signature.constData()),
                                       reinterpret_cast<const unsigned char*>(message.constData()),
                                       quint64(message.size()),
                                       reinterpret_cast<const unsigned char*>(publicKey.constData())) == 0;
}
