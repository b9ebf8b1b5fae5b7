// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TrayItem.h"

#include <QColor>
#include <QWidget>

// The small native window an XEmbed tray host swallows. It draws the content
// at whatever size the host gives it and reports the left button's press,
// motion and release in global coordinates; while the button is held, X's
// implicit grab keeps the motion coming when the pointer leaves the icon.
class TrayIconWindow : public QWidget {
    Q_OBJECT
public:
    TrayIconWindow();

    void setContent(const TrayContent& content);
    // Hosts without an ARGB visual cannot show transparency: the window then
    // paints the backdrop colour (sampled from the host) under the picture.
    // The tray's colour behind the icon as last seen on the screen, or invalid.
    void setBackdrop(const QColor& color);
    // The colour the tray asks icons to draw in (_NET_SYSTEM_TRAY_COLORS), or invalid.
    void setTrayForeground(const QColor& color);
    // The colour a template picture is drawn in; invalid for a haloed white picture.
    QColor ink() const;

Q_SIGNALS:
    void pressed(QPoint globalPos);
    void moved(QPoint globalPos);
    void released(QPoint globalPos);
    // A middle or right press.
    void openRequested(QPoint globalPos);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TrayContent m_content;
    QColor m_backdrop;
    QColor m_trayForeground;
};
