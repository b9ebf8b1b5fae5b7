// SPDX-License-Identifier: GPL-3.0-or-later
// Frame cost of the tether during a drag. Every pointer sample repaints the
// part of the overlay that changed; at 60 samples a second a frame has 16.7 ms
// in all, and the drawing must leave most of that to the rest of the program.
//
// Measures: (1) painting into a 3840 x 2160 image, as the raster backing
// store does, only the changed region and, for comparison, the whole screen;
// (2) on a real display, the overlay window itself, painted, flushed and
// drawn by the X server; (3) the first frame of a drag, until it is seen on
// the screen, also for the very first drag of the process, which meets the
// label's glyphs and the overlay's code for the first time. `make bench` runs
// it on a 3840 x 2160 screen, with and without a compositor.
#include "ManualClock.h"
#include "TestSettings.h"
#include "platform/X11.h"
#include "platform/X11DesktopGeometry.h"
#include "shell/Palette.h"
#include "shell/Tether.h"
#include "shell/TetherController.h"
#include "shell/TetherOverlay.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
struct Stats {
    double mean;
    double p99;
    double max;
};

Stats summarise(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms)
        sum += v;
    return {sum / double(ms.size()), ms[std::size_t(double(ms.size() - 1) * 0.99)], ms.back()};
}

// A drag that starts under a tray icon near the top right and sweeps down
// and to the left across the whole screen, with the caption changing.
QPointF pathPoint(QSizeF screen, int i, int frames)
{
    const double t = double(i) / frames;
    return QPointF(screen.width() * (0.8 - 0.5 * t) + 40 * std::sin(t * 20), 30 + (screen.height() - 40) * t);
}

void step(Tether& tether, QSizeF screen, int i, int frames)
{
    tether.setEnd(pathPoint(screen, i, frames));
    tether.setCaption(QStringLiteral("In %1m").arg(1 + i / 4));
    tether.setDeadline(QStringLiteral("At 6:%1 AM").arg(10 + (i / 4) % 50));
}

void report(QTextStream& out, const QString& what, const Stats& s)
{
    out << what << ": mean " << QString::number(s.mean, 'f', 3) << " ms, p99 " << QString::number(s.p99, 'f', 3)
        << " ms, max " << QString::number(s.max, 'f', 3) << " ms (budget 16.7 ms)\n";
}

