#include "controller/branch/branch_dashboard_wording.h"

#include "l10n/app_localizations.h"

#include <algorithm>

namespace corvantile {

using namespace Qt::StringLiterals;

QString BranchDashboardWording::tasksLine(const AppLocalizations &l10n, qint64 openToday, qint64 openAll)
{
    const QString all = QString::number(openAll);
    const QString today = QString::number(openToday);
    if (openToday == 0 && openAll == 0)
        return l10n.pick(u"لا توجد مهام غير منجزة"_s, u"هیچ ئەرکی نەکۆتایی نەهاتوو نییە"_s);
    if (openToday == 0)
        return l10n.pick(u"لا مهام غير منجزة مستحقة اليوم · إجمالي غير المكتملة: "_s,
                   u"هیچ ئەرکی نەکۆتایی نەهاتوو بۆ ئەمڕۆ نییە · کۆی نەکۆتاییەکان: "_s)
            + all;
    if (openToday == openAll)
        return l10n.pick(u"اليوم: "_s, u"ئەمڕۆ: "_s) + today
            + l10n.pick(u" مهمة غير منجزة"_s, u" ئەرکی نەکۆتایی نەهاتوو"_s);
    return l10n.pick(u"اليوم: "_s, u"ئەمڕۆ: "_s) + today
        + l10n.pick(u" غير منجزة · إجمالي غير المكتملة: "_s, u" نەکۆتایی نەهاتوو · کۆی نەکۆتاییەکان: "_s) + all;
}

QString BranchDashboardWording::lateLine(const AppLocalizations &l10n, qint64 lateCount, const QStringList &names)
{
    QStringList kept;
    for (const QString &name : names) {
        if (!name.trimmed().isEmpty())
            kept.append(name);
    }
    std::sort(kept.begin(), kept.end(), [](const QString &a, const QString &b) {
        return std::lexicographical_compare(
            a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](QChar x, QChar y) { return x.unicode() < y.unicode(); });
    });
    if (lateCount <= 0 || kept.isEmpty())
        return l10n.pick(u"لا يوجد متأخرون اليوم"_s, u"ئەمڕۆ هیچ دواکەوتوو نییە"_s);
    if (lateCount == 1)
        return kept.first();
    if (lateCount == 2 && kept.size() >= 2)
        return kept.at(0) + u"، "_s + kept.at(1);
    QString firstTwo = kept.first() + u"، "_s + (kept.size() >= 2 ? kept.at(1) : kFailed);
    // "and 0 others" says nothing: two late with one known name stop at the placeholder.
    if (lateCount == 2)
        return firstTwo;
    return firstTwo + u" و "_s + QString::number(lateCount - 2) + l10n.pick(u" آخرين"_s, u" کەسی تر"_s);
}

QString BranchDashboardWording::salariesLine(const AppLocalizations &l10n, qint64 dueCount)
{
    if (dueCount == 0)
        return l10n.pick(u"لا توجد رواتب مستحقة اليوم"_s, u"ئەمڕۆ هیچ مووچەی پێویست نییە"_s);
    const QString n = QString::number(dueCount);
    return l10n.isCkb() ? n + u" مووچەی پێویستت هەیە بۆ پارەدان"_s : u"لديك "_s + n + u" رواتب مستحقة للدفع"_s;
}

} // namespace corvantile
