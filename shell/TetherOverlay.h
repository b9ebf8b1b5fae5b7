#pragma once

#include <QWidget>

class QScreen;
class Tether;

// The window of one drag's tether: it covers the whole screen of the press,
// stays above everything and lets every click through to what lies below.
class TetherOverlay : public QWidget {
    Q_OBJECT
public:
    // `translucent` is false when no compositor runs: the window is then cut
    // to the shape of the tether instead.
    TetherOverlay(QScreen* screen, bool translucent);

    Tether* tether() const { return m_tether; }
    // Shows the window if it is hidden and puts it on top.
    void orderFrontRegardless();

private:
    Tether* m_tether;
};
