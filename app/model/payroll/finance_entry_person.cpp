/*
 * Shortens a person's name to initials.
 */
#include "model/payroll/finance_entry_person.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace corvantile {

QString financeEntryInitials(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return u"?"_s;
    // Static, so the pattern is built once; the Unicode option makes it match non-ASCII spaces
    // too.
    static const QRegularExpression blanks(u"\\s+"_s, QRegularExpression::UseUnicodePropertiesOption);
    const QStringList words = trimmed.split(blanks, Qt::SkipEmptyParts);
    // Without this case a single word would give its first letter twice, "AA" for "Ali".
    if (words.size() == 1)
        return words.first().left(2).toUpper();
    return (words.first().left(1) + words.last().left(1)).toUpper();
}

} // namespace corvantile
