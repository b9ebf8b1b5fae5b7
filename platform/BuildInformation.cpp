// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UpdateConfiguration.h"

// The values come from CMake cache variables, compiled into this file alone.
QVariantMap buildInformation()
{
    QVariantMap information;
    if (const QString feed = QStringLiteral(TOLLVIK_UPDATE_FEED_URL); !feed.isEmpty())
        information.insert(QLatin1String(UpdateConfiguration::feedUrlEntry), feed);
    if (const QString key = QStringLiteral(TOLLVIK_UPDATE_PUBLIC_KEY); !key.isEmpty())
        information.insert(QLatin1String(UpdateConfiguration::publicKeyEntry), key);
    return information;
}

QString buildVersion()
{
    return QStringLiteral(TOLLVIK_VERSION);
}

QString buildHelperPath()
{
    return QStringLiteral(TOLLVIK_UPDATE_HELPER_FROM_BIN);
}
