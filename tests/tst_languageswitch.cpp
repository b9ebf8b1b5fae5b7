// SPDX-License-Identifier: GPL-3.0-or-later
// A change of interface language in the running program: the whole shell on
// a fake tray icon and a recording notification centre, the language chosen
// with the settings page's picker by pointer clicks.
#include "NotifyingProgram.h"
#include "ShellHarness.h"
#include "l10n/L10n.h"
#include "panel/Panel.h"
#include "shell/SnoozeResponder.h"
#include "shell/Tether.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>

namespace {

// The program, and a person using its panel.
struct Person : Program {
    Panel& panel() { return *qobject_cast<Panel*>(delegate.presenter().panel().content()); }
    template <class T> T* find(const char* name)
    {
        T* w = panel().findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qWarning("no %s in the panel", name);
        return w;
    }
    void click(QWidget* w)
    {
        // Scrolled into view first, as a person would.
        if (auto* area = panel().findChild<QScrollArea*>())
            area->ensureWidgetVisible(w);
        QPoint at = w->rect().center();
        // A toggle is clicked on its box, at the leading end.
        if (qobject_cast<QCheckBox*>(w))
            at = QStyle::visualPos(w->layoutDirection(), w->rect(), QPoint(8, w->height() / 2));
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
    }
    // Opens the combo box's list with a click and walks to the row that
    // reads `text` with the arrow keys, then takes it with Return.
    void choose(QComboBox* box, const QString& text)
    {
        click(box);
        QAbstractItemView* list = box->view();
        QTRY_VERIFY(list->isVisible());
        const int row = box->findText(text);
        QVERIFY2(row >= 0, qPrintable(text));
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex().data().toString(), text);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
    }
};

bool hasArabicLetter(const QString& text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Arabic && c.isLetter())
            return true;
    return false;
}

// Every text a person sees or hears in the panel: labels, buttons, their
// tool tips and accessible names, the entries of pickers.
QStringList visibleTexts(QWidget* root)
{
    QStringList texts;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            texts << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        if (auto* box = qobject_cast<QComboBox*>(w))
            texts << box->currentText();
        texts << w->toolTip() << w->accessibleName();
    }
    texts.removeAll(QString());
    return texts;
}

} // namespace

class TestLanguageSwitch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietRaise(); }
    void englishToArabicWithThePicker();
    void tetherCaptionChangesAtItsNextUpdate();
};

void TestLanguageSwitch::englishToArabicWithThePicker()
{
    Person p;
    p.settings->set(Keys::uiLanguage, QStringLiteral("en"));
    const Entry tea = p.delegate.store().add(QStringLiteral("Tea"), p.clock.now() + 3600, 3600);
    QCOMPARE(p.center.pending.value(tea.idText()).title, QStringLiteral("Reminder"));
    p.delegate.refreshStatus();

    p.delegate.presenter().showPanel();
    QTRY_VERIFY(p.delegate.presenter().panel().isVisible());
    p.click(p.find<QWidget>("settingsButton"));
    QCOMPARE(p.panel().page(), PanelPage::Settings);
    QCOMPARE(p.panel().layoutDirection(), Qt::LeftToRight);

    p.choose(p.find<QComboBox>("languagePicker"), QStringLiteral("العربية"));
    QCOMPARE(p.settings->value(Keys::uiLanguage), QStringLiteral("ar"));

    // Every text of the panel at once, read right to left.
    QCOMPARE(p.panel().page(), PanelPage::Settings);
    QCOMPARE(p.panel().layoutDirection(), Qt::RightToLeft);
    QStringList english;
    for (const QString& text : visibleTexts(&p.panel()))
        if (!hasArabicLetter(text) && text != QLatin1String("Tollvik Reminder"))
            english << text;
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(" | "))));
    // The back button stands at the header's left end, beyond the title.
    QWidget* back = p.find<QWidget>("backButton");
    QWidget* title = p.find<QWidget>("panelTitle");
    QTRY_VERIFY(back->mapTo(&p.panel(), QPoint()).x() < title->mapTo(&p.panel(), QPoint()).x());
    // The picker's first entry in Arabic; the others in their own language.
    auto* picker = p.find<QComboBox>("languagePicker");
    QCOMPARE(picker->itemText(0), QStringLiteral("لغة النظام"));
    QCOMPARE(picker->itemText(picker->findData(QStringLiteral("fr"))), QStringLiteral("Français"));

    // The tray and the snooze actions follow.
    QCOMPARE(p.tray->contents.last().toolTip.section(QLatin1Char('\n'), -1),
             QStringLiteral("انقر لعرض التذكيرات · اسحب للأسفل لضبط مؤقت"));
    // The deadlines' snooze actions, and the notice's (the desktop shows no tray) button.
    QMap<QString, QStringList> actions;
    for (const auto& category : p.center.categories)
        for (const auto& a : category.actions)
            actions[category.identifier] << a.title;
    QCOMPARE(actions.value(QStringLiteral("tempo")),
             (QStringList{QStringLiteral("بعد ٥ دقائق"), QStringLiteral("بعد ساعة"), QStringLiteral("غدًا")}));
    QCOMPARE(actions.value(QStringLiteral("notice")), QStringList{QStringLiteral("افتح اللوحة")});

    // A notification planned earlier keeps its English title until it is
    // planned again (here: the advance alert is switched off).
    QCOMPARE(p.center.pending.value(tea.idText()).title, QStringLiteral("Reminder"));
    p.click(p.find<QCheckBox>("advanceAlertToggle"));
    QCOMPARE(p.settings->value(Keys::advanceAlert), false);
    QCOMPARE(p.center.pending.value(tea.idText()).title, QStringLiteral("تذكير"));

    // And back: the panel reads left to right again.
    p.choose(p.find<QComboBox>("languagePicker"), QStringLiteral("English"));
    QCOMPARE(p.panel().layoutDirection(), Qt::LeftToRight);
    QCOMPARE(p.find<QLabel>("panelTitle")->text(), QStringLiteral("Settings"));
}

// Texts already drawn keep their language; the next update of a running
// tether is drawn in the new one.
void TestLanguageSwitch::tetherCaptionChangesAtItsNextUpdate()
{
    Harness h;
    h.settings->set(Keys::uiLanguage, QStringLiteral("en"));
    h.press(bell);
    h.move(bell + QPoint(0, 72));
    QCOMPARE(visibleTethers().size(), 1);
    Tether* tether = visibleTethers().first()->tether();
    QCOMPARE(tether->caption(), QStringLiteral("In 5m"));
    h.settings->set(Keys::uiLanguage, QStringLiteral("fr"));
    QCOMPARE(tether->caption(), QStringLiteral("In 5m"));
    h.move(bell + QPoint(0, 73));
    QCOMPARE(tether->caption(), QStringLiteral("Dans 5min"));
    h.release(bell + QPoint(0, 73));
    h.finishRetractions();
}

QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
