// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A short static page on the gestures and keys.
class UsageGuide : public QWidget {
    Q_OBJECT
public:
    explicit UsageGuide(QWidget* parent = nullptr);
};
