/*
 * Filters a typed number down to a dialling link: "+964 770-1" gives "tel:+9647701".
 */
#include "utils/phone_link.h"

using namespace Qt::StringLiterals;

namespace corvantile {

std::optional<QString> telLinkForNumber(const QString &number)
{
    const QString trimmed = number.trimmed();
    QString digits;
    // Compared with ASCII bounds because QChar::isDigit would also accept Arabic-Indic digits.
    for (const QChar c : trimmed)
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    if (digits.isEmpty())
        return std::nullopt;
    return u"tel:"_s + (trimmed.startsWith(u'+') ? u"+"_s : QString()) + digits;
}

} // namespace corvantile
