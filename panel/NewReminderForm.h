// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class Panel;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class ShapeButton;
class SymbolView;
class QLabel;
class RecurrencePicker;

// The wide "New reminder" button and, while it is open, the form below it:
// a title, a deadline that cannot lie in the past, how it repeats, and
// "Save reminder".
class NewReminderForm : public QWidget {
    Q_OBJECT
public:
    explicit NewReminderForm(Panel& panel, QWidget* parent = nullptr);

    // Opens or closes the form (the button's action).
    void toggle();
    // Adds the reminder when its deadline is still ahead (the save button's action).
    void save();
    // The save button follows the clock: a deadline that has come disables it.
    void refreshSaveEnabled();

    ShapeButton* toggleButton() const { return m_button; }
    QLineEdit* titleField() const { return m_title; }
    QDateTimeEdit* deadlinePicker() const { return m_picker; }
    QPushButton* saveButton() const { return m_save; }
    RecurrencePicker* recurrencePicker() const { return m_recurrence; }

Q_SIGNALS:
    void sizeChanging(int animationMs);

private:
    void render();

    Panel& m_panel;
    ShapeButton* m_button;
    SymbolView* m_leadSymbol;
    QLabel* m_buttonText;
    SymbolView* m_trailSymbol;
    QWidget* m_form;
    QLineEdit* m_title;
    QDateTimeEdit* m_picker;
    QPushButton* m_save;
    RecurrencePicker* m_recurrence;
};
