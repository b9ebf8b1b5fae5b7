// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBoxLayout>

// Box layouts without margins, as the panel's cards and sections use them:
// the cards draw their own padding.
namespace Layouts {

// The spacing of the style, or of the layout this one goes into.
inline constexpr int styleSpacing = -1;

inline QVBoxLayout* column(int spacing, QWidget* owner = nullptr)
{
    auto* l = new QVBoxLayout(owner);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    return l;
}

inline QHBoxLayout* row(int spacing, QWidget* owner = nullptr)
{
    auto* l = new QHBoxLayout(owner);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    return l;
}

} // namespace Layouts
