// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QUuid>
#include <QWidget>

class CappedScrollArea;
class MaintenanceSection;
class NewReminderForm;
class Panel;
class PullCard;
class QuickEntry;
class QLabel;
class QVBoxLayout;
class ReminderRow;
class SymbolView;

// The panel's default page: the line that takes a reminder in words,
// summary, new reminder form, pull card, quick
// start, the list of entries with live countdowns, and maintenance. It
// follows the store's announcements; the status lines refresh at every tick
// of the program's one-second clock while the page is shown, and only then.
class RemindersPage : public QWidget {
    Q_OBJECT
public:
    explicit RemindersPage(Panel& panel, QWidget* parent = nullptr);

    // One tick of the status lines (and of the form's save button); nothing
    // while the page is hidden.
    void refreshStatusLines();
    QList<ReminderRow*> rows() const;
    NewReminderForm* form() const { return m_form; }
    QuickEntry* quickEntry() const { return m_quickEntry; }
    MaintenanceSection* maintenance() const { return m_maintenance; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildSummary();
    QWidget* buildQuickStart();
    QWidget* buildListHeader();
    // Brings the rows in line with the store and the panel's state: rows
    // are kept by entry id and updated in place, new ones are made, gone
    // ones dropped, so focus and Tab order stay put.
    void updateList(int animationMs);
    void placeRowsInTabOrder();
    void refreshSummary();
    void refreshMessage();
    void refreshAdvanceLine();

    Panel& m_panel;
    QLabel* m_activeCount = nullptr;
    QLabel* m_summaryStatus = nullptr;
    SymbolView* m_summarySymbol = nullptr;
    QuickEntry* m_quickEntry = nullptr;
    NewReminderForm* m_form = nullptr;
    QLabel* m_totalCount = nullptr;
    QWidget* m_advanceLine = nullptr;
    QVBoxLayout* m_listSlot = nullptr;
    QWidget* m_emptyState = nullptr;
    CappedScrollArea* m_listArea = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
    QHash<QUuid, ReminderRow*> m_rows;
    // The last Tab stop above the list.
    QWidget* m_beforeList = nullptr;
    QWidget* m_messageRow = nullptr;
    QLabel* m_message = nullptr;
    MaintenanceSection* m_maintenance = nullptr;
};
