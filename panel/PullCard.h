#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

// "Or pull down to create": a card over which lies the press surface of the
// drag gesture, so pressing there and dragging down sets a timer as on the
// tray bell. The surface comes from the shell; without one the card is only
// a hint.
class PullCard : public QWidget {
    Q_OBJECT
public:
    PullCard(const std::function<QWidget*(QWidget*)>& surfaceFactory, QWidget* parent = nullptr);
    QWidget* surface() const { return m_surface; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> m_surface;
};
