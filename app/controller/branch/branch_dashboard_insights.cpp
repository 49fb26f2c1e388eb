#include "controller/branch/branch_dashboard_insights.h"

#include "utils/app_colors.h"

#include <QCoreApplication>
#include <algorithm>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

const QColor kRedPill(0xFF, 0xEB, 0xEE);
const QColor kRedText(0xC6, 0x28, 0x28);
const QColor kOrangePill(0xFF, 0xF3, 0xE0);
const QColor kOrangeText(0xE6, 0x51, 0x00);
const QColor kGreenPill(0xE8, 0xF5, 0xE9);
const QColor kGreenText(0x2E, 0x7D, 0x32);
const QColor kBluePill(0xE3, 0xF2, 0xFD);
const QColor kQuietPill(0xF8, 0xFA, 0xFC);
const QColor kLoadingPill(0xF1, 0xF5, 0xF9);

BranchDashboardInsights::Badge loadingBadge()
{
    return {u"…"_s, kLoadingPill, AppColors::bodyText(), true};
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
        return {QCoreApplication::translate("BranchDashboardInsights", "لا يوجد"), kQuietPill, AppColors::bodyText()};
    if (overdueToday > 0)
        return {QCoreApplication::translate("BranchDashboardInsights", "متأخرة"), kRedPill, kRedText};
    if (openToday < 1)
        return {QCoreApplication::translate("BranchDashboardInsights", "لاحقاً"), kOrangePill, kOrangeText};
    return {QCoreApplication::translate("BranchDashboardInsights", "اليوم"), kBluePill, AppColors::primary()};
}

BranchDashboardInsights::Badge BranchDashboardInsights::attendanceBadge(
    bool loading, int headcount, int absent, int late)
{
    if (loading)
        return loadingBadge();
    if (headcount < 1)
        return {u"—"_s, kQuietPill, AppColors::bodyText()};
    if (absent >= 1)
        return {QString::number(absent) + u" "_s + QCoreApplication::translate("BranchDashboardInsights", "غائب"),
            kRedPill, kRedText};
    if (late < 1)
        return {QCoreApplication::translate("BranchDashboardInsights", "مكتمل"), kGreenPill, kGreenText};
    if (late == 1)
        return {QCoreApplication::translate("BranchDashboardInsights", "متأخر"), kOrangePill, kOrangeText};
    return {QString::number(late) + QCoreApplication::translate("BranchDashboardInsights", " متأخرين"), kOrangePill,
        kOrangeText};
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
