// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/GlassCard.h"
#include "reminders/Entry.h"

class ClampedText;
class RecurrencePicker;
class Panel;
class QLabel;
class QLineEdit;
class ShapeButton;
class SymbolView;

// One entry of the reminder list: a header button with the status line and
// the title, and, while expanded, the deadline, more time (+1 / +5 / +15 min)
// and Pause or Resume, how the entry repeats, and Rename / Repeat / Delete
// (or the rename editor; or, deleting a recurring entry, "this one or all"). A row lives as long as its entry is listed
// and is updated in place, so the keyboard focus and the Tab order stay where they are.
class ReminderRow : public GlassCard {
    Q_OBJECT
public:
    ReminderRow(Panel& panel, const Entry& entry, QWidget* parent = nullptr);
    const Entry& entry() const { return m_entry; }
    // Takes the entry's present values (title, deadline, expiry).
    void setEntry(const Entry& entry);
    // Follows the panel's expansion and editing state: shows, rebuilds or
    // drops the details below the header.
    void syncState();
    // Re-evaluates "In 5m" / "Expired" at the clock's current instant.
    void refreshStatus();
    QLineEdit* renameField() const { return m_renameField; }
    ShapeButton* header() const { return m_header; }
    ClampedText* title() const { return m_title; }
    bool isExpanded() const { return m_details != nullptr; }
    // What Tab reaches in this row, top to bottom.
    QList<QWidget*> tabStops() const;

Q_SIGNALS:
    // The panel's expansion or editing state changed; the list must follow.
    void stateChanged(int animationMs);

protected:
    // Keys on the focused header: P pauses or resumes, + gives 5 more minutes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildDetails(bool editing);
    void dropDetails();
    void commitRename();
    void setHeaderExpanded(bool expanded);
    // What the details show of the entry: they are built again when it changes.
    struct Shown {
        Instant due;
        std::optional<double> pausedRemaining;
        std::optional<Recurrence> recurrence;
        bool completed = false;
        bool askingDelete = false;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() const;
    void addTimeActions(QLayout* into, QWidget* details);
    void addRecurrence(QLayout* into, QWidget* details);
    void addDeleteQuestion(QLayout* into, QWidget* details);

    Panel& m_panel;
    Entry m_entry;
    ShapeButton* m_header = nullptr;
    QWidget* m_bar = nullptr;
    QLabel* m_status = nullptr;
    ClampedText* m_title = nullptr;
    SymbolView* m_chevron = nullptr;
    QWidget* m_details = nullptr;
    bool m_detailsEditing = false;
    Shown m_detailsShown;
    bool m_askingDelete = false;
    RecurrencePicker* m_recurrence = nullptr;
    QLineEdit* m_renameField = nullptr;
};
