// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/Panel.h"

#include "l10n/L10n.h"
#include "panel/Appearance.h"
#include "panel/BrandLogo.h"
#include "panel/CappedScrollArea.h"
#include "panel/ConfirmationSheet.h"
#include "panel/Icons.h"
#include "panel/Layouts.h"
#include "panel/PanelBottomBar.h"
#include "panel/RemindersPage.h"
#include "panel/SettingsPage.h"
#include "panel/ShapeButton.h"
#include "panel/SymbolView.h"
#include "panel/TabChain.h"
#include "panel/Text.h"
#include "panel/UsageGuide.h"
#include "platform/DesktopColorScheme.h"
#include "reminders/Clock.h"
#include "reminders/Timers.h"
#include "settings/Settings.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>

namespace {

// Builds the panel on its glass, swaps its pages and keeps its height in step with the content.
// Navigation changes flags in PanelState through navigate(), which rebuilds the page when page()
// gives another one, renews the texts and calls contentChanged(). That measures the content and
// moves m_shownHeight, at once or by animation; sizeHint() is derived from it, and
// contentSizeChanged tells the host. A changed setting comes back through settingChanged(), which
// applies the scheme or the language. Deleting everything waits behind m_state.confirm until
// answerDeleteAll() is called.
constexpr int navigationMs = 200;

} // namespace

Panel::Panel(Timers& store, Settings& settings, const Clock& clock, PanelServices services,
             PullSurfaceFactory pullSurface, QWidget* parent)
    : GlassWidget(parent)
    , m_store(store)
    , m_settings(settings)
    , m_clock(clock)
    , m_services(std::move(services))
    , m_pullSurface(std::move(pullSurface))
{
    m_state.newReminderDue = m_clock.now() + 3600.0;
    // The services may be left at their default, so the callback is tested before it is called;
    // without one, login starts as false.
    m_state.login = m_services.openAtLogin ? m_services.openAtLogin() : false;

    setAccessibleName(QStringLiteral("Tollvik Reminder"));
    applyScheme();
    followLanguage();

    // Everything scrolls when the panel may not be as tall as its content.
    m_scroll = new CappedScrollArea(QWIDGETSIZE_MAX, this);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_content = new QWidget;
    m_scroll->setContent(m_content);
    // placeContent() gives the content its full height itself, so the scroll area must not fit it
    // to the viewport.
    m_scroll->setWidgetResizable(false);
    auto* root = Layouts::column(0, m_content);
    buildHeader(root);
    m_pageArea = Layouts::column(0);
    root->addLayout(m_pageArea);
    buildBottomBar(root);
    // Header and bottom bar have to exist by now: buildPage() puts the page's tab stops after
    // m_backButton, and retranslate() writes to the header's labels and the bar.
    buildPage();
    retranslate();

    m_heightAnimation.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_heightAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        // m_shownHeight changes first because sizeHint() reads it. Only a panel that is a window
        // of its own resizes itself; an embedded one leaves that to its host.
        m_shownHeight = v.toInt();
        updateGeometry();
        if (isWindow())
            resize(sizeHint());
        Q_EMIT contentSizeChanged(sizeHint());
    });

    connect(&m_settings, &Settings::changed, this, &Panel::settingChanged);
    // "Automatic" follows the desktop while the panel is up.
    connect(&DesktopColorScheme::instance(), &DesktopColorScheme::changed, this, &Panel::applyScheme);
    // The first height is set directly and without a signal, as no host can be connected during
    // construction.
    m_shownHeight = contentHeight();
    placeContent();
    resize(sizeHint());
}

Panel::~Panel() = default;

ColorScheme Panel::scheme() const
{
    return Appearance::effectiveScheme(m_settings.value(Keys::appearance));
}

void Panel::applyScheme()
{
    // A default QPalette is passed, not the panel's current one, so the result doesn't depend on
    // the scheme shown before.
    setPalette(Appearance::palette(scheme(), QPalette()));
    update();
}

void Panel::followLanguage()
{
    // Right to left for Arabic and Urdu; the date pickers inside follow the
    // interface language's locale.
    setLayoutDirection(AppLanguage::layoutDirection());
    setLocale(AppLanguage::locale());
}

