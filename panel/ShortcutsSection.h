// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class Panel;
class QKeySequenceEdit;
class QLabel;
class QPushButton;
struct StringKey;

// The settings page's keyboard section: the desktop-wide shortcuts that
// open or close the panel and start the last timer again, each shown,
// changed by pressing the new keys, or turned off, and why one does not
// work (another program holds its keys).
class ShortcutsSection : public QWidget {
    Q_OBJECT
public:
    explicit ShortcutsSection(Panel& panel, QWidget* parent = nullptr);

private:
    struct Row {
        const StringKey* key = nullptr;
        QString id;
        QKeySequenceEdit* edit = nullptr;
        QPushButton* off = nullptr;
    };
    void addRow(const StringKey& key, const QString& id, const QString& title);
    void refresh();
    void refreshProblem();

    Panel& m_panel;
    QList<Row> m_rows;
    QLabel* m_problem = nullptr;
};
