#include "panel/ReminderRow.h"
#include "panel/Layouts.h"

#include "l10n/L10n.h"
#include "panel/Appearance.h"
#include "panel/Panel.h"
#include "panel/ShapeButton.h"
#include "panel/SymbolView.h"
#include "panel/Text.h"
#include "reminders/Clock.h"
#include "reminders/TimeText.h"
#include "reminders/Timers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int expandMs = 160;

// The 3 x 31 bar at the row's leading edge: accent, or gray once expired.
class StatusBar final : public QWidget {
public:
    StatusBar(bool expired, QWidget* parent)
        : QWidget(parent)
        , m_expired(expired)
    {
        setFixedSize(3, 31);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_expired ? QColor(142, 142, 147, 102) : Appearance::accent());
        p.drawRoundedRect(QRectF(rect()), 1.5, 1.5);
    }

private:
    bool m_expired;
};

QString statusText(const Entry& entry, Instant now)
{
    if (entry.completed)
        return L10n::text("Expired");
    return relativePhrase(countdownText(entry.due - now));
}

ShapeButton* borderless(const QString& text, const QString& objectName, QWidget* parent)
{
    auto* b = new ShapeButton(parent);
    b->setObjectName(objectName);
    auto* l = new QHBoxLayout;
    l->setContentsMargins(3, 2, 3, 2);
    l->addWidget(Text::label(text, Appearance::font(11)));
    b->setContent(l);
    b->setFill(Qt::transparent, 5);
    b->setText(text);
    b->setAccessibleName(text);
    return b;
}

} // namespace

ReminderRow::ReminderRow(Panel& panel, const Entry& entry, QWidget* parent)
    : GlassCard(13, parent)
    , m_panel(panel)
    , m_entry(entry)
{
    setObjectName(QStringLiteral("row-") + entry.idText());
    const bool expanded = m_panel.state().expanded == entry.id;

    auto* column = Layouts::column(0, this);

    m_header = new ShapeButton(this);
    m_header->setObjectName(QStringLiteral("rowHeader"));
    auto* h = new QHBoxLayout;
    h->setContentsMargins(12, 12, 12, 12);
    h->setSpacing(11);
    h->addWidget(new StatusBar(entry.completed, m_header), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_status = Text::label(QString(), Appearance::font(11, QFont::DemiBold), Text::Tone::Secondary, m_header);
    m_status->setObjectName(QStringLiteral("statusLine"));
    QLabel* title = Text::note(displayTitle(entry), Appearance::font(13, QFont::Medium), Text::Tone::Primary, m_header);
    title->setObjectName(QStringLiteral("rowTitle"));
    // At most two lines.
    title->setMaximumHeight(QFontMetrics(title->font()).lineSpacing() * 2 + 2);
    texts->addWidget(m_status);
    texts->addWidget(title);
    h->addLayout(texts, 1);
    h->addWidget(new SymbolView(expanded ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"), 10,
                                SymbolView::Tint::Tertiary, m_header),
                 0, Qt::AlignVCenter);
    m_header->setContent(h);
    m_header->setFill(Qt::transparent, 13);
    connect(m_header, &QAbstractButton::clicked, this, [this] {
        PanelState& s = m_panel.state();
        s.expanded = s.expanded == m_entry.id ? std::nullopt : std::optional<QUuid>(m_entry.id);
        s.editing.reset();
        Q_EMIT stateChanged(expandMs);
    });
    column->addWidget(m_header);
    refreshStatus();

    if (expanded)
        buildDetails();
}

void ReminderRow::refreshStatus()
{
    const QString text = statusText(m_entry, m_panel.clock().now());
    if (m_status->text() == text)
        return;
    m_status->setText(text);
    m_header->setAccessibleName(text + QStringLiteral(", ") + displayTitle(m_entry));
}

void ReminderRow::buildDetails()
{
    auto* details = new QWidget(this);
    details->setObjectName(QStringLiteral("rowDetails"));
    auto* l = new QVBoxLayout(details);
    l->setContentsMargins(14, 0, 14, 13);
    l->setSpacing(8);
    // Date and time in the desktop's own formats, like the rest of the desktop.
    const QLocale system = QLocale::system();
    const QDateTime due = m_entry.due.toDateTime().toLocalTime();
    const QString when = system.toString(due.date(), QLocale::ShortFormat) + QStringLiteral(" ") +
                         system.toString(due.time(), QLocale::ShortFormat);
    QLabel* deadline = Text::label(when, Appearance::font(11), Text::Tone::Secondary, details);
    deadline->setObjectName(QStringLiteral("rowDeadline"));
    l->addWidget(deadline);

    PanelState& s = m_panel.state();
    if (s.editing == m_entry.id) {
        auto* editor = new QHBoxLayout;
        editor->setSpacing(8);
        m_renameField = new QLineEdit(s.name, details);
        m_renameField->setObjectName(QStringLiteral("renameField"));
        m_renameField->setPlaceholderText(L10n::text("Title"));
        m_renameField->setAccessibleName(L10n::text("Title"));
        connect(m_renameField, &QLineEdit::textEdited, this, [this](const QString& t) { m_panel.state().name = t; });
        connect(m_renameField, &QLineEdit::returnPressed, this, &ReminderRow::commitRename);
        auto* save = new QPushButton(L10n::text("Save"), details);
        save->setObjectName(QStringLiteral("renameSave"));
        save->setAutoDefault(false);
        connect(save, &QPushButton::clicked, this, &ReminderRow::commitRename);
        editor->addWidget(m_renameField, 1);
        editor->addWidget(save);
        l->addLayout(editor);
    } else {
        auto* actions = new QHBoxLayout;
        actions->setSpacing(15);
        ShapeButton* rename = borderless(L10n::text("Rename"), QStringLiteral("renameButton"), details);
        ShapeButton* repeat = borderless(L10n::text("Repeat"), QStringLiteral("repeatButton"), details);
        ShapeButton* remove = borderless(L10n::text("Delete"), QStringLiteral("deleteButton"), details);
        connect(rename, &QAbstractButton::clicked, this, [this] {
            PanelState& st = m_panel.state();
            st.name = m_entry.title;
            st.editing = m_entry.id;
            Q_EMIT stateChanged(0);
        });
        const Entry entry = m_entry;
        Timers* store = &m_panel.store();
        connect(repeat, &QAbstractButton::clicked, store,
                [store, entry] { store->add(entry.title, std::nullopt, entry.duration); });
        connect(remove, &QAbstractButton::clicked, store, [store, entry] { store->remove({entry.id}); });
        actions->addWidget(rename);
        actions->addWidget(repeat);
        actions->addWidget(remove);
        actions->addStretch(1);
        l->addLayout(actions);
    }
    static_cast<QVBoxLayout*>(layout())->addWidget(details);
}

void ReminderRow::commitRename()
{
    PanelState& s = m_panel.state();
    const QString name = m_renameField ? m_renameField->text() : s.name;
    s.editing.reset();
    const QUuid id = m_entry.id;
    Timers& store = m_panel.store();
    Q_EMIT stateChanged(0);
    // The store trims the title; the list is rebuilt from its announcement.
    store.rename(id, name);
}
