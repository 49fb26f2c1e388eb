#include "controller/branch/branch_home_keys.h"

#include "core/language_display_labels.h"
#include "l10n/app_l10n.h"

#include <QCoreApplication>

namespace corvantile {

using namespace Qt::StringLiterals;

QString BranchHomeKeys::label(BranchQuickActionKey key)
{
    switch (key) {
    case BranchQuickActionKey::sendAlert:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "ارسال تنبيه");
    case BranchQuickActionKey::addEmployee:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "اضافة موظف");
    case BranchQuickActionKey::addTask:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "اضافة مهمة");
    case BranchQuickActionKey::employeeOfMonth:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "موظف الشهر");
    case BranchQuickActionKey::salaryDeduction:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "خصم راتب");
    case BranchQuickActionKey::payBonus:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "صرف مكافأة");
    case BranchQuickActionKey::instantFingerprint:
        //: A text of the branch home keys.
        //: Stays Arabic in the Kurdish interface too.
        return QCoreApplication::translate("BranchHomeKeys", "بصمة فورية");
    }
    return {};
}

QString BranchHomeKeys::title(BranchDailyEventKey key)
{
    switch (key) {
    case BranchDailyEventKey::openTasks:
        return QCoreApplication::translate("BranchHomeKeys", "المهام غير المنجزة");
    case BranchDailyEventKey::lateToday:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "المتأخرين اليوم");
    case BranchDailyEventKey::dueSalaries:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "الرواتب المستحقة");
    }
    return {};
}

QString BranchHomeKeys::label(MoreMenuKey key)
{
    switch (key) {
    case MoreMenuKey::language:
        return LanguageDisplayLabels::menuWord(interfaceIsKurdish() ? u"ckb"_s : u"ar"_s);
    case MoreMenuKey::branches:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "ادارة الفروع");
    case MoreMenuKey::branchAdmins:
        return QCoreApplication::translate("BranchHomeKeys", "ادارة مدراء الفروع");
    case MoreMenuKey::financial:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "الادارة المالية");
    case MoreMenuKey::leaves:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "الاجازات");
    case MoreMenuKey::workSchedule:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "اوقات الدوام");
    case MoreMenuKey::attendanceSettings:
        //: A text of the branch home keys.
        //: Stays Arabic in the Kurdish interface too.
        return QCoreApplication::translate("BranchHomeKeys", "إعدادات الحضور");
    case MoreMenuKey::procedureRules:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "قواعد الاجراءات");
    case MoreMenuKey::rewardPoints:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "تخصيص النقاط");
    case MoreMenuKey::deductionsLog:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "سجل الخصومات");
    case MoreMenuKey::attendanceLog:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "سجل الحضور");
    case MoreMenuKey::tasksLog:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "سجل المهام");
    case MoreMenuKey::leavesLog:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "سجل الاجازات");
    case MoreMenuKey::managerActionsLog:
        return QCoreApplication::translate("BranchHomeKeys", "سجل حركات المدراء");
    case MoreMenuKey::personalInfo:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "المعلومات الشخصية");
    case MoreMenuKey::changePassword:
        return QCoreApplication::translate("BranchHomeKeys", "تغيير كلمة المرور");
    case MoreMenuKey::notifications:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "الإشعارات");
    case MoreMenuKey::usageGuide:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "دليل الاستخدام");
    case MoreMenuKey::contact:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "تواصل معنا");
    case MoreMenuKey::privacy:
        //: A text of the branch home keys.
        return QCoreApplication::translate("BranchHomeKeys", "شروط الخصوصية");
    }
    return {};
}

QList<BranchHomeKeys::MoreSection> BranchHomeKeys::moreSections(bool branchAdministrator)
{
    using K = MoreMenuKey;
    QList<K> management {K::branches};
    if (!branchAdministrator)
        management.append(K::branchAdmins);
    management.append(
        {K::financial, K::leaves, K::workSchedule, K::attendanceSettings, K::procedureRules, K::rewardPoints});
    QList<K> records {K::deductionsLog, K::attendanceLog, K::tasksLog, K::leavesLog};
    if (!branchAdministrator)
        records.append(K::managerActionsLog);
    //: A text of the branch home keys.
    return {
        {QCoreApplication::translate("BranchHomeKeys", "الادارة"), management},
        //: A text of the branch home keys.
        {QCoreApplication::translate("BranchHomeKeys", "السجلات"), records},
        //: A text of the branch home keys.
        {QCoreApplication::translate("BranchHomeKeys", "الحساب"),
            {K::language, K::personalInfo, K::changePassword, K::notifications}},
        //: A text of the branch home keys.
        {QCoreApplication::translate("BranchHomeKeys", "المساعدة والدعم"), {K::usageGuide, K::contact, K::privacy}},
    };
}

} // namespace corvantile
