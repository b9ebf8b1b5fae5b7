// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/Appearance.h"
#include "panel/SymbolView.h"

#include <QAbstractButton>
#include <QColor>
#include <functional>

// A plain button whose label is laid out from ordinary child widgets (they
// ignore the mouse, so the whole rectangle is the hit area), drawn on a
// glass card, on a solid fill, or on nothing. Keyboard: Tab reaches it,
// Space and Return press it; a focus ring shows where the keyboard is.
class ShapeButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Background { None, Card, Fill };

    explicit ShapeButton(QWidget* parent = nullptr);
    // A button showing one symbol in a box of at least `box` points.
    static ShapeButton* withSymbol(const QString& symbol, qreal size, int box, SymbolView::Tint tint, QWidget* parent);

    void setCard(qreal radius);
    void setFill(const QColor& color, qreal radius);
    // The label's parts; they are made transparent for the mouse.
    void setContent(QLayout* layout);
    // The size the layout asks for, or a fixed one.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Background m_background = Background::None;
    QColor m_fill;
    qreal m_radius = 8.0;
    bool m_keyboardFocus = false;
};
