// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QWidget;

// The keyboard's Tab order. Qt appends every new widget to the end of its
// window's chain, so parts built after the window (a page, a new row, an
// expanded row's buttons) would be reached after everything else.
namespace TabChain {
// The widgets under `root` that Tab reaches, in the chain's present order.
QList<QWidget*> stops(QWidget* root);
// Puts `widgets` one after another right after `after`; returns the last
// widget placed (or `after` when there were none).
QWidget* placeAfter(QWidget* after, const QList<QWidget*>& widgets);
} // namespace TabChain
