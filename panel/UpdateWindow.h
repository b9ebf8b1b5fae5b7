#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QPlainTextEdit;
class Updater;
struct UpdateRelease;

// The updater's own window: checking, up to date, a newer version with its
// notes (Install / Later / Skip this version), the download's progress, the
// outcome, or why it failed. It shows what the updater reports and asks it
// to act; it decides nothing itself.
class UpdateWindow : public QWidget {
    Q_OBJECT
public:
    explicit UpdateWindow(Updater& updater, QWidget* parent = nullptr);

    // The line that says where things stand, for tests and screen readers.
    QString statusText() const;

private:
    void showState(const QString& status, const QString& details = {});
    void showOffer(const UpdateRelease& release);
    void present();

    Updater& m_updater;
    QLabel* m_status;
    QPlainTextEdit* m_notes;
    QProgressBar* m_progress;
    QPushButton* m_install;
    QPushButton* m_later;
    QPushButton* m_skip;
    QPushButton* m_restart;
    QPushButton* m_close;
};