void Panel::buildHeader(QVBoxLayout* root)
{
    auto* header = new QWidget(m_content);
    auto* l = Layouts::row(12);
    header->setLayout(l);
    l->setContentsMargins(19, 18, 19, 15);

    l->addWidget(new BrandLogo(46, header), 0, Qt::AlignVCenter);

    auto* titles = Layouts::column(3);
    m_title = Text::label(QString(), Appearance::roundedFont(16, QFont::DemiBold, 0.15));
    m_title->setObjectName(QStringLiteral("panelTitle"));
    m_subtitle = Text::label(QString(), Appearance::font(11), Text::Tone::Secondary);
    m_subtitle->setObjectName(QStringLiteral("panelSubtitle"));
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    l->addLayout(titles);
    l->addSpacing(6);
    l->addStretch(1);

    m_backButton = ShapeButton::withSymbol(QStringLiteral("arrow.left"), 15, 36, SymbolView::Tint::Primary, header);
    m_backButton->setObjectName(QStringLiteral("backButton"));
    m_backButton->setCard(11);
    m_backButton->setFixedSize(36, 36);
    connect(m_backButton, &QAbstractButton::clicked, this, &Panel::back);
    l->addWidget(m_backButton, 0, Qt::AlignVCenter);
    root->addWidget(header);
}

void Panel::buildBottomBar(QVBoxLayout* root)
{
    m_bottomBar = new PanelBottomBar(m_content);
    connect(m_bottomBar, &PanelBottomBar::settingsClicked, this, &Panel::toggleSettings);
    connect(m_bottomBar, &PanelBottomBar::guideClicked, this, &Panel::toggleGuide);
    connect(m_bottomBar, &PanelBottomBar::appearanceClicked, this, [this](QPoint at) {
        // No nested event loop: the panel may be replaced while the menu is
        // up, and takes the menu with it.
        QMenu* menu = appearanceMenu().release();
        // release() has given up the unique_ptr's ownership, so this attribute is what frees the
        // menu when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    });
    connect(m_bottomBar, &PanelBottomBar::quitClicked, this, &Panel::quitRequested);
    root->addWidget(m_bottomBar);
}

std::unique_ptr<QMenu> Panel::appearanceMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("appearanceMenu"));
    menu->setPalette(palette());
    menu->addSection(L10n::text("Appearance"));
    auto* group = new QActionGroup(menu.get());
    // Unlike a strictly exclusive group, this one allows no entry to be checked. Choosing the
    // checked entry again still emits triggered, so the same value is stored once more.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const QString stored = m_settings.value(Keys::appearance);
    const struct {
        const char* text;
        const char* symbol;
        const char* value;
    } choices[] = {{QT_TRANSLATE_NOOP("L10n", "Automatic"), "circle.lefthalf.filled", "automatic"},
                   {QT_TRANSLATE_NOOP("L10n", "Light"), "sun.max", "light"},
                   {QT_TRANSLATE_NOOP("L10n", "Dark"), "moon", "dark"}};
    for (const auto& choice : choices) {
        // The handler runs long after this table is gone, so it captures its own copy of the
        // value.
        const QString value = QString::fromLatin1(choice.value);
        QAction* a = menu->addAction(Icons::icon(QString::fromLatin1(choice.symbol), Appearance::primary(scheme())),
                                     L10n::text(choice.text));
        a->setData(value);
        a->setCheckable(true);
        a->setChecked(stored == value);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, value] { setAppearance(value); });
    }
    return menu;
}

void Panel::retranslate()
{
    const PanelPage shown = page();
    switch (shown) {
    case PanelPage::Guide:
        m_title->setText(L10n::text("Keyboard & gestures"));
        m_subtitle->setText(L10n::text("Quick usage guide"));
        break;
    case PanelPage::Settings:
        m_title->setText(L10n::text("Settings"));
        m_subtitle->setText(L10n::text("Personalize your experience"));
        break;
    case PanelPage::Reminders:
        // The program's name is never translated.
        m_title->setText(QStringLiteral("Tollvik Reminder"));
        m_subtitle->setText(L10n::text("Your time, beautifully organized"));
        break;
    }
    m_backButton->setVisible(shown != PanelPage::Reminders);
    m_backButton->setToolTip(L10n::text("Back to reminders"));
    m_backButton->setAccessibleName(L10n::text("Back to reminders"));

    m_bottomBar->retranslate(shown);
}

