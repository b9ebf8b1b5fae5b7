// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

class TrayMenu;

// What the tray item shows. The program draws; the backend decides at which
// size, because only the tray host knows how much room the icon gets.
struct TrayContent {
    // Draws the item for a box of `size` logical pixels at a device pixel
    // ratio. The box may be square (most hosts) or as wide as the item asks.
    std::function<QImage(QSize size, qreal dpr)> paint;
    // A template picture is drawn in white and its opaque parts are recoloured
    // by the backend to stand out from the tray behind it (the plain bell).
    bool isTemplate = false;
    // A symbolic icon of the desktop's icon theme that shows the same, which
    // hosts that know the name draw (and recolour) themselves; "" for none.
    // `iconThemePath` is a further folder to look for it in.
    QString iconName;
    QString iconThemePath;
    // The picture says more than the icon named above (the countdown badge):
    // hosts that draw pictures are not given the name, so that they draw the
    // picture; hosts that draw only named icons still get it, with `label`
    // beside it.
    bool pictureOverName = false;
    // The width:height the item would like (1.0 for the bell, wider for the countdown badge).
    double preferredAspect = 1.0;
    // Shown by hosts that put a text beside the icon (the countdown), or "".
    QString label;
    QString toolTip;
    QString accessibleName;
};

// The program's bell in the desktop's tray. Two backends exist: a
// StatusNotifierItem (hosts give only a click, Activate(x, y)) and an XEmbed
// tray icon (real press, motion and release events).
class TrayItem : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~TrayItem() override = default;

    virtual void setContent(const TrayContent& content) = 0;
    // "xembed" or "sni".
    virtual QString backendName() const = 0;
    // The item is shown by a host right now.
    virtual bool isDocked() const = 0;
    // The icon's area on the screen in global coordinates, when known.
    virtual QRect iconGeometry() const = 0;
    // The host passes a press on the icon and the motion after it on, so a
    // drag from the bell can set a timer; false where it reports only clicks.
    virtual bool reportsDrag() const = 0;
    // The menu for hosts that show one (StatusNotifierItem hosts); the
    // caller keeps it alive for as long as the item.
    virtual void setMenu(TrayMenu*) {}

Q_SIGNALS:
    // Left button pressed, moved and released on the icon (XEmbed only). The
    // motion continues outside the icon while the button is held.
    void pressed(QPoint globalPos);
    void moved(QPoint globalPos);
    void released(QPoint globalPos);
    // The host activated the item (a click), with the pointer's position.
    void activated(QPoint globalPos);
    // Asked for in another way (a middle or right click), with the pointer's position.
    void openRequested(QPoint globalPos);
    void dockedChanged(bool docked);
};
