// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/PlainTitleValidator.h"

#include "reminders/TimerLength.h"

#include <QLineEdit>

QValidator::State PlainTitleValidator::validate(QString& input, int& position) const
{
    const QString plain = TimerLength::plainTitle(input);
    if (plain != input) {
        // The field takes a changed text with this cursor position.
        position = int(TimerLength::plainTitle(QStringView(input).left(position)).size());
        input = plain;
    }
    return Acceptable;
}

void PlainTitleValidator::keepPlain(QLineEdit* field)
{
    field->setValidator(new PlainTitleValidator(field));
}
