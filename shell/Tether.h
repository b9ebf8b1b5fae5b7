// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointF>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <functional>

class QPainter;

// The line that hangs from the press point to the pointer during a drag, with
// a dot at each end and a label with the chosen length and the time it rings.
// Coordinates are the widget's own (y grows downward): "toward the bottom of
// the screen" is toward larger y.
class Tether : public QWidget {
    Q_OBJECT
public:
    explicit Tether(QWidget* parent = nullptr);

    QPointF start() const { return m_start; }
    QPointF end() const { return m_end; }
    QString caption() const { return m_caption; }
    QString deadline() const { return m_deadline; }
    bool retracting() const { return m_retracting; }

    // Each setter remembers what has to be repainted; displayNow() paints it
    // at once, without waiting for the next event loop pass.
    void setStart(QPointF start);
    void setEnd(QPointF end);
    void setCaption(const QString& caption);
    void setDeadline(const QString& deadline);
    void setRetracting(bool retracting);
    void displayNow();
    // Where displayNow() sends the changed region, with the region drawn now,
    // instead of repainting this widget: an overlay drawn on several windows
    // hands it to them.
    using Presenter = std::function<void(const QRegion& changed, const QRegion& drawn)>;
    void setPresenter(Presenter presenter) { m_presenter = std::move(presenter); }

    // Without a compositor the overlay window cannot be translucent: it is
    // then cut to the shape of what is drawn, so the rest of the screen stays
    // visible and clickable.
    void setShapeMasked(bool masked);
    bool shapeMasked() const { return m_shapeMasked; }

    // How far the pointer has come from the press point's height toward the
    // bottom of the view, 0 to 1.
    double progress() const;
    QColor endColour() const;
    // The label's box; empty while retracting.
    QRectF labelRect() const;
    // Everything the next paint would touch, generously rounded out.
    QRegion drawnRegion() const;
    // The same, tight enough to serve as a window shape: within a few pixels
    // of the drawing, in at most a few hundred rectangles.
    QRegion shapeRegion() const;
    static constexpr int shapeBandRows = 4;

    // Draws the whole content clipped to `dirty`, clearing it first.
    void paint(QPainter& painter, const QRegion& dirty) const;

    static QColor gradientColourAt(double location);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void invalidate();
    void displayShaped();

    QPointF m_start;
    QPointF m_end;
    QString m_caption;
    QString m_deadline;
    bool m_retracting = false;
    bool m_shapeMasked = false;
    QRegion m_pending;
    QRegion m_shape;
    bool m_changed = false;
    Presenter m_presenter;
};
