#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

// The window that hangs under the tray icon: frameless, translucent, above
// other windows, able to take the keyboard, without a taskbar entry. It hosts
// one content widget at a time, sized to that widget's size hint, and reports
// every change of the hint so the owner can place it again.
class AnchoredPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int cornerRadius = 18;

    AnchoredPanel();

    // The window's standing properties; translucent only with a compositor.
    void configure(bool translucent);

    // Replaces the content (the old one is deleted later, so a callback of
    // the old content may still be on the stack). `sizeReport` is called
    // queued with the content's size hint now and after every change of it.
    void present(QWidget* content, std::function<void(QSize)> sizeReport);
    QWidget* content() const { return m_content; }

    // The frame with the content resized to it.
    void setFrame(const QRect& frame);
    // Shows the window, puts it on top and gives it the keyboard.
    void makeKeyAndOrderFront();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    void reportSize();

private:
    QPointer<QWidget> m_content;
    std::function<void(QSize)> m_sizeReport;
    bool m_translucent = true;
};

// Where the panel goes for a content of `size` hanging from `anchor` on a
// screen: 3 points below the anchor, centred on it, at least 4 points inside
// the screen's left and right edges (the left wins when the screen is too
// narrow). An anchor in the screen's lower half (a tray at the bottom) gets
// the panel above it instead, 3 points above the anchor.
QRect anchoredPanelFrame(QPoint anchor, const QRect& screen, QSize size);
