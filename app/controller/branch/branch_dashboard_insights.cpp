#include "controller/branch/branch_dashboard_insights.h"

#include "utils/app_colors.h"

#include <QCoreApplication>
#include <algorithm>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

BranchDashboardInsights::Badge loadingBadge()
{
    return {u"…"_s, AppColors::subtleBorder(), AppColors::bodyText(), true};
}

} // namespace

int BranchDashboardInsights::dueTodayNotOverdue(int openToday, int overdueToday)
{
    return std::clamp(openToday - overdueToday, 0, std::max(0, openToday));
}

int BranchDashboardInsights::presentOnTime(int headcount, int absent, int late)
{
    return std::clamp(headcount - absent - late, 0, std::max(0, headcount));
}

BranchDashboardInsights::Badge BranchDashboardInsights::tasksBadge(
    bool loading, int openAll, int openToday, int overdueToday)
{
    if (loading)
        return loadingBadge();
    if (openAll == 0)
        //: A text of the branch dashboard insights.
        return {QCoreApplication::translate("BranchDashboardInsights", "لا يوجد"), AppColors::pageBackground(),
            AppColors::bodyText()};
    if (overdueToday > 0)
        //: A text of the branch dashboard insights.
        return {QCoreApplication::translate("BranchDashboardInsights", "متأخرة"), AppColors::redTint(),
            AppColors::redDark()};
    if (openToday < 1)
        //: A text of the branch dashboard insights.
        return {QCoreApplication::translate("BranchDashboardInsights", "لاحقاً"), AppColors::lateBackground(),
            AppColors::late()};
    //: A text of the branch dashboard insights.
    return {QCoreApplication::translate("BranchDashboardInsights", "اليوم"), AppColors::illustrationBg(),
        AppColors::primary()};
}

BranchDashboardInsights::Badge BranchDashboardInsights::attendanceBadge(
    bool loading, int headcount, int absent, int late)
{
    if (loading)
        return loadingBadge();
    if (headcount < 1)
        return {u"—"_s, AppColors::pageBackground(), AppColors::bodyText()};
    if (absent >= 1)
        //: A text of the branch dashboard insights.
        return {QString::number(absent) + u" "_s + QCoreApplication::translate("BranchDashboardInsights", "غائب"),
            AppColors::redTint(), AppColors::redDark()};
    if (late < 1)
        //: A text of the branch dashboard insights.
        return {QCoreApplication::translate("BranchDashboardInsights", "مكتمل"), AppColors::greenTint(),
            AppColors::greenDark()};
    if (late == 1)
        //: A text of the branch dashboard insights.
        return {QCoreApplication::translate("BranchDashboardInsights", "متأخر"), AppColors::lateBackground(),
            AppColors::late()};
    //: A text of the branch dashboard insights.
    return {QString::number(late) + QCoreApplication::translate("BranchDashboardInsights", " متأخرين"),
        AppColors::lateBackground(), AppColors::late()};
}

platform::ChartSections BranchDashboardInsights::tasksSections(int overdue, int dueToday, int completed)
{
    platform::ChartSections sections;
    if (overdue > 0)
        sections.append({double(overdue), overdueColour()});
    if (dueToday > 0)
        sections.append({double(dueToday), AppColors::primary()});
    if (completed > 0)
        sections.append({double(completed), completedColour()});
    if (sections.isEmpty())
        sections.append({1, emptySection()});
    return sections;
}

platform::ChartSections BranchDashboardInsights::attendanceSections(int headcount, int present, int late, int absent)
{
    platform::ChartSections sections;
    if (headcount >= 1) {
        if (present > 0)
            sections.append({double(present), completedColour()});
        if (late > 0)
            sections.append({double(late), lateColour()});
        if (absent > 0)
            sections.append({double(absent), overdueColour()});
    }
    if (sections.isEmpty())
        sections.append({1, emptySection()});
    return sections;
}

} // namespace corvantile
