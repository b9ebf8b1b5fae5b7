#include "panel/BrandLogo.h"

#include <QPainter>
#include <QSvgRenderer>

BrandLogo::BrandLogo(int side, QWidget* parent)
    : QWidget(parent)
    , m_side(side)
{
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BrandLogo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QSvgRenderer svg(QStringLiteral(":/brand/ReminderBrand.svg"));
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    svg.render(&p, QRectF(rect()));
}
