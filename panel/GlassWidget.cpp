// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/GlassWidget.h"

#include "panel/GlassSurface.h"
#include "platform/WindowHints.h"

#include <QChildEvent>
#include <QPainter>

// Wraps the children between two paintings: paintEvent() draws the background and whatever a
// subclass adds in paintInsideGlass(), and the Rim child, kept above its siblings, draws the edge
// over them. Both take their geometry from glassRect(), as does the region sent to the window
// manager for blurring. A resize fits the rim to the widget again, and resizing and showing both
// request the blur.
class GlassWidget::Rim final : public QWidget {
public:
    explicit Rim(GlassWidget* glass)
        : QWidget(glass)
        , m_glass(glass)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        ReminderGlassSurface::paintRim(p, m_glass->glassRect(), Appearance::schemeOf(m_glass));
    }

private:
    GlassWidget* m_glass;
};

GlassWidget::GlassWidget(QWidget* parent)
    : QWidget(parent)
{
    // The rim announces itself with a ChildAdded event while m_rim is still null, which is why
    // event() tests the pointer.
    m_rim = new Rim(this);
    setAttribute(Qt::WA_NoSystemBackground);
}

void GlassWidget::setShadowMargins(const QMargins& margins)
{
    m_shadowMargins = margins;
    // Keeps a layout's children on the glass and off the shadow.
    setContentsMargins(margins);
    update();
}

void GlassWidget::setTranslucent(std::optional<bool> translucent)
{
    m_translucent = translucent;
    update();
}

bool GlassWidget::isTranslucent() const
{
    return m_translucent.value_or(window()->testAttribute(Qt::WA_TranslucentBackground));
}

QRectF GlassWidget::glassRect() const
{
    return QRectF(rect().marginsRemoved(m_shadowMargins));
}

void GlassWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const ColorScheme scheme = Appearance::schemeOf(this);
    const QRectF glass = glassRect();
    ReminderGlassSurface::paintBackground(p, glass, scheme, isTranslucent());
    p.save();
    p.setClipPath(ReminderGlassSurface::shape(glass));
    paintInsideGlass(p, glass);
    p.restore();
}

void GlassWidget::paintInsideGlass(QPainter&, const QRectF&) {}

void GlassWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_rim->setGeometry(rect());
    m_rim->raise();
    updateBlurRegion();
}

void GlassWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Repeats the request that resizeEvent() skips while the widget is hidden.
    updateBlurRegion();
}

bool GlassWidget::event(QEvent* event)
{
    // Children added after the rim would cover it.
    if (event->type() == QEvent::ChildAdded && m_rim && static_cast<QChildEvent*>(event)->child() != m_rim)
        m_rim->raise();
    return QWidget::event(event);
}

void GlassWidget::updateBlurRegion()
{
    if (!isVisible() || !isTranslucent())
        return;
    // The blur belongs to the top-level window, so the rectangle is moved into its coordinates.
    // With margins of 28 and 16 in a widget that fills the window, it starts at (28, 16).
    const QRect glass = glassRect().toRect().translated(mapTo(window(), QPoint(0, 0)));
    requestBlurBehind(window(), QRegion(glass, QRegion::Rectangle));
}
