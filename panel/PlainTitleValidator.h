// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

class QLineEdit;

// Keeps a title field's text on one plain line, as titles are stored from
// every other way in (the command line, D-Bus): a pasted line break or tab
// becomes a space and other control characters are dropped as they arrive,
// so the field shows what will be saved. The cursor stays where it was in
// what remains.
class PlainTitleValidator final : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;

    // Gives `field` a validator of its own.
    static void keepPlain(QLineEdit* field);
};