void Panel::buildPage()
{
    const PanelPage shown = page();
    if (m_page) {
        // The old page may be the sender of the click that brought us here.
        m_pageArea->removeWidget(m_page);
        m_page->hide();
        // Detached at once, the old page can neither be drawn in the panel nor hold its focus
        // while it waits for deleteLater().
        m_page->setParent(nullptr);
        m_page->deleteLater();
        m_page = nullptr;
    }
    switch (shown) {
    case PanelPage::Reminders:
        m_page = new RemindersPage(*this, m_content);
        break;
    case PanelPage::Settings:
        m_page = SettingsPage::inScrollView(*this, m_content);
        break;
    case PanelPage::Guide:
        m_page = new UsageGuide(m_content);
        break;
    }
    m_pageArea->addWidget(m_page);
    // Shown now, not at the next event loop turn, so the size is right at once.
    m_page->show();
    // navigate() compares this with page() to see whether a rebuild is needed.
    m_builtPage = shown;
    // Keep the keyboard order: header, page, bottom bar (the page's widgets
    // were added to the chain last).
    TabChain::placeAfter(m_backButton, TabChain::stops(m_page));
}

void Panel::navigate(const std::function<void()>& change)
{
    change();
    // page() follows the flags that change() has just set. Opening the settings from the reminders
    // gives another page and rebuilds; back() on the reminders page changes nothing, so its
    // widgets stay.
    if (m_builtPage != page())
        buildPage();
    retranslate();
    contentChanged(navigationMs);
}

void Panel::toggleSettings()
{
    navigate([this] {
        if (m_state.settings) {
            m_state.settings = false;
        } else {
            // Opening the settings or the guide clears the other's flag and closes the new
            // reminder form. Settings opened from the guide therefore lead back to the reminders,
            // not to the guide.
            m_state.settings = true;
            m_state.showingTips = false;
            m_state.creatingReminder = false;
        }
    });
}

void Panel::toggleGuide()
{
    navigate([this] {
        m_state.showingTips = !m_state.showingTips;
        if (m_state.showingTips) {
            m_state.settings = false;
            m_state.creatingReminder = false;
        }
    });
}

void Panel::back()
{
    navigate([this] {
        m_state.settings = false;
        m_state.showingTips = false;
    });
}

void Panel::setAppearance(const QString& value)
{
    m_settings.set(Keys::appearance, value);
}

void Panel::askDeleteAll()
{
    m_state.confirm = true;
    showConfirmation();
}

void Panel::answerDeleteAll(bool remove)
{
    // Only the first answer counts: it lowers the flag, and a later one finds nothing pending and
    // can't delete.
    if (!m_state.confirm)
        return;
    m_state.confirm = false;
    m_content->setEnabled(true);
    if (m_confirmation)
        m_confirmation->deleteLater();
    if (remove) {
        QSet<QUuid> all;
        for (const Entry& e : m_store.items())
            all.insert(e.id);
        m_store.remove(all);
    }
}

void Panel::showConfirmation()
{
    // Asking again while a sheet exists doesn't stack a second one on top.
    if (m_confirmation)
        return;
    auto* sheet =
        new ConfirmationSheet(L10n::text("Delete all reminders?"), L10n::text("Cancel"), L10n::text("Delete"), this);
    connect(sheet, &ConfirmationSheet::answered, this, &Panel::answerDeleteAll);
    m_confirmation = sheet;
    // Nothing behind the question takes clicks or the keyboard while it is up.
    m_content->setEnabled(false);
    sheet->setGeometry(glassRect().toRect());
    sheet->show();
    sheet->raise();
    sheet->focusCancel();
}

void Panel::settingChanged(const QString& key)
{
    if (key == QLatin1String(Keys::appearance.name)) {
        applyScheme();
        return;
    }
    if (key == QLatin1String(Keys::uiLanguage.name)) {
        // Every text is looked up again; the page keeps its state but is
        // rebuilt with the new words. Keep the keyboard where it was.
        QWidget* focused = focusWidget();
        // The object name is kept rather than the pointer, because buildPage() replaces the page's
        // widgets. A widget without a name doesn't get its focus back.
        const QString focusName = focused ? focused->objectName() : QString();
        followLanguage();
        retranslate();
        buildPage();
        if (!focusName.isEmpty())
            if (auto* again = m_page->findChild<QWidget*>(focusName))
                again->setFocus();
        contentChanged(0);
        Q_EMIT languageChanged();
        return;
    }
    if (key == QLatin1String(Keys::advanceAlert.name))
        m_store.rescheduleAll();
}

int Panel::contentHeight() const
{
    QLayout* l = m_content->layout();
    // Carries out a pending layout now, so that rows just added or hidden are counted. Wrapping
    // text makes the height depend on the width, which is why it is asked for at panelWidth.
    l->activate();
    return l->hasHeightForWidth() ? l->totalHeightForWidth(panelWidth) : l->totalSizeHint().height();
}

