#pragma once

#include "FakePointer.h"
#include "FakeTrayItem.h"
#include "TestSettings.h"
#include "app/Delegate.h"
#include "reminders/Clock.h"
#include "reminders/Timers.h"
#include "shell/AnchoredPanel.h"
#include "shell/TetherRetraction.h"

#include <QtTest>

// The offscreen screen is 800 x 800; the icon sits in a bar at its top.
inline const QRect iconRect(700, 0, 24, 24);
inline const QPoint bell(712, 12);

// The offscreen platform cannot restack windows and says so at every raise().
inline void quietRaise()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.contains(QLatin1String("does not support raise()")) && previous)
            previous(type, context, text);
    });
}

// A delegate on a fake tray icon, a fake pointer and a clock moved by hand.
struct Harness {
    TestSettings settings;
    ManualClock clock;
    Delegate delegate{*settings, clock};
    FakePointer* pointer = new FakePointer;
    FakeTrayItem* item = new FakeTrayItem;

    Harness()
    {
        item->geometry = iconRect;
        delegate.setPointerSource(std::unique_ptr<PointerSource>(pointer));
        delegate.applicationDidFinishLaunching(std::unique_ptr<TrayItem>(item));
    }
    ~Harness() { delegate.panel().hide(); }

    // The XEmbed icon's real events.
    void press(QPoint p)
    {
        pointer->state.position = p;
        pointer->state.leftDown = true;
        Q_EMIT item->pressed(p);
    }
    void move(QPoint p)
    {
        pointer->state.position = p;
        Q_EMIT item->moved(p);
    }
    void release(QPoint p)
    {
        pointer->state.position = p;
        pointer->state.leftDown = false;
        Q_EMIT item->released(p);
    }
    // Lets every running retraction finish.
    void finishRetractions()
    {
        clock.advance(TetherRetraction::duration);
        for (TetherRetraction* r : delegate.findChildren<TetherRetraction*>())
            r->tick();
    }
    int timers() const { return int(delegate.store().items().size()); }
    bool panelShown() { return delegate.panel().isVisible(); }
};
