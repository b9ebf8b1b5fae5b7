// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

struct UpdateRelease;

// Ed25519 signatures of update packages (libsodium).
namespace PackageSignature {

// What is signed: the release's version and kind, then the package.
QByteArray signedMessage(const UpdateRelease& release, const QByteArray& package);
// Whether `package` is the release's package, signed with `publicKey`.
bool verify(const UpdateRelease& release, const QByteArray& package, const QByteArray& publicKey);

} // namespace PackageSignature
