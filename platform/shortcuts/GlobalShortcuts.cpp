// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shortcuts/GlobalShortcuts.h"

#include <QKeySequence>

const QString GlobalShortcuts::panelShortcut = QStringLiteral("panel");
const QString GlobalShortcuts::repeatShortcut = QStringLiteral("repeatTimer");

QString GlobalShortcuts::readable(const QString& keys)
{
    // Qt calls the logo key Meta; Linux desktops call it Super.
    QString text = QKeySequence(keys, QKeySequence::PortableText).toString(QKeySequence::NativeText);
    text.replace(QStringLiteral("Meta"), QStringLiteral("Super"));
    return text;
}