void Panel::placeContent()
{
    const QMargins m = shadowMargins();
    // With a panel 620 high and margins of 10 above and below, the viewport is 600 high; content
    // of 900 then scrolls by 300. The max() keeps the height from going negative when the panel is
    // smaller than its margins.
    m_scroll->setGeometry(m.left(), m.top(), panelWidth, std::max(0, height() - m.top() - m.bottom()));
    m_content->resize(panelWidth, contentHeight());
}

void Panel::contentChanged(int ms)
{
    const int target = contentHeight();
    placeContent();
    if (ms > 0 && isVisible()) {
        m_heightAnimation.stop();
        m_heightAnimation.setDuration(ms);
        // Starts from the height shown at this moment, so an interrupted animation doesn't jump:
        // stopped at 480 on its way from 400 to 600, it goes back from 480 to 400.
        m_heightAnimation.setStartValue(m_shownHeight);
        m_heightAnimation.setEndValue(target);
        m_heightAnimation.start();
        return;
    }
    // Navigation brings layout requests of its own, and event() passes them on with 0 ms. They
    // steer the running animation to the new target instead of cutting it short.
    if (m_heightAnimation.state() == QAbstractAnimation::Running) {
        m_heightAnimation.setEndValue(target);
        return;
    }
    // Layout requests that leave the height as it was end here, without a resize or a signal.
    if (target == m_shownHeight)
        return;
    m_shownHeight = target;
    updateGeometry();
    if (isWindow())
        resize(sizeHint());
    Q_EMIT contentSizeChanged(sizeHint());
}

void Panel::tick()
{
    // The cast gives null on the settings and guide pages, which have no status lines to refresh;
    // ticked() is emitted for them all the same.
    if (auto* reminders = qobject_cast<RemindersPage*>(m_page))
        reminders->refreshStatusLines();
    Q_EMIT ticked();
}

void Panel::finishAnimation()
{
    if (m_heightAnimation.state() != QAbstractAnimation::Running)
        return;
    // Jumping to the end sends the final value through valueChanged, which sets the height,
    // resizes and notifies the host. stop() alone would leave the panel at a height in between.
    m_heightAnimation.setCurrentTime(m_heightAnimation.duration());
    m_heightAnimation.stop();
}

QSize Panel::sizeHint() const
{
    // Never taller than the window may be (the screen's room): the content scrolls.
    const QMargins m = shadowMargins();
    // The maximum includes the shadow: a height of 700 with margins of 10 and 10 asks for 720, and
    // a maximum of 640 brings that down to 640.
    return QSize(panelWidth + m.left() + m.right(), std::min(m_shownHeight + m.top() + m.bottom(), maximumHeight()));
}

bool Panel::event(QEvent* event)
{
    // The content asks for a new size when rows, messages or texts change.
    if (event->type() == QEvent::LayoutRequest && m_content)
        contentChanged(0);
    return GlassWidget::event(event);
}

void Panel::resizeEvent(QResizeEvent* event)
{
    GlassWidget::resizeEvent(event);
    // Scroll area and content are placed by hand, so every resize has to repeat it, including each
    // frame of the height animation.
    placeContent();
    if (m_confirmation)
        m_confirmation->setGeometry(glassRect().toRect());
}

void Panel::paintInsideGlass(QPainter& p, const QRectF& glass)
{
    // The bottom bar's band reaches the panel's edges, with a hairline on top.
    const qreal top = m_bottomBar->mapTo(this, QPoint(0, 0)).y();
    QColor band = Appearance::primary(Appearance::schemeOf(this));
    band.setAlphaF(0.035f);
    p.fillRect(QRectF(glass.left(), top, glass.width(), glass.bottom() - top), band);
    // The same colour is drawn again over the band's first pixel row, so the line appears stronger
    // than either alpha alone.
    band.setAlphaF(0.11f);
    p.fillRect(QRectF(glass.left(), top, glass.width(), 1.0), band);
}

void Panel::keyPressEvent(QKeyEvent* event)
{
    // The open question comes first, so Escape answers it with no and leaves the panel open.
    // Modifiers don't matter here, whereas closing the panel takes a plain Escape.
    if (event->key() == Qt::Key_Escape && m_confirmation) {
        answerDeleteAll(false);
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Q_EMIT closeRequested();
        return;
    }
    GlassWidget::keyPressEvent(event);
}
