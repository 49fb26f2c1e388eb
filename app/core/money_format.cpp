/*
 * Writes money amounts as text. Rounding and grouping happen in groupedWholeAmount alone; the
 * other formatters build on its digits.
 */
#include "core/money_format.h"

#include <QCoreApplication>

#include <cmath>

/* TRANSLATOR Money

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

QString groupedWholeAmount(double amount)
{
    double rounded = std::isfinite(amount) ? std::round(amount) : 0.0;
    if (rounded == 0)
        rounded = 0; // no "-0"
    const bool negative = rounded < 0;
    const QString digits = QString::number(std::fabs(rounded), 'f', 0);
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    // A comma goes in where the digits left are a multiple of three: for 1234567, before index 1
    // (six left) and index 4 (three left).
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped.append(u',');
        grouped.append(digits.at(i));
    }
    return negative ? u'-' + grouped : grouped;
}

QString formatMoney(double amount)
{
    QString digits = groupedWholeAmount(amount);
    if (digits.startsWith(u'-'))
        digits.remove(0, 1);
    //: A text of the money format.
    return QCoreApplication::translate("Money", "%1 د.ع").arg(digits);
}

QString formatSignedMoney(bool positive, double amount)
{
    // The unrounded amount is tested, so 0.4 with positive set still gets "+ " before a zero.
    if (amount == 0)
        return formatMoney(0);
    return (positive && amount > 0 ? u"+ "_s : u"- "_s) + formatMoney(amount);
}

QString formatMoneyKeepingMinus(double amount)
{
    // The rounded text decides: -0.4 gets no minus, while -0.5 rounds to -1 and does.
    const bool negative = groupedWholeAmount(amount).startsWith(u'-');
    return negative ? u"- "_s + formatMoney(amount) : formatMoney(amount);
}

QString formatSalaryAmount(std::optional<double> amount)
{
    if (!amount)
        return u"—"_s;
    return groupedWholeAmount(*amount);
}

} // namespace corvantile
