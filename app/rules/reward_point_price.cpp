/*
 * Parses a typed reward point price and writes prices back as text. rewardPointExampleLine passes
 * the typed text through readRewardPointPrice and formats ten times the result, so an example
 * appears only for an acceptable price. rewardPointFieldText applies the same test, finite and
 * above zero, to a price that is already a number.
 */
#include "rules/reward_point_price.h"

#include "core/money_format.h"
#include "core/typed_number.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

/* TRANSLATOR RewardPointPrice

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

bool isWhole(double value)
{
    // Infinity equals its own floor, so finiteness has to be tested too.
    return std::isfinite(value) && std::floor(value) == value;
}

} // namespace

std::optional<double> readRewardPointPrice(const QString &typed)
{
    static const QRegularExpression kDecimal(u"^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"_s);
    QString text = asciiNumberText(typed);
    // A comma is dropped wherever it stands and never acts as a decimal mark: "1,5" becomes 15.
    text.remove(u',');
    text = text.trimmed();
    if (!kDecimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    // Text such as "1e999" or "0" fits the pattern and is refused only here.
    if (!ok || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

QString formatRewardPointIqd(double amount)
{
    if (isWhole(amount))
        return groupedWholeAmount(amount);
    return QString::number(std::round(amount), 'f', 0);
}

std::optional<QString> rewardPointExampleLine(const QString &typed)
{
    const std::optional<double> price = readRewardPointPrice(typed);
    if (!price)
        return std::nullopt;
    return QCoreApplication::translate("RewardPointPrice", "10 نقاط = %1 د.ع").arg(formatRewardPointIqd(*price * 10));
}

QString rewardPointFieldText(std::optional<double> price)
{
    if (!price || !std::isfinite(*price) || *price <= 0)
        return {};
    if (isWhole(*price))
        return QString::number(*price, 'f', 0);
    return QString::number(*price, 'f', QLocale::FloatingPointShortest);
}

} // namespace corvantile
