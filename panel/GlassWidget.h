// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/Appearance.h"

#include <QMargins>
#include <QWidget>
#include <optional>

// A widget drawn on the warm glass: background layers behind its children,
// rim and inner highlight over them (never catching a click). The glass fills
// the widget minus its shadow margins.
class GlassWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlassWidget(QWidget* parent = nullptr);

    // Room for the shadow; zero (the default) where the window cannot be
    // translucent. Sizes and layouts include the margins.
    void setShadowMargins(const QMargins& margins);
    QMargins shadowMargins() const { return m_shadowMargins; }
    // Whether the window lets the desktop show through. Unset: follow the
    // window's WA_TranslucentBackground.
    void setTranslucent(std::optional<bool> translucent);
    bool isTranslucent() const;
    QRectF glassRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    // Drawn over the glass layers, under the children, clipped to the glass.
    virtual void paintInsideGlass(QPainter& painter, const QRectF& glass);

private:
    void updateBlurRegion();

    class Rim;
    Rim* m_rim = nullptr;
    QMargins m_shadowMargins;
    std::optional<bool> m_translucent;
};
