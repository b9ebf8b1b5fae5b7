#include "shell/TetherOverlay.h"

#include "shell/Tether.h"

#include <QScreen>
#include <QWindow>

TetherOverlay::TetherOverlay(QScreen* screen, bool translucent)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint |
                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint)
    , m_tether(new Tether(this))
{
    setWindowTitle(QStringLiteral("Tollvik Reminder tether"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    setAttribute(Qt::WA_NoSystemBackground);
    m_tether->setShapeMasked(!translucent);
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
        m_tether->setGeometry(0, 0, screen->geometry().width(), screen->geometry().height());
    }
    if (!translucent) {
        winId();
        windowHandle()->setMask(QRegion(-1, -1, 1, 1));
    }
}

void TetherOverlay::orderFrontRegardless()
{
    if (!isVisible()) {
        show();
        // Without a window manager nothing else keeps it above the tray.
        raise();
    }
}
