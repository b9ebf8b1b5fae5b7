// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reminders/Recurrence.h"

#include <QDateTime>
#include <QWidget>
#include <optional>

class QAbstractButton;
class QComboBox;
class QSpinBox;
class QTimeEdit;

// How a reminder comes again, chosen in the new-reminder form and on a row:
// not at all, every day, every weekday, every week, every few hours between
// two times of day, or on chosen days. The single-time choices ring at the
// deadline's time of day, "every week" on its day of the week.
class RecurrencePicker : public QWidget {
    Q_OBJECT
public:
    explicit RecurrencePicker(QWidget* parent = nullptr);

    // Shows the rule (none: "Does not repeat") of a reminder due at `due`.
    void setRule(const std::optional<Recurrence>& rule, const QDateTime& due);
    // The chosen rule for a reminder due at `due` (local time).
    std::optional<Recurrence> rule(const QDateTime& due) const;
    QComboBox* kindPicker() const { return m_kind; }
    // The tab stops, in order, of what is shown.
    QList<QWidget*> tabStops() const;

Q_SIGNALS:
    // The user changed the choice.
    void edited();

private:
    enum Kind { Never, Daily, Weekdays, Weekly, Hours, Days };
    void showParts();

    QComboBox* m_kind;
    QWidget* m_hoursPart;
    QSpinBox* m_hours;
    QTimeEdit* m_from;
    QTimeEdit* m_until;
    QWidget* m_daysPart;
    QList<QAbstractButton*> m_days; // Monday first
    int m_referenceDay = 1;         // the deadline's day of the week
};
