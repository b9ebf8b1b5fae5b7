// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class Panel;
class QLabel;
class QLineEdit;

// A line at the top of the reminders page that takes a reminder as one
// would say it ("Tea in 20 min", "tomorrow 9 Call Mum"). As you type it
// tells what it understood, or what it could not read; Enter adds the
// entry, Escape empties the line (and closes the panel once it is empty).
class QuickEntry : public QWidget {
    Q_OBJECT
public:
    explicit QuickEntry(Panel& panel, QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }
    QLabel* preview() const { return m_preview; }
    // Adds the entry the line describes; nothing when it names no time.
    void submit();

Q_SIGNALS:
    void sizeChanging(int animationMs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showReading();
    // Shows `said` under the line (nothing when it is empty).
    void say(const QString& said);

    Panel& m_panel;
    QLineEdit* m_field;
    QLabel* m_preview;
};
