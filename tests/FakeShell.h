#pragma once

#include "platform/TrayItem.h"
#include "shell/PointerSource.h"

// The desktop as the gesture sees it, driven by the test.

// The pointer and keys the sampler reads.
class FakePointer final : public PointerSource {
public:
    State state;
    State read() const override { return state; }
};

// A tray icon at a fixed place on the screen.
class FakeTrayItem final : public TrayItem {
public:
    explicit FakeTrayItem(QRect where) : geometry(where) {}
    void setContent(const TrayContent& c) override { content = c; }
    QString backendName() const override { return QStringLiteral("fake"); }
    bool isDocked() const override { return true; }
    QRect iconGeometry() const override { return geometry; }

    QRect geometry;
    TrayContent content;
};
