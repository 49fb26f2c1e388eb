/*
 * Reads the texts of form fields into values and writes values back as field texts. Numeric texts
 * pass through asciiNumberText before they are parsed, and a shared helper refuses results that
 * are not finite. Amounts drop their commas, whereas hours treat a comma as the decimal point.
 * Dates go through the organisation's clock in both directions, so a saved day is shown as the
 * same day.
 */
#include "rules/employee_form_values.h"

#include "core/money_format.h"
#include "core/organization_timezone.h"
#include "core/typed_number.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

std::optional<double> number(const QString &text)
{
    bool ok = false;
    const double value = asciiNumberText(text).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString withoutGrouping(const QString &text)
{
    QString plain = asciiNumberText(text);
    plain.remove(u',');
    return plain.trimmed();
}

QString shortestDecimal(double value)
{
    // The bound keeps the cast within the range of qint64. 8.0 becomes "8"; 7.5 takes the decimal
    // form below.
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace

double parseSalary(const QString &text)
{
    return number(withoutGrouping(text)).value_or(0);
}

std::optional<qint64> parseOptionalLeaveQuota(const QString &text)
{
    bool ok = false;
    const qint64 value = asciiNumberText(text.trimmed()).toLongLong(&ok);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

std::optional<double> parseOptionalDeductionPerMinute(const QString &text)
{
    const std::optional<double> value = number(withoutGrouping(text));
    if (!value || *value <= 0)
        return std::nullopt;
    return value;
}

std::optional<double> parseFlexibleRequiredHours(const QString &text)
{
    QString decimal = asciiNumberText(text.trimmed());
    // "7,5" means 7.5 here, while withoutGrouping would make 75 of it, so the two must not be
    // exchanged.
    decimal.replace(u',', u'.');
    if (decimal.isEmpty())
        return std::nullopt;
    return number(decimal);
}

bool isValidFlexibleWorkHoursInput(bool flexibleWorkHours, const QString &hoursText)
{
    if (!flexibleWorkHours)
        return true;
    const std::optional<double> hours = parseFlexibleRequiredHours(hoursText);
    // Both bounds are accepted, and a text without a number fails.
    return hours && *hours >= 0.5 && *hours <= 24;
}

std::optional<QDate> firstPaymentWallFromText(const QString &text)
{
    static const QRegularExpression pattern(uR"(^(\d{4})/(\d{2})/(\d{2})$)"_s);
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int day = match.captured(3).toInt();
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    // Counting on from the 1st makes the overflow work: 2026/02/30 is 1 February plus 29 days, 2
    // March. Building the date directly would give an invalid one.
    return QDate(year, month, 1).addDays(day - 1);
}

std::optional<QDateTime> firstPaymentTextToApiUtc(const QString &text)
{
    const std::optional<QDate> date = firstPaymentWallFromText(text);
    if (!date)
        return std::nullopt;
    return OrganizationTimezone::wallToUtc(CivilDate::fromQDate(*date), QTime(0, 0));
}

QString formatFirstPaymentField(const std::optional<QDateTime> &instant)
{
    if (!instant || !instant->isValid())
        return {};
    // Midnight on a clock ahead of UTC lies on the previous UTC day, so the date must be taken
    // from the organisation's wall time.
    const CivilDateTime wall = OrganizationTimezone::utcToOrgWallNaive(*instant);
    return formDateText(QDate(wall.year, wall.month, wall.day));
}

QString formDateText(QDate date)
{
    // The padding is needed for the text to be read again by firstPaymentWallFromText, which asks
    // for two digits.
    return u"%1/%2/%3"_s.arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString formatSalaryDisplay(double value)
{
    return groupedWholeAmount(value);
}

QString fmtDed(const std::optional<double> &rate)
{
    // The rates left blank are the ones parseOptionalDeductionPerMinute gives none for.
    if (!rate || !std::isfinite(*rate) || *rate <= 0)
        return {};
    return shortestDecimal(*rate);
}

QString flexibleRequiredHoursText(const std::optional<double> &hours)
{
    if (!hours || !std::isfinite(*hours))
        return {};
    return shortestDecimal(*hours);
}

QString wholeNumberText(const std::optional<qint64> &value)
{
    return value ? QString::number(*value) : QString();
}

std::optional<qint64> parseAutoIfpDuration(const QString &text)
{
    const QString trimmed = asciiNumberText(text.trimmed());
    if (trimmed.isEmpty())
        return 5;
    bool ok = false;
    const qint64 minutes = trimmed.toLongLong(&ok);
    if (!ok || minutes < 1 || minutes > 120)
        return std::nullopt;
    return minutes;
}

std::optional<double> parseAutoIfpDeduction(const QString &text)
{
    const QString plain = withoutGrouping(text);
    if (plain.isEmpty())
        return std::nullopt;
    const std::optional<double> value = number(plain);
    // Zero is a valid value here, unlike in parseOptionalDeductionPerMinute.
    if (!value || *value < 0)
        return std::nullopt;
    return value;
}

bool isRefusedPhone(const QString &phone)
{
    const QString trimmed = phone.trimmed();
    if (trimmed.isEmpty())
        return false;
    QString digits;
    // Spaces, dashes and other signs are skipped and do not count against the length; a text
    // without digits ends with length 0 and is refused.
    for (const QChar c : trimmed)
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    return !(digits.size() == 11 && digits.startsWith(u"07"_s));
}

} // namespace corvantile
