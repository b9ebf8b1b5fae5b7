// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// One symbol of the program's icon set, drawn sharp at the widget's pixel
// density in a colour that follows the scheme.
class SymbolView : public QWidget {
    Q_OBJECT
public:
    enum class Tint { Primary, Secondary, Tertiary, Accent, Charcoal, Gray };

    SymbolView(const QString& name, qreal pointSize, Tint tint, QWidget* parent = nullptr);
    void setName(const QString& name);
    void setTint(Tint tint);
    QString name() const { return m_name; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    qreal m_size;
    Tint m_tint;
};
