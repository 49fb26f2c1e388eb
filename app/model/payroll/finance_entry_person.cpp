#include "model/payroll/finance_entry_person.h"

#include <QRegularExpression>

namespace corvantile {

QString financeEntryInitials(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("?");
    static const QRegularExpression blanks(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    const QStringList words = trimmed.split(blanks, Qt::SkipEmptyParts);
    if (words.size() == 1)
        return words.first().left(2).toUpper();
    return (words.first().left(1) + words.last().left(1)).toUpper();
}

} // namespace corvantile
