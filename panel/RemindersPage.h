#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class CappedScrollArea;
class MaintenanceSection;
class NewReminderForm;
class Panel;
class PullCard;
class QLabel;
class QVBoxLayout;
class ReminderRow;
class SymbolView;

// The panel's default page: summary, new reminder form, pull card, quick
// start, the list of entries with live countdowns, and maintenance. It
// follows the store's announcements; the status lines refresh every second
// while the page is shown, and only then.
class RemindersPage : public QWidget {
    Q_OBJECT
public:
    explicit RemindersPage(Panel& panel, QWidget* parent = nullptr);

    // One tick of the status lines (and of the form's save button).
    void refreshStatusLines();
    QList<ReminderRow*> rows() const;
    NewReminderForm* form() const { return m_form; }
    MaintenanceSection* maintenance() const { return m_maintenance; }
    bool isTicking() const { return m_tick.isActive(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildSummary();
    QWidget* buildQuickStart();
    QWidget* buildListHeader();
    void rebuildList(int animationMs);
    void refreshSummary();
    void refreshMessage();
    void refreshAdvanceLine();

    Panel& m_panel;
    QTimer m_tick;
    QLabel* m_activeCount = nullptr;
    QLabel* m_summaryStatus = nullptr;
    SymbolView* m_summarySymbol = nullptr;
    NewReminderForm* m_form = nullptr;
    QLabel* m_totalCount = nullptr;
    QWidget* m_advanceLine = nullptr;
    QVBoxLayout* m_listSlot = nullptr;
    QPointer<QWidget> m_list;
    QWidget* m_messageRow = nullptr;
    QLabel* m_message = nullptr;
    MaintenanceSection* m_maintenance = nullptr;
};
