#pragma once

#include "shell/PullTarget.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

struct Entry;

// Plain stand-ins for the panel's pages, so the tray, the drag and the panel
// work end to end before the real pages exist.

// A short text and a pull card with the press surface over it.
QWidget* makePlaceholderMainContent(PullTarget::Pressed pullPressed);

// A text field for the new timer's title. Return reports the text as typed;
// Escape reports the trimmed text, or nothing when that is empty (the timer is
// then removed).
class MinimalTitlePrompt : public QWidget {
    Q_OBJECT
public:
    using Finish = std::function<void(std::optional<QString>)>;
    MinimalTitlePrompt(const Entry& entry, Finish finish, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finishOnce(std::optional<QString> title);
    class QLineEdit* m_field;
    Finish m_finish;
};
