#include "utils/salary_month_label.h"

#include <QCoreApplication>

#include <array>

namespace corvantile {

namespace {

//: January, in the month of a salary, a payout or the employee of the month.
constexpr std::array<const char *, 12> kMonthNames {QT_TRANSLATE_NOOP("SalaryMonth", "يناير"),
    //: February, in the month of a salary, a payout or the employee of the month.
    QT_TRANSLATE_NOOP("SalaryMonth", "فبراير"),
    //: March, in the month of a salary, a payout or the employee of the month.
    QT_TRANSLATE_NOOP("SalaryMonth", "مارس"),
    //: April, in the month of a salary, a payout or the employee of the month.
    QT_TRANSLATE_NOOP("SalaryMonth", "أبريل"),
    //: May, in the month of a salary, a payout or the employee of the month.
    QT_TRANSLATE_NOOP("SalaryMonth", "مايو"),
    //: June, in the month of a salary, a payout or the employee of the month.
    QT_TRANSLATE_NOOP("SalaryMonth", "يونيو"),
    //: July, in the month of a salary, a payout or the employee of the month.
    QT_TRANSLATE_NOOP("SalaryMonth", "يوليو"),
    //: August, in the month of a salary, a payout or the employee of the month.
    QT_TRANSLATE_NOOP("SalaryMonth", "أغسطس"),
    //: September, in the month of a salary, a payout or the employee of the month.
    QT_TRANSLATE_NOOP("SalaryMonth", "سبتمبر"),
    //: October, in the month of a salary, a payout or the employee of the month.
    QT_TRANSLATE_NOOP("SalaryMonth", "أكتوبر"),
    //: November, in the month of a salary, a payout or the employee of the month.
    QT_TRANSLATE_NOOP("SalaryMonth", "نوفمبر"),
    //: December, in the month of a salary, a payout or the employee of the month.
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
