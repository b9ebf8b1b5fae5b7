#pragma once

#include "panel/GlassCard.h"
#include "reminders/Entry.h"

class Panel;
class QLabel;
class QLineEdit;
class ShapeButton;

// One entry of the reminder list: a header button with the status line and
// the title, and, while expanded, the deadline and Rename / Repeat / Delete
// (or the rename editor).
class ReminderRow : public GlassCard {
    Q_OBJECT
public:
    ReminderRow(Panel& panel, const Entry& entry, QWidget* parent = nullptr);
    const Entry& entry() const { return m_entry; }
    // Re-evaluates "In 5m" / "Expired" at the clock's current instant.
    void refreshStatus();
    QLineEdit* renameField() const { return m_renameField; }
    ShapeButton* header() const { return m_header; }

Q_SIGNALS:
    // The panel's expansion or editing state changed; the list must follow.
    void stateChanged(int animationMs);

private:
    void buildDetails();
    void commitRename();

    Panel& m_panel;
    Entry m_entry;
    ShapeButton* m_header = nullptr;
    QLabel* m_status = nullptr;
    QLineEdit* m_renameField = nullptr;
};
