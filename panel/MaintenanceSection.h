// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class Panel;
class ShapeButton;

// At the foot of the reminders page: "Delete expired reminders" (at once)
// and "Delete all…" (after the panel's confirmation).
class MaintenanceSection : public QWidget {
    Q_OBJECT
public:
    explicit MaintenanceSection(Panel& panel, QWidget* parent = nullptr);
    ShapeButton* deleteExpiredButton() const { return m_deleteExpired; }
    ShapeButton* deleteAllButton() const { return m_deleteAll; }

private:
    void refresh();

    Panel& m_panel;
    ShapeButton* m_deleteExpired;
    ShapeButton* m_deleteAll;
};
