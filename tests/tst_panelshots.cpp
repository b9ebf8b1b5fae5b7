// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the panel and the title prompt, light and dark, into PNG files
// under the build directory, so that anyone can look at them.
#include "PanelFixture.h"
#include "l10n/L10n.h"
#include "panel/Appearance.h"
#include "panel/GlassSurface.h"
#include "panel/Icons.h"
#include "panel/NewReminderForm.h"
#include "panel/Panel.h"
#include "panel/QuickTitle.h"
#include "panel/ReminderRow.h"
#include "panel/RemindersPage.h"
#include "panel/ShapeButton.h"
#include "panel/UsageGuide.h"
#include "platform/shortcuts/GlobalShortcuts.h"
#include "settings/Settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>

namespace {

// A desktop-like backdrop, so the translucent glass has something to show.
QImage onWallpaper(QWidget& widget, qreal dpr)
{
    // The image is allocated in physical pixels and then told its ratio, so the painter works in
    // the widget's own points: at a ratio of 2, a widget 400 points wide gives 800 pixels. The
    // ratio has to be set before the painter starts on the image.
    QImage shot(widget.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    shot.setDevicePixelRatio(dpr);
    QPainter p(&shot);
    QLinearGradient g(0, 0, widget.width(), widget.height());
    g.setColorAt(0, QColor(86, 120, 160));
    g.setColorAt(0.5, QColor(170, 140, 160));
    g.setColorAt(1, QColor(230, 180, 120));
    p.fillRect(QRectF(0, 0, widget.width(), widget.height()), g);
    // DrawChildren comes without DrawWindowBackground, so no window background is filled in over
    // the gradient, which shows through wherever the widget paints translucently.
    widget.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    p.end();
    return shot;
}

// A failing QVERIFY leaves just this function: the test is marked as failed, but the caller
// carries on after the call.
void save(const QImage& image, const QString& name)
{
    const QString dir = QStringLiteral(TOLLVIK_ARTIFACTS);
    // An existing directory counts as success here. The result is not looked at, since a directory
    // that could not be made shows up when the image is saved.
    QDir().mkpath(dir);
    QVERIFY(image.save(dir + QStringLiteral("/") + name));
}

// The panel on glass, as the program shows it, turned to the settings page
// or the guide when `page` names them.
void showOnPage(Panel& panel, const QString& page)
{
    panel.setShadowMargins(ReminderGlassSurface::shadowMargins());
    panel.setTranslucent(true);
    panel.show();
    // Delivers the pending show and layout events before the page is switched. The calls below are
    // toggles, so a freshly made panel is expected; with other page names it stays on the page it
    // opens with.
    QCoreApplication::processEvents();
    if (page == QLatin1String("settings"))
        panel.toggleSettings();
    if (page == QLatin1String("guide"))
        panel.toggleGuide();
}

// Lets every animation and layout end, and the window take its size.
void settle(Panel& panel)
{
    // Pending events go first, so that work they start is also ended by finishAnimation(). The
    // size hint is read after that, from the final state, and the second round of events lays out
    // the contents at the new size.
    QCoreApplication::processEvents();
    panel.finishAnimation();
    panel.resize(panel.sizeHint());
    QCoreApplication::processEvents();
}

// The texts of the panel that do not fit the box they are given (cut off,
// wrapped beyond their height, or reaching past the panel's 390 points).
QStringList textsThatDoNotFit(Panel& panel)
{
    // Misfits are collected instead of stopping at the first, so one run lists them together. The
    // same text can appear twice, once as too wide and once as outside the panel.
    QStringList problems;
    const QRect glass = panel.glassRect().toRect();
    for (QWidget* w : panel.findChildren<QWidget*>()) {
        // isVisibleTo() asks whether the widget would show if the panel did, which leaves out the
        // widgets of hidden pages.
        if (!w->isVisibleTo(&panel) || w->width() <= 0)
            continue;
        QString text;
        // Stays 0 for a wrapped label, which is judged by its height instead, so the width check
        // further down passes it.
        int needed = 0;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
            text = l->text();
            if (l->wordWrap()) {
                // One point of slack: a label 33 points high may need 34, but 35 is reported.
                if (l->heightForWidth(l->width()) > l->height() + 1)
                    problems << QStringLiteral("\"%1\" needs %2 points of height, has %3")
                                    .arg(text)
                                    .arg(l->heightForWidth(l->width()))
                                    .arg(l->height());
            } else {
                needed = l->sizeHint().width();
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            text = b->text();
            needed = b->sizeHint().width();
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            text = box->currentText();
            needed = box->sizeHint().width();
        }
        if (text.isEmpty())
            continue;
        if (needed > w->width())
            problems << QStringLiteral("\"%1\" needs %2 points of width, has %3").arg(text).arg(needed).arg(w->width());
        // Both rectangles are in the panel's coordinates, and QRect::right() is the last point
        // inside. With a glass 390 wide starting at 20, the right edge is 409: a label ending at
        // 409 fits, one ending at 410 is reported.
        const QRect inPanel(w->mapTo(&panel, QPoint()), w->size());
        if (inPanel.left() < glass.left() || inPanel.right() > glass.right())
            problems << QStringLiteral("\"%1\" reaches outside the panel: %2..%3 of %4..%5")
                            .arg(text)
                            .arg(inPanel.left())
                            .arg(inPanel.right())
                            .arg(glass.left())
                            .arg(glass.right());
    }
    return problems;
}

} // namespace

// Qt Test runs each slot, taking its rows from the slot of the same name ending in _data where
// there is one. The panel and prompt tests fail only if a picture cannot be saved, while icons()
// also checks the symbols and languages() the fit of the texts.
class TestPanelShots : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void panel_data();
    void panel();
    void quickTitle_data();
    void quickTitle();
    void icons();
    void languages_data();
    void languages();
};

