// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/GlassWidget.h"
#include "reminders/Entry.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class Settings;

// The small card shown after a drag has set a timer: it confirms the timer,
// says when it ends and offers an optional title. It changes nothing itself;
// it reports once through `finish`:
//   finish(text)        give the timer this title (the store trims it), hide;
//   finish(std::nullopt) remove the timer, hide.
// Return (or "Save title") saves the text as typed; Escape (or "Close") keeps
// the trimmed text, or removes the timer when nothing is left of it.
class QuickTitle : public GlassWidget {
    Q_OBJECT
public:
    static constexpr int promptWidth = 342;
    using Finish = std::function<void(std::optional<QString>)>;

    QuickTitle(const Entry& entry, Finish finish, Settings& settings, QWidget* parent = nullptr);

    // "Save title" and Return.
    void saveTitle();
    // "Close" and Escape.
    void closePrompt();
    QLineEdit* titleField() const { return m_field; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* closeButton() const { return m_close; }
    const Entry& entry() const { return m_entry; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void contentSizeChanged(QSize size);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void retranslate();
    void report(std::optional<QString> outcome);

    Entry m_entry;
    Finish m_finish;
    bool m_finished = false;
    QLabel* m_heading = nullptr;
    QLabel* m_in = nullptr;
    QLabel* m_at = nullptr;
    QLineEdit* m_field = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_save = nullptr;
};
