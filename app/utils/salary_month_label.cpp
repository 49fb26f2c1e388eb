#include "utils/salary_month_label.h"

#include <QCoreApplication>

#include <array>

namespace corvantile {

namespace {

constexpr std::array<const char *, 12> kMonthNames {QT_TRANSLATE_NOOP("SalaryMonth", "يناير"),
    QT_TRANSLATE_NOOP("SalaryMonth", "فبراير"), QT_TRANSLATE_NOOP("SalaryMonth", "مارس"),
    QT_TRANSLATE_NOOP("SalaryMonth", "أبريل"), QT_TRANSLATE_NOOP("SalaryMonth", "مايو"),
    QT_TRANSLATE_NOOP("SalaryMonth", "يونيو"), QT_TRANSLATE_NOOP("SalaryMonth", "يوليو"),
    QT_TRANSLATE_NOOP("SalaryMonth", "أغسطس"), QT_TRANSLATE_NOOP("SalaryMonth", "سبتمبر"),
    QT_TRANSLATE_NOOP("SalaryMonth", "أكتوبر"), QT_TRANSLATE_NOOP("SalaryMonth", "نوفمبر"),
    QT_TRANSLATE_NOOP("SalaryMonth", "ديسمبر")};

bool isMonth(int month)
{
    return month >= 1 && month <= 12;
}

const char *sourceName(int month)
{
    return kMonthNames.at(static_cast<std::size_t>(month - 1));
}

} // namespace

QString salaryMonthName(int month)
{
    return isMonth(month) ? QCoreApplication::translate("SalaryMonth", sourceName(month)) : QString();
}

QString arabicSalaryMonthName(int month)
{
    return isMonth(month) ? QString::fromUtf8(sourceName(month)) : QString();
}

QString salaryMonthLabel(int month)
{
    return isMonth(month) ? salaryMonthName(month) : QString::number(month);
}

} // namespace corvantile
