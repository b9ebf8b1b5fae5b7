// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/PanelState.h"

#include <QWidget>

class QLabel;
class ShapeButton;
class SymbolView;

// The band at the panel's foot: the settings button (which reads "Back" on
// the settings page), the usage guide, the appearance menu and quit. It
// only reports which button was pressed; the panel acts.
class PanelBottomBar : public QWidget {
    Q_OBJECT
public:
    explicit PanelBottomBar(QWidget* parent = nullptr);

    // The labels for the page now shown, in the interface language.
    void retranslate(PanelPage shown);
    // The first control of the bar in the keyboard order.
    QWidget* firstControl() const;

Q_SIGNALS:
    void settingsClicked();
    void guideClicked();
    // The appearance button, with the point under its lower left corner
    // where its menu opens.
    void appearanceClicked(QPoint menuPosition);
    void quitClicked();

private:
    ShapeButton* m_settingsButton = nullptr;
    QLabel* m_settingsLabel = nullptr;
    SymbolView* m_settingsSymbol = nullptr;
    ShapeButton* m_guideButton = nullptr;
    ShapeButton* m_appearanceButton = nullptr;
    ShapeButton* m_quitButton = nullptr;
};
