// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/BrandLogo.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The logo only decorates the header, whose title names the program: screen
// readers pass over it.
class HiddenAccessible final : public QAccessibleWidget {
public:
    explicit HiddenAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Graphic)
    {
    }
    // Keeps the flags the base class reports and only adds to them.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.offscreen = true;
        return s;
    }
    QString text(QAccessible::Text) const override { return QString(); }
};

QAccessibleInterface* hiddenLogo(const QString& className, QObject* object)
{
    // Null leaves the object to the other factories, so unrelated widgets keep their usual
    // interface. The isWidgetType() test also makes the static_cast below valid.
    if (className != QLatin1String("BrandLogo") || !object->isWidgetType())
        return nullptr;
    return new HiddenAccessible(static_cast<QWidget*>(object));
}

} // namespace

BrandLogo::BrandLogo(int side, QWidget* parent)
    : QWidget(parent)
    , m_side(side)
{
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The initialiser of a static local runs once per process, so the factory is installed a
    // single time however many logos are built.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(hiddenLogo);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void BrandLogo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The vector image is rasterised at every paint, straight onto the widget, so a move to a
    // screen of another pixel density needs no rescaled copy.
    QSvgRenderer svg(QStringLiteral(":/brand/ReminderBrand.svg"));
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    svg.render(&p, QRectF(rect()));
}