void TestPanelShots::panel_data()
{
    QTest::addColumn<QString>("appearance");
    QTest::addColumn<QString>("page");
    // Two schemes by seven states make 14 rows, such as "dark-confirm". Only "settings" and
    // "guide" are known to showOnPage(); the other names are acted on in panel().
    for (const char* scheme : {"light", "dark"})
        for (const char* page : {"reminders", "empty", "form", "settings", "guide", "confirm", "longtitles"})
            QTest::addRow("%s-%s", scheme, page) << QString::fromLatin1(scheme) << QString::fromLatin1(page);
}

void TestPanelShots::panel()
{
    QFETCH(QString, appearance);
    QFETCH(QString, page);
    PanelFixture f;
    // Stored before the panel is built, so the panel starts out with this appearance.
    f.settings->set(Keys::appearance, appearance);
    if (page == QLatin1String("longtitles")) {
        // A megabyte of title, and one word longer than a line.
        QString huge;
        // The sentence has 49 characters, so the loop ends after 21,400 rounds with 1,048,600 of
        // them.
        while (huge.size() < (1 << 20))
            huge += QStringLiteral("Pick up the parcel at the post office before six ");
        f.addIn(huge, 25 * 60);
        f.addIn(QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitänsmützenabzeichenherstellungsbetrieb"),
                40 * 60);
    } else if (page != QLatin1String("empty")) {
        f.addIn(QStringLiteral("Stand-up meeting"), 25 * 60);
        f.addIn(QString(), 5 * 60 + 30);
        f.addIn(QStringLiteral("Call the dentist about next week's appointment"), 26 * 3600);
        f.addIn(QStringLiteral("Tea"), -120, true);
    }
    // The panel is handed the fixture's store, settings and clock. It is declared after the
    // fixture and so destroyed before it.
    Panel panel(*f.store, *f.settings, f.clock);
    showOnPage(panel, page);
    // Null if another kind of page is showing. The pointer is used just for "reminders" and
    // "form", where showOnPage() has switched nothing.
    auto* reminders = qobject_cast<RemindersPage*>(panel.pageWidget());
    if (page == QLatin1String("reminders")) {
        // Index 1 needs at least two rows, which the entries added above provide.
        reminders->rows().at(1)->header()->click();
        f.store->setMessage(QStringLiteral("Notifications are not allowed for Tollvik Reminder."));
    }
    if (page == QLatin1String("form")) {
        reminders->form()->toggle();
        reminders->form()->titleField()->setText(QStringLiteral("Pick up the bike"));
    }
    if (page == QLatin1String("confirm"))
        panel.askDeleteAll();
    // Comes after the clicks and toggles, so the picture shows their end state and not a moment of
    // an animation.
    settle(panel);
    save(onWallpaper(panel, 2.0), QStringLiteral("panel-%1-%2.png").arg(page, appearance));
}

void TestPanelShots::quickTitle_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addRow("light") << false;
    QTest::addRow("dark") << true;
}

