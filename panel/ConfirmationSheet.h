// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPushButton;

// A question laid over the panel (a separate dialog window would take the
// activation away and close the panel): a veil, a card with the title and
// two buttons. Escape answers no; the destructive button is never the default.
class ConfirmationSheet : public QWidget {
    Q_OBJECT
public:
    ConfirmationSheet(const QString& title, const QString& cancelText, const QString& confirmText, QWidget* parent);
    void focusCancel();
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* confirmButton() const { return m_confirm; }

Q_SIGNALS:
    void answered(bool confirmed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* m_card;
    QPushButton* m_cancel;
    QPushButton* m_confirm;
};
