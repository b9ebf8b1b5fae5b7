// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>

// The StatusNotifierItem wire types: an icon as (width, height, ARGB32 pixels
// in network byte order) and the tool tip (icon name, icons, title, text).
struct SniPixmap {
    int width = 0;
    int height = 0;
    QByteArray bytes;
    bool operator==(const SniPixmap&) const = default;
};
using SniPixmapList = QList<SniPixmap>;

struct SniToolTip {
    QString iconName;
    SniPixmapList icons;
    QString title;
    QString text;
    bool operator==(const SniToolTip&) const = default;
};

Q_DECLARE_METATYPE(SniPixmap)
Q_DECLARE_METATYPE(SniToolTip)

QDBusArgument& operator<<(QDBusArgument& argument, const SniPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& toolTip);
const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& toolTip);

namespace Sni {
// Registers the types with Qt's D-Bus type system (once).
void registerTypes();
// Non-premultiplied ARGB32, each pixel as a big-endian 32-bit word.
SniPixmap pixmapFromImage(const QImage& image);
QImage imageFromPixmap(const SniPixmap& pixmap);
} // namespace Sni
