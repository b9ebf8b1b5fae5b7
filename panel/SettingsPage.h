// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class Panel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The settings page: language, notifications, general, updates. Every
// control shows a setting or a service's state and changes it; the page
// keeps no state of its own.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPage(Panel& panel, QWidget* parent = nullptr);
    // The page inside its scroll view, at most 480 high.
    static QWidget* inScrollView(Panel& panel, QWidget* parent);

private:
    QWidget* buildLanguage();
    QWidget* buildNotifications();
    QWidget* buildGeneral();
    QWidget* buildUpdates();
    void refresh();
    // Mirroring is on, and with it the list picker shown.
    bool showsLists() const;
    void refreshLists();

    Panel& m_panel;
    QComboBox* m_language = nullptr;
    QCheckBox* m_advanceAlert = nullptr;
    QCheckBox* m_countdown = nullptr;
    QComboBox* m_scale = nullptr;
    QCheckBox* m_sync = nullptr;
    QWidget* m_listRow = nullptr;
    QComboBox* m_list = nullptr;
    QCheckBox* m_login = nullptr;
};
