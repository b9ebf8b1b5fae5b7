/*
 * Builds two panel pages from stock Qt widgets: a main page whose pull card passes presses to a
 * callback, and a prompt that shows a saved entry's length and due time and asks for a title. The
 * prompt filters its field's key events, and both keys that end it go through finishOnce, which
 * calls the callback at most once.
 */
#include "shell/PanelPlaceholders.h"

#include "l10n/L10n.h"
#include "reminders/Entry.h"
#include "reminders/TimeText.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

// The page is returned without a parent, so the caller has to take ownership.
QWidget* makePlaceholderMainContent(PullTarget::Pressed pullPressed)
{
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("placeholderMain"));
    root->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(new QLabel(QStringLiteral("Tollvik Reminder")));
    auto* card = new QLabel(L10n::text("Drag down to set a timer"));
    card->setObjectName(QStringLiteral("pullCard"));
    card->setMinimumSize(302, 56);
    card->setAlignment(Qt::AlignCenter);
    card->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(card);
    PullTarget::over(card, std::move(pullPressed))->setObjectName(QStringLiteral("pullTarget"));
    return root;
}

MinimalTitlePrompt::MinimalTitlePrompt(const Entry& entry, Finish finish, QWidget* parent)
    : QWidget(parent), m_field(new QLineEdit), m_finish(std::move(finish))
{
    setObjectName(QStringLiteral("titlePrompt"));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(14);
    layout->addWidget(new QLabel(L10n::text("Reminder saved")));
    layout->addWidget(new QLabel(relativePhrase(durationText(entry.duration))));
    layout->addWidget(new QLabel(clockPhrase(entry.due)));
    m_field->setPlaceholderText(L10n::text("Optional title"));
    // The filter sees a key before the field does, so Return and Escape are swallowed here and
    // other keys still edit the text.
    m_field->installEventFilter(this);
    layout->addWidget(m_field);
    setFixedWidth(342);
    // Once the panel has become the active window the field takes the keys.
    QTimer::singleShot(0, m_field, [field = m_field] { field->setFocus(Qt::OtherFocusReason); });
}

bool MinimalTitlePrompt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // An empty field reports an empty string here, not an absent title.
            finishOnce(m_field->text());
            return true;
        }
        if (key == Qt::Key_Escape) {
            const QString trimmed = m_field->text().trimmed();
            // "  tea " is reported as "tea", while three blanks give no title at all.
            finishOnce(trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MinimalTitlePrompt::finishOnce(std::optional<QString> title)
{
    // The callback is moved out and the member cleared before the call, so a second key finds
    // nothing to run. The local copy also stays alive if the callback deletes this prompt; nothing
    // after the call touches a member.
    Finish finish = std::move(m_finish);
    m_finish = nullptr;
    if (finish)
        finish(std::move(title));
}
