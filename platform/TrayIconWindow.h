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
    // paints this colour (sampled from the host) under the picture.
    void setBackdrop(const QColor& color);

Q_SIGNALS:
    void pressed(QPoint globalPos);
    void moved(QPoint globalPos);
    void released(QPoint globalPos);
    // A middle or right press.
    void openRequested(QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TrayContent m_content;
    QColor m_backdrop;
};
