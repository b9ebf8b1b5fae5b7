// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/TabChain.h"

#include <QWidget>

namespace TabChain {

// Reads and relinks a window's focus chain, which is a ring: stops() goes round once from root,
// and placeAfter() joins neighbours pair by pair.
QList<QWidget*> stops(QWidget* root)
{
    QList<QWidget*> result;
    for (QWidget* w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && root->isAncestorOf(w))
            result.append(w);
    return result;
}

QWidget* placeAfter(QWidget* after, const QList<QWidget*>& widgets)
{
    QWidget* previous = after;
    for (QWidget* w : widgets) {
        // Skipped widgets leave previous unchanged, so the next stop links to the last one placed.
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
    return previous;
}

} // namespace TabChain
