// SPDX-License-Identifier: GPL-3.0-or-later
// The drag's tether on a real X server. Without a compositor the overlay is
// cut to the tether's shape, so the screen beneath stays visible around it;
// for a compositor it is drawn on small windows, shown only where it reaches.
#include "platform/X11.h"
#include "shell/Palette.h"
#include "shell/Tether.h"
#include "shell/TetherOverlay.h"
#include "shell/TetherTile.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QtTest>
#include <xcb/shape.h>

#include <cstdlib>

namespace {
// Waits until the server has handled everything sent so far, then lets Qt
// answer the exposures that caused.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        std::free(xcb_get_input_focus_reply(X11::connection(), xcb_get_input_focus(X11::connection()), nullptr));
        QCoreApplication::processEvents();
    }
}

QRegion serverShape(xcb_window_t window)
{
    xcb_connection_t* c = X11::connection();
    xcb_shape_get_rectangles_reply_t* reply =
        xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, window, XCB_SHAPE_SK_BOUNDING), nullptr);
    QRegion region;
    if (!reply)
        return region;
    const xcb_rectangle_t* r = xcb_shape_get_rectangles_rectangles(reply);
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
        region += QRect(r[i].x, r[i].y, r[i].width, r[i].height);
    std::free(reply);
    return region;
}

bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}
} // namespace

class TestTetherDesktop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        if (!qEnvironmentVariableIsSet("DISPLAY") || !X11::available())
            QSKIP("needs the test desktop (scripts/test-desktop)");
    }

    void shapedOverlayFollowsTheTether()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QSize size = screen->geometry().size();
        const QImage beneath = screen->grabWindow(0).toImage();

        TetherOverlay overlay(screen, false);
        Tether* tether = overlay.tether();
        tether->setStart(QPointF(size.width() * 0.6, 20));
        // Prepared at the press: the window over the screen is mapped, but
        // its shape holds nothing, so the screen stays as it was.
        overlay.prepare(QRect(int(size.width() * 0.6) - 320, 0, 360, 120));
        settle();
        QVERIFY(!overlay.onScreen());
        QVERIFY((serverShape(xcb_window_t(overlay.winId())) & QRect(QPoint(), size)).isEmpty());
        QCOMPARE(screen->grabWindow(0).toImage(), beneath);
        tether->setEnd(QPointF(size.width() * 0.3, size.height() * 0.7));
        tether->setCaption(QStringLiteral("In 10m"));
        tether->setDeadline(QStringLiteral("At 6:23 AM"));
        overlay.orderFrontRegardless();
        tether->displayNow();
        settle();

        const xcb_window_t window = xcb_window_t(overlay.winId());
        QCOMPARE(serverShape(window), tether->shapeRegion());
        QImage seen = screen->grabWindow(0).toImage();
        // Kept for a look at the margin the coarse shape leaves beside the line.
        const QString artifacts = qEnvironmentVariable("TOLLVIK_ARTIFACTS", QDir::tempPath());
        QDir().mkpath(artifacts);
        seen.save(artifacts + QStringLiteral("/tether-shaped.png"));
        // Halfway down the line, the ribbon in its colour at that height.
        const QPoint mid = ((tether->start() + tether->end()) / 2).toPoint();
        const double location = (mid.y() - tether->start().y()) / (size.height() - tether->start().y());
        QVERIFY2(near(seen.pixelColor(mid), Tether::gradientColourAt(location), 12),
                 qPrintable(seen.pixelColor(mid).name()));
        // Away from the tether the screen beneath shows, not a black sheet.
        const QPoint away(size.width() - 30, size.height() - 30);
        QCOMPARE(seen.pixelColor(away), beneath.pixelColor(away));

        // A move takes the shape along and gives the old place back.
        tether->setEnd(QPointF(size.width() * 0.9, size.height() * 0.9));
        tether->displayNow();
        settle();
        QCOMPARE(serverShape(window), tether->shapeRegion());
        seen = screen->grabWindow(0).toImage();
        QCOMPARE(seen.pixelColor(mid), beneath.pixelColor(mid));
    }

    // A full-screen translucent window costs its whole size to show, so the
    // first frame of a drag would come late: no window larger than a piece
    // is shown, only pieces the tether reaches, and they draw it.
    void translucentOverlayShowsOnlyPiecesUnderTheTether()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QSize size = screen->geometry().size();
        const QImage beneath = screen->grabWindow(0).toImage();
        const auto shownWindows = [] {
            QList<QWidget*> shown;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    shown << w;
            return shown;
        };
        const QList<QWidget*> before = shownWindows();

        TetherOverlay overlay(screen, true);
        Tether* tether = overlay.tether();
        tether->setStart(QPointF(size.width() * 0.8, 12));
        overlay.prepare(QRect(int(size.width() * 0.8) - 320, 0, 360, 120));
        QVERIFY(!overlay.onScreen());
        QCOMPARE(shownWindows(), before); // prepared pieces are not shown
        tether->setEnd(QPointF(size.width() * 0.8, 72));
        tether->setCaption(QStringLiteral("In 10m"));
        tether->setDeadline(QStringLiteral("At 6:23 AM"));
        overlay.orderFrontRegardless();
        tether->displayNow();
        settle();
        QVERIFY(overlay.onScreen());

        QList<QWidget*> shown = shownWindows();
        for (QWidget* w : before)
            shown.removeOne(w);
        QVERIFY(!shown.isEmpty());
        QRegion covered;
        for (QWidget* w : shown) {
            QVERIFY(qobject_cast<TetherTile*>(w));
            QVERIFY(w->width() <= TetherOverlay::tileSize && w->height() <= TetherOverlay::tileSize);
            QVERIFY2(tether->drawnRegion().intersects(w->geometry()), "a piece the tether does not reach");
            covered += w->geometry();
        }
        QVERIFY((tether->drawnRegion() - covered).isEmpty());

        // The start dot in its cream, the screen beneath far from the tether.
        QImage seen = screen->grabWindow(0).toImage();
        QVERIFY2(near(seen.pixelColor(tether->start().toPoint()), Palette::cream(), 12),
                 qPrintable(seen.pixelColor(tether->start().toPoint()).name()));
        const QPoint away(30, size.height() - 30);
        QCOMPARE(seen.pixelColor(away), beneath.pixelColor(away));

        // Down the screen: the pieces on the way are shown and draw the ribbon.
        tether->setEnd(QPointF(size.width() * 0.3, size.height() * 0.7));
        tether->displayNow();
        settle();
        seen = screen->grabWindow(0).toImage();
        const QPoint mid = ((tether->start() + tether->end()) / 2).toPoint();
        const double location = (mid.y() - tether->start().y()) / (size.height() - tether->start().y());
        QVERIFY2(near(seen.pixelColor(mid), Tether::gradientColourAt(location), 12),
                 qPrintable(seen.pixelColor(mid).name()));
        QCOMPARE(seen.pixelColor(away), beneath.pixelColor(away));

        // Hidden, nothing of it stays on the screen.
        overlay.hide();
        settle();
        QVERIFY(!overlay.onScreen());
        QCOMPARE(shownWindows(), before);
    }
};

QTEST_MAIN(TestTetherDesktop)
#include "tst_tetherdesktop.moc"
