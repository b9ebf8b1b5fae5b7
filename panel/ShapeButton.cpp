// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/ShapeButton.h"

#include "panel/GlassSurface.h"
#include "panel/Layouts.h"

#include <QChildEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>

// Draws and drives a push button whose face is made of child widgets. setCard() and setFill() only
// record a background and ask for a repaint; paintEvent() then lays background, shade and focus
// ring over one another in that order, beneath the children. setContent() and childEvent() make
// the children ignore the mouse, so a click on them reaches the button. The focus handlers note
// how focus arrived, which decides whether the ring is drawn.
ShapeButton::ShapeButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint when the pointer enters or leaves; the hover shade in paintEvent() depends
    // on that.
    setAttribute(Qt::WA_Hover);
}

ShapeButton* ShapeButton::withSymbol(const QString& symbol, qreal size, int box, SymbolView::Tint tint, QWidget* parent)
{
    auto* b = new ShapeButton(parent);
    auto* l = Layouts::row(0);
    auto* s = new SymbolView(symbol, size, tint);
    s->setMinimumSize(box, box);
    s->setObjectName(QStringLiteral("symbol"));
    l->addWidget(s, 0, Qt::AlignCenter);
    b->setContent(l);
    return b;
}

void ShapeButton::setCard(qreal radius)
{
    m_background = Background::Card;
    m_radius = radius;
    update();
}

void ShapeButton::setFill(const QColor& color, qreal radius)
{
    m_background = Background::Fill;
    m_fill = color;
    m_radius = radius;
    update();
}

void ShapeButton::setContent(QLayout* content)
{
    // A widget that already has a layout does not accept another, so the old one must go first.
    delete layout();
    setLayout(content);
    for (QWidget* child : findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    updateGeometry();
}

void ShapeButton::childEvent(QChildEvent* event)
{
    QAbstractButton::childEvent(event);
    // Catches children added outside setContent(). The child may still be under construction when
    // the event arrives, so nothing beyond its QWidget part may be used.
    if (event->added() && event->child()->isWidgetType())
        static_cast<QWidget*>(event->child())->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize ShapeButton::sizeHint() const
{
    return layout() ? layout()->sizeHint() : QSize(24, 24);
}

QSize ShapeButton::minimumSizeHint() const
{
    return layout() ? layout()->minimumSize() : QSize(18, 18);
}

void ShapeButton::focusInEvent(QFocusEvent* event)
{
    // The ring marks where the keyboard is, not where the mouse clicked.
    const Qt::FocusReason r = event->reason();
    m_keyboardFocus = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason;
    QAbstractButton::focusInEvent(event);
}

void ShapeButton::focusOutEvent(QFocusEvent* event)
{
    m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
}

void ShapeButton::keyPressEvent(QKeyEvent* event)
{
    // Space is handled by the base class; Return and Enter are added here. animateClick() shows
    // the pressed state briefly before the click is emitted.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ShapeButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = Appearance::schemeOf(this);
    const QRectF r = QRectF(rect());
    switch (m_background) {
    case Background::None:
        break;
    case Background::Card:
        paintGlassCard(p, r, m_radius, scheme);
        break;
    case Background::Fill:
        p.setPen(Qt::NoPen);
        // A disabled button keeps its hue at alpha 110 of 255.
        p.setBrush(isEnabled() ? m_fill : QColor(m_fill.red(), m_fill.green(), m_fill.blue(), 110));
        p.drawRoundedRect(r, m_radius, m_radius);
        break;
    }
    // Pressed and hovered states, shaped like the button.
    if (isEnabled() && (isDown() || underMouse())) {
        QColor shade = Appearance::primary(scheme);
        shade.setAlphaF(isDown() ? 0.10f : 0.045f);
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawRoundedRect(r, m_radius, m_radius);
    }
    if (hasFocus() && m_keyboardFocus) {
        // darker() takes a percentage: 140 darkens the accent for light schemes, while 90, being
        // below 100, lightens it for dark ones.
        QColor ring = Appearance::accent().darker(scheme == ColorScheme::Dark ? 90 : 140);
        p.setPen(QPen(ring, 2.0));
        p.setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred on its path, so an inset of 1 keeps the whole ring inside
        // the widget. The radius shrinks by the same 1, from 8 to 7 for instance, but not below 2.
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), std::max<qreal>(m_radius - 1, 2), std::max<qreal>(m_radius - 1, 2));
    }
}
