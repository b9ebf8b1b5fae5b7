// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeShellServices.h"
#include "FakeTrayItem.h"
#include "ManualClock.h"
#include "TestSettings.h"
#include "app/Delegate.h"
#include "reminders/Timers.h"
#include "shell/AnchoredPanel.h"
#include "shell/Gesture.h"
#include "shell/PanelPresenter.h"
#include "shell/TetherController.h"
#include "shell/TetherOverlay.h"
#include "shell/TetherRetraction.h"

#include <QApplication>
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

// The tether windows on the screen now, as a person would see them.
inline QList<TetherOverlay*> visibleTethers()
{
    QList<TetherOverlay*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* overlay = qobject_cast<TetherOverlay*>(window); overlay && overlay->onScreen())
            shown.append(overlay);
    return shown;
}

// The sampler's timer runs only while a press lasts.
inline bool sampling(const Gesture& gesture)
{
    for (const QTimer* timer : gesture.findChildren<QTimer*>())
        if (timer->isActive())
            return true;
    return false;
}

// The program's shell started as main() starts it, on a fake tray icon, a
// fake pointer, a fake desktop and a clock moved by hand.
struct Harness {
    TestSettings settings;
    ManualClock clock;
    FakeShellServices desktop;
    FakePointer& pointer = desktop.pointer;
    FakeOutsidePressMonitor& outside = desktop.outside;
    Delegate delegate{*settings, clock, desktop.services()};
    FakeTrayItem* item = new FakeTrayItem;

    // `seesOutsidePresses` false: a desktop without XInput 2.1.
    explicit Harness(bool seesOutsidePresses = true)
    {
        item->geometry = iconRect;
        outside.sees = seesOutsidePresses;
        delegate.applicationDidFinishLaunching(std::unique_ptr<TrayItem>(item));
    }
    ~Harness() { delegate.presenter().panel().hide(); }

    Gesture& gesture() { return delegate.gesture(); }
    PanelPresenter& presenter() { return delegate.presenter(); }
    AnchoredPanel& panel() { return delegate.presenter().panel(); }

    // The XEmbed icon's real events.
    void press(QPoint p)
    {
        pointer.state.position = p;
        pointer.state.leftDown = true;
        Q_EMIT item->pressed(p);
    }
    void move(QPoint p)
    {
        pointer.state.position = p;
        Q_EMIT item->moved(p);
    }
    void release(QPoint p)
    {
        pointer.state.position = p;
        pointer.state.leftDown = false;
        Q_EMIT item->released(p);
    }
    // Lets every running retraction finish.
    void finishRetractions()
    {
        clock.advance(TetherRetraction::duration);
        for (TetherRetraction* r : delegate.tether().findChildren<TetherRetraction*>())
            r->tick();
    }
    int timers() const { return int(delegate.store().items().size()); }
    bool panelShown() { return panel().isVisible(); }
};
