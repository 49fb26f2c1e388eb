/*
 * Reads the minutes and the amount typed for a rule and formats amounts back into text. Both
 * parsers normalise the input with compact and check its shape by pattern before converting, so
 * signs, points and exponents are refused rather than half-read.
 */
#include "rules/procedure_rule_input.h"

#include "core/money_format.h"
#include "core/typed_number.h"

#include <QCoreApplication>
#include <QRegularExpression>

/* TRANSLATOR ProcedureRuleInput

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

constexpr double kMaxAmount = 999'999'999;

// Trimmed, Latin digits, without any blank.
QString compact(const QString &text)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    return asciiNumberText(text.trimmed()).remove(blanks);
}

bool asciiDigitsOnly(const QString &text)
{
    static const QRegularExpression digits(u"^[0-9]+$"_s);
    // The $ alone would also accept a final line break, but compact has already dropped all
    // blanks.
    return digits.match(text).hasMatch();
}

} // namespace

std::optional<int> parseMinutesStrict(const QString &text)
{
    const QString digits = compact(text);
    if (!asciiDigitsOnly(digits))
        return std::nullopt;
    bool ok = false;
    const int minutes = digits.toInt(&ok, 10);
    if (!ok || minutes < 1 || minutes > 1440)
        return std::nullopt;
    return minutes;
}

std::optional<double> parseAmountIqdStrict(const QString &text)
{
    QString grouped = compact(text);
    static const QRegularExpression digitsAndCommas(u"^[0-9,]+$"_s);
    // Only the position of commas is checked, not the group sizes: "1,2,3" reads as 123, while
    // "1,,000" and "1000," are refused.
    if (!digitsAndCommas.match(grouped).hasMatch() || grouped.startsWith(u',') || grouped.endsWith(u',')
        || grouped.contains(u",,"_s))
        return std::nullopt;
    const QString digits = grouped.remove(u',');
    if (!asciiDigitsOnly(digits))
        return std::nullopt;
    bool ok = false;
    const double amount = digits.toDouble(&ok);
    if (!ok || !(amount > 0) || amount > kMaxAmount)
        return std::nullopt;
    return amount;
}

QString formatThousandsForInput(qint64 value)
{
    // The sign is cut from the text instead of negating the value, which would overflow for the
    // smallest qint64.
    const QString digits = QString::number(value).remove(u'-');
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits left are a multiple of three: in 25000 at i = 2, with 3
        // left.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += u',';
        grouped += digits.at(i);
    }
    return grouped;
}

QString formatRuleAmountIqd(double amount)
{
    //: A text of the procedure rule input.
    return QCoreApplication::translate("ProcedureRuleInput", "%1 د.ع").arg(groupedWholeAmount(amount));
}

} // namespace corvantile