void TestPanelShots::quickTitle()
{
    QFETCH(bool, dark);
    // The palette belongs to the whole application, so it is put back at the end, or later tests
    // would be drawn dark. A failed save() does not skip that, as it returns here.
    const QPalette before = QApplication::palette();
    if (dark) {
        QPalette p = before;
        p.setColor(QPalette::Window, QColor(40, 40, 40));
        p.setColor(QPalette::WindowText, QColor(240, 240, 240));
        QApplication::setPalette(p);
    }
    PanelFixture f;
    const Entry e = f.store->add(QString(), std::nullopt, 5400);
    QuickTitle prompt(e, {}, *f.settings);
    prompt.setShadowMargins(ReminderGlassSurface::shadowMargins());
    prompt.setTranslucent(true);
    prompt.show();
    QCoreApplication::processEvents();
    prompt.resize(prompt.sizeHint());
    QCoreApplication::processEvents();
    save(onWallpaper(prompt, 2.0), QStringLiteral("quicktitle-%1.png").arg(dark ? "dark" : "light"));
    QApplication::setPalette(before);
}

// Every shipped symbol at two sizes, in the colours the panel uses them in.
void TestPanelShots::icons()
{
    const QStringList names = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
    // Without a lower limit, an empty resource folder would pass with an empty sheet.
    QVERIFY(names.size() >= 30);
    const int cell = 120;
    const int columns = 6;
    // The row count is rounded up: 30 names fill 5 rows, 31 need 6. The factor 2 turns points into
    // pixels, so 30 names give 1440 by 1200.
    QImage sheet(QSize(columns * cell, int((names.size() + columns - 1) / columns) * cell) * 2,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(2);
    sheet.fill(QColor(246, 243, 238));
    QPainter p(&sheet);
    p.setFont(Appearance::font(9));
    for (int i = 0; i < names.size(); ++i) {
        const QString name = names[i].chopped(4);
        QVERIFY2(Icons::exists(name), qPrintable(name));
        // Integer division picks the row: symbol 8 goes to column 2, row 1, at (240, 120).
        const QPointF at((i % columns) * cell, (i / columns) * cell);
        Icons::paint(p, QRectF(at + QPointF(14, 18), QSizeF(48, 48)), name, Appearance::charcoal());
        Icons::paint(p, QRectF(at + QPointF(76, 30), QSizeF(16, 16)), name, Appearance::accent().darker(130));
        p.setPen(Qt::black);
        // File names may offer no space to break at, so a long one is broken anywhere to stay
        // within its cell.
        p.drawText(QRectF(at.x(), at.y() + 80, cell, 30), Qt::AlignCenter | Qt::TextWrapAnywhere, name);
    }
    p.end();
    save(sheet, QStringLiteral("icons.png"));
}

// The reminders page (with an open row and a message), the settings page and
// the guide in every language of the catalogue, each text measured against
// its box.
void TestPanelShots::languages_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("page");
    for (const auto& [code, name] : AppLanguage::catalogue())
        for (const char* page : {"reminders", "settings", "guide"})
            QTest::addRow("%s-%s", code.isEmpty() ? "system" : qPrintable(code), page)
                << code << QString::fromLatin1(page);
}

void TestPanelShots::languages()
{
    QFETCH(QString, code);
    QFETCH(QString, page);
    PanelFixture f;
    // The language is stored before the message is formatted and the panel built, so that both can
    // come out in it.
    f.settings->set(Keys::uiLanguage, code);
    f.addIn(QStringLiteral("Stand-up meeting"), 25 * 60);
    f.addIn(QString(), 5 * 60 + 30);
    const QUuid missed = f.addIn(QStringLiteral("Tea"), -120, true).id;
    f.store->setMessage(L10n::format("The notification could not be shown: %@", {QStringLiteral("No such service")}));
    // One entry missed while away, and a shortcut another program holds.
    PanelServices services;
    services.missed = [missed](const QUuid& id) { return id == missed; };
    // Reports a clash for the panel's shortcut alone; an empty string means there is no problem.
    services.shortcutProblem = [](const QString& id) {
        return id == GlobalShortcuts::panelShortcut
                   ? L10n::format("Another program already uses %@. Choose another shortcut.", {"Super+Alt+T"})
                   : QString();
    };
    Panel panel(*f.store, *f.settings, f.clock, services);
    showOnPage(panel, page);
    if (auto* reminders = qobject_cast<RemindersPage*>(panel.pageWidget()))
        reminders->rows().at(1)->header()->click();
    settle(panel);
    // Saved before the check, so a language whose texts do not fit still leaves a picture to look
    // at.
    save(onWallpaper(panel, 2.0),
         QStringLiteral("language-%1-%2.png").arg(code.isEmpty() ? QStringLiteral("system") : code, page));
    const QStringList problems = textsThatDoNotFit(panel);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPanelShots)
#include "tst_panelshots.moc"
