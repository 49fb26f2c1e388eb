/*
 * Rewrites the input in place instead of rejecting it: characters are converted, filtered and
 * optionally grouped, and the cursor is recomputed from the kept ones.
 */
#include "widget/number_field_validator.h"

#include "core/typed_number.h"

namespace corvantile {

NumberFieldValidator::NumberFieldValidator(const QString &characterClass, Grouping grouping, QObject *parent)
    : QValidator(parent)
    , _allowed(QRegularExpression::anchoredPattern(characterClass))
    , _grouping(grouping)
{ }

QValidator::State NumberFieldValidator::validate(QString &input, int &pos) const
{
    const QString ascii = asciiNumberText(input);
    QString kept;
    kept.reserve(ascii.size());
    // Counts the kept characters left of the cursor: with digits allowed, "12a3" and cursor 3 give
    // "123" and cursor 2.
    int keptBeforeCursor = 0;
    for (int i = 0; i < ascii.size(); ++i) {
        if (!_allowed.match(QStringView(ascii).mid(i, 1)).hasMatch())
            continue;
        kept.append(ascii.at(i));
        if (i < pos)
            ++keptBeforeCursor;
    }
    if (_grouping == Grouping::thousands) {
        const GroupedTyping grouped = groupAmountAsTyped(kept, keptBeforeCursor);
        input = grouped.text;
        pos = grouped.cursor;
    } else {
        input = kept;
        pos = keptBeforeCursor;
    }
    // An empty result is acceptable too.
    return Acceptable;
}

} // namespace corvantile

#include "moc_number_field_validator.cpp"
