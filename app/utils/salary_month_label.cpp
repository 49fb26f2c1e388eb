#include "utils/salary_month_label.h"

#include "l10n/app_l10n.h"

#include <array>

using namespace Qt::StringLiterals;

namespace corvantile {

QString salaryMonthName(int month, bool kurdish)
{
    static const std::array<QString, 12> arabic = {u"يناير"_s, u"فبراير"_s, u"مارس"_s, u"أبريل"_s, u"مايو"_s,
        u"يونيو"_s, u"يوليو"_s, u"أغسطس"_s, u"سبتمبر"_s, u"أكتوبر"_s, u"نوفمبر"_s, u"ديسمبر"_s};
    static const std::array<QString, 12> sorani = {u"کانوونی دووەم"_s, u"شوبات"_s, u"ئازار"_s, u"نیسان"_s, u"ئایار"_s,
        u"حوزەیران"_s, u"تەممووز"_s, u"ئاب"_s, u"ئەیلوول"_s, u"تشرینی یەکەم"_s, u"تشرینی دووەم"_s, u"کانوونی یەکەم"_s};
    if (month < 1 || month > 12)
        return {};
    return (kurdish ? sorani : arabic)[static_cast<std::size_t>(month - 1)];
}

QString salaryMonthLabel(int month)
{
    if (month < 1 || month > 12)
        return QString::number(month);
    return salaryMonthName(month, interfaceIsKurdish());
}

} // namespace corvantile
