// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/ConfirmationSheet.h"

#include "panel/Appearance.h"
#include "panel/GlassSurface.h"
#include "panel/Text.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Lays a dimming veil over its own area with a centred card on it, and reports the choice through
// the one signal answered(): cancel and Escape send false, confirm sends true. The sheet does not
// hide, delete or resize itself; that is left to the code that owns it. Escape arrives through
// keyPressEvent(), which needs the keyboard focus on the sheet or on a child that passes the key
// up, and focusCancel() provides that.
class Card final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const ColorScheme scheme = Appearance::schemeOf(this);
        p.setPen(Qt::NoPen);
        // An opaque base comes first because the glass card is only a thin translucent fill;
        // without it the panel would show through behind the question.
        p.setBrush(scheme == ColorScheme::Dark ? QColor(48, 46, 44) : QColor(250, 247, 242));
        p.drawRoundedRect(QRectF(rect()), 14, 14);
        paintGlassCard(p, QRectF(rect()), 14, scheme);
    }
};
} // namespace

ConfirmationSheet::ConfirmationSheet(const QString& title, const QString& cancelText, const QString& confirmText,
                                     QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(title);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(36, 0, 36, 0);
    m_card = new Card(this);
    // Equal stretches above and below keep the card at its own height in the middle.
    outer->addStretch(1);
    outer->addWidget(m_card);
    outer->addStretch(1);

    auto* l = new QVBoxLayout(m_card);
    l->setContentsMargins(20, 18, 20, 16);
    l->setSpacing(16);
    QLabel* heading = Text::note(title, Appearance::font(14, QFont::DemiBold), Text::Tone::Primary);
    heading->setAlignment(Qt::AlignHCenter);
    l->addWidget(heading);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    m_cancel = new QPushButton(cancelText, m_card);
    m_cancel->setObjectName(QStringLiteral("confirmCancel"));
    m_confirm = new QPushButton(confirmText, m_card);
    m_confirm->setObjectName(QStringLiteral("confirmDelete"));
    m_confirm->setAutoDefault(false);
    // Works on a copy of the button's palette, so only the text colour differs from the cancel
    // button.
    QPalette destructive = m_confirm->palette();
    destructive.setColor(QPalette::ButtonText, QColor(215, 58, 50));
    m_confirm->setPalette(destructive);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_confirm);
    l->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, [this] { Q_EMIT answered(false); });
    connect(m_confirm, &QPushButton::clicked, this, [this] { Q_EMIT answered(true); });
}

void ConfirmationSheet::focusCancel()
{
    m_cancel->setFocus(Qt::OtherFocusReason);
}

void ConfirmationSheet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // Uses the corner radius of the glass, so the veil does not darken the corners outside it.
    p.drawRoundedRect(QRectF(rect()), ReminderGlassSurface::radius, ReminderGlassSurface::radius);
}

void ConfirmationSheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT answered(false);
        // Returning without the base class leaves the event accepted, so Escape does not travel on
        // to the parent. Other keys do go on.
        return;
    }
    QWidget::keyPressEvent(event);
}
