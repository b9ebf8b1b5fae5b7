// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Settings.h"

#include <QTemporaryDir>
#include <memory>

// A settings file in a fresh temporary directory, installed as the shared
// settings for as long as it lives.
class TestSettings {
public:
    TestSettings()
        : settings(std::make_unique<Settings>(path()))
    {
        Settings::setStandard(settings.get());
    }
    ~TestSettings() { Settings::setStandard(nullptr); }
    QString path() const { return dir.path() + QStringLiteral("/settings.json"); }
    QString dirPath() const { return dir.path(); }
    // Re-reads the file, as a restart of the program would.
    Settings& reopen()
    {
        Settings::setStandard(nullptr);
        settings = std::make_unique<Settings>(path());
        Settings::setStandard(settings.get());
        return *settings;
    }
    Settings* operator->() { return settings.get(); }
    Settings& operator*() { return *settings; }

private:
    QTemporaryDir dir;

public:
    std::unique_ptr<Settings> settings;
};
