/*
 * Cuts text down to its allowed characters instead of rejecting it: validate() rewrites the input
 * in place and then accepts it, even when nothing is left.
 */
#include "widget/allowed_characters_validator.h"

namespace corvantile {

AllowedCharactersValidator::AllowedCharactersValidator(const QString &characterClass, QObject *parent)
    : QValidator(parent)
    , _allowed(QRegularExpression::anchoredPattern(characterClass))
{ }

QValidator::State AllowedCharactersValidator::validate(QString &input, int &pos) const
{
    QString kept;
    kept.reserve(input.size());
    int keptBeforeCursor = 0;
    for (int i = 0; i < input.size(); ++i) {
        if (!_allowed.match(QStringView(input).mid(i, 1)).hasMatch())
            continue;
        kept.append(input.at(i));
        // With digits allowed, "1a2" and the cursor at 3 become "12" and 2.
        if (i < pos)
            ++keptBeforeCursor;
    }
    input = kept;
    pos = keptBeforeCursor;
    return Acceptable;
}

} // namespace corvantile

#include "moc_allowed_characters_validator.cpp"