Stats imageFrames(bool partial, int frames)
{
    const QSize size(3840, 2160);
    Tether tether;
    tether.resize(size);
    tether.setStart(QPointF(3072, 12));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    std::vector<double> ms;
    QElapsedTimer clock;
    for (int i = 0; i < frames; ++i) {
        clock.start();
        const QRegion before = tether.drawnRegion();
        step(tether, size, i, frames);
        {
            QPainter painter(&image);
            tether.paint(painter, partial ? (before | tether.drawnRegion()) : QRegion(tether.rect()));
        }
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return summarise(ms);
}

void waitForServer()
{
    if (xcb_connection_t* c = X11::connection())
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

Stats windowFrames(QScreen* screen, int frames)
{
    TetherOverlay overlay(screen, X11DesktopGeometry().compositorActive());
    Tether* tether = overlay.tether();
    const QSizeF size = screen->geometry().size();
    tether->setStart(QPointF(size.width() * 0.8, 12));
    step(*tether, size, 0, frames);
    overlay.orderFrontRegardless();
    tether->displayNow();
    QCoreApplication::processEvents();
    std::vector<double> ms;
    QElapsedTimer clock;
    for (int i = 1; i <= frames; ++i) {
        clock.start();
        step(*tether, size, i, frames);
        tether->displayNow();
        // A frame ends when the X server has drawn it: the round trip waits
        // for that, and the exposures a new shape causes are handled too.
        waitForServer();
        QCoreApplication::processEvents();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return summarise(ms);
}
// The colour of one pixel of the screen as it is presented: read from the
// root window, where the compositor (or, without one, the server) has put
// what is seen.
QColor screenPixel(QPoint p)
{
    xcb_connection_t* c = X11::connection();
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, X11::root(), int16_t(p.x()), int16_t(p.y()), 1, 1, ~0u),
        nullptr);
    QColor colour;
    if (reply && xcb_get_image_data_length(reply) >= 4) {
        const uint32_t pixel = *reinterpret_cast<const uint32_t*>(xcb_get_image_data(reply));
        colour = QColor::fromRgb(QRgb(pixel & 0xffffff));
    }
    std::free(reply);
    return colour;
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8;
}

struct FirstFrames {
    Stats press;
    Stats own;
    Stats frame;
    int unseen = 0;
};

// The first frame of a drag, as the program draws it: a press on the icon,
// some moments of nothing, then the pointer crosses the threshold and the
// tether appears. The press is timed on its own; the frame from that
// movement until the tether's start dot is on the screen, read back from
// the root window.
FirstFrames firstFrames(QScreen* screen, int drags)
{
    TestSettings settings;
    ManualClock clock;
    X11DesktopGeometry desktop;
    TetherController controller(*settings, clock, desktop);
    const QPoint origin = screen->geometry().topLeft() + QPoint(int(screen->geometry().width() * 0.8), 12);
    std::vector<double> press;
    std::vector<double> own;
    std::vector<double> ms;
    FirstFrames result;
    for (int i = 0; i < drags; ++i) {
        QElapsedTimer pressed;
        pressed.start();
        controller.start(screen, origin);
        press.push_back(double(pressed.nsecsElapsed()) / 1e6);
        // What happens between the press and the first sample below the threshold.
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QElapsedTimer frame;
        frame.start();
        controller.updateTether(Qt::NoModifier, origin + QPoint(0, 60));
        own.push_back(double(frame.nsecsElapsed()) / 1e6);
        bool seen = false;
        while (!seen && frame.elapsed() < 2000) {
            QCoreApplication::processEvents();
            seen = near(screenPixel(origin), Palette::cream());
        }
        ms.push_back(double(frame.nsecsElapsed()) / 1e6);
        result.unseen += seen ? 0 : 1;
        controller.discardTether();
        // The screen shows no tether before the next press.
        QElapsedTimer gone;
        gone.start();
        while (near(screenPixel(origin), Palette::cream()) && gone.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    result.press = summarise(press);
    result.own = summarise(own);
    result.frame = summarise(ms);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int frames = 600;
    // The first drag of the process, before anything has drawn: fonts and
    // the glyphs of the label are loaded by it.
    if (QScreen* screen = QGuiApplication::primaryScreen();
        screen && QGuiApplication::platformName() != QLatin1String("offscreen")) {
        const FirstFrames first = firstFrames(screen, 1);
        report(out, QStringLiteral("the process's first drag: press"), first.press);
        report(out, QStringLiteral("the process's first drag: first frame seen on the screen"), first.frame);
    }
    report(out, QStringLiteral("tether, 3840x2160 image, changed region only"), imageFrames(true, frames));
    report(out, QStringLiteral("tether, 3840x2160 image, whole screen (for comparison)"), imageFrames(false, 60));
    if (QScreen* screen = QGuiApplication::primaryScreen();
        screen && QGuiApplication::platformName() != QLatin1String("offscreen")) {
        const QSize s = screen->geometry().size();
        report(out,
               QStringLiteral("tether window on %1 (%2x%3, %4), painted, flushed and drawn by the server")
                   .arg(QGuiApplication::platformName())
                   .arg(s.width())
                   .arg(s.height())
                   .arg(X11DesktopGeometry().compositorActive() ? QStringLiteral("composited")
                                                                : QStringLiteral("shape mask")),
               windowFrames(screen, frames));
        const FirstFrames first = firstFrames(screen, 20);
        report(out, QStringLiteral("press on the icon (the tether's preparation), 20 drags"), first.press);
        report(out, QStringLiteral("first frame of a drag, the program's own part (until it waits)"), first.own);
        report(out, QStringLiteral("first frame of a drag, movement to tether seen on the screen, 20 drags"),
               first.frame);
        if (first.unseen > 0)
            out << first.unseen << " of 20 first frames were not seen on the screen within 2 s\n";
    }
    return 0;
}
