// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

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
    // A window that follows `updater` from now on.
    explicit UpdateWindow(Updater& updater, QWidget* parent = nullptr);
    // Follows `updater` with no window until it has something to show; the
    // window is made then and kept in `window`. Most days the updater never
    // speaks, and the program never pays for its window.
    static void followOnDemand(Updater& updater, std::unique_ptr<UpdateWindow>& window);

    // The line that says where things stand, for tests and screen readers.
    QString statusText() const;

private:
    struct Unconnected {};
    UpdateWindow(Updater& updater, QWidget* parent, Unconnected);
    // Connects what the updater reports to the window `window` gives.
    static void follow(Updater& updater, QObject* context, const std::function<UpdateWindow&()>& window);

    void showChecking();
    void showUpToDate(const QString& version);
    void showProgress(qint64 received, qint64 total);
    void showFailure(const QString& reason);
    void showReplaced();
    void showSaved(const QString& path, bool opened);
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
