#include "controller/branch/branch_home_keys.h"

#include "core/language_display_labels.h"
#include "l10n/app_localizations.h"

namespace corvantile {

using namespace Qt::StringLiterals;

QString BranchHomeKeys::label(BranchQuickActionKey key, const AppLocalizations &l10n)
{
    switch (key) {
    case BranchQuickActionKey::sendAlert:
        return l10n.pick(u"ارسال تنبيه"_s, u"ناردنی ئاگادارکردنەوە"_s);
    case BranchQuickActionKey::addEmployee:
        return l10n.pick(u"اضافة موظف"_s, u"زیادکردنی فەرمانبەر"_s);
    case BranchQuickActionKey::addTask:
        return l10n.pick(u"اضافة مهمة"_s, u"زیادکردنی ئەرک"_s);
    case BranchQuickActionKey::employeeOfMonth:
        return l10n.pick(u"موظف الشهر"_s, u"کارمەندی مانگ"_s);
    case BranchQuickActionKey::salaryDeduction:
        return l10n.pick(u"خصم راتب"_s, u"کەمکردنەوە لە مووچە"_s);
    case BranchQuickActionKey::payBonus:
        return l10n.pick(u"صرف مكافأة"_s, u"پاداشت دراو"_s);
    case BranchQuickActionKey::instantFingerprint:
        return u"بصمة فورية"_s;
    }
    return {};
}

QString BranchHomeKeys::title(BranchDailyEventKey key, const AppLocalizations &l10n)
{
    switch (key) {
    case BranchDailyEventKey::openTasks:
        return l10n.pick(u"المهام غير المنجزة"_s, u"ئەرکی تەواو نەکراو"_s);
    case BranchDailyEventKey::lateToday:
        return l10n.pick(u"المتأخرين اليوم"_s, u"دواکەوتووانی ئەمڕۆ"_s);
    case BranchDailyEventKey::dueSalaries:
        return l10n.pick(u"الرواتب المستحقة"_s, u"مووچەی پێویست"_s);
    }
    return {};
}

QString BranchHomeKeys::label(MoreMenuKey key, const AppLocalizations &l10n)
{
    switch (key) {
    case MoreMenuKey::language:
        return LanguageDisplayLabels::menuWord(l10n.isCkb() ? u"ckb"_s : u"ar"_s);
    case MoreMenuKey::branches:
        return l10n.pick(u"ادارة الفروع"_s, u"بەڕێوەبردنی لقەکان"_s);
    case MoreMenuKey::branchAdmins:
        return l10n.pick(u"ادارة مدراء الفروع"_s, u"بەڕێوەبردنی بەڕێوەبەرانی لقەکان"_s);
    case MoreMenuKey::financial:
        return l10n.pick(u"الادارة المالية"_s, u"بەڕێوەبەرایەتی دارایی"_s);
    case MoreMenuKey::leaves:
        return l10n.pick(u"الاجازات"_s, u"مۆڵەتەکان"_s);
    case MoreMenuKey::workSchedule:
        return l10n.pick(u"اوقات الدوام"_s, u"کاتەکانی دەوام"_s);
    case MoreMenuKey::attendanceSettings:
        return u"إعدادات الحضور"_s;
    case MoreMenuKey::procedureRules:
        return l10n.pick(u"قواعد الاجراءات"_s, u"یاساکانی ڕێکارەکان"_s);
    case MoreMenuKey::rewardPoints:
        return l10n.pick(u"تخصيص النقاط"_s, u"ڕێکخستنی خاڵەکان"_s);
    case MoreMenuKey::deductionsLog:
        return l10n.pick(u"سجل الخصومات"_s, u"تۆماری کەمکردنەوەکان"_s);
    case MoreMenuKey::attendanceLog:
        return l10n.pick(u"سجل الحضور"_s, u"تۆماری ئامادەبوون"_s);
    case MoreMenuKey::tasksLog:
        return l10n.pick(u"سجل المهام"_s, u"تۆماری ئەرکەکان"_s);
    case MoreMenuKey::leavesLog:
        return l10n.pick(u"سجل الاجازات"_s, u"تۆماری مۆڵەتەکان"_s);
    case MoreMenuKey::managerActionsLog:
        return l10n.pick(u"سجل حركات المدراء"_s, u"تۆماری جوڵەی بەڕێوەبەران"_s);
    case MoreMenuKey::personalInfo:
        return l10n.pick(u"المعلومات الشخصية"_s, u"زانیاری کەسی"_s);
    case MoreMenuKey::changePassword:
        return l10n.pick(u"تغيير كلمة المرور"_s, u"گۆڕینی وشەی نهێنی"_s);
    case MoreMenuKey::notifications:
        return l10n.pick(u"الإشعارات"_s, u"ئاگادارکردنەوەکان"_s);
    case MoreMenuKey::usageGuide:
        return l10n.pick(u"دليل الاستخدام"_s, u"ڕێنمای بەکارهێنان"_s);
    case MoreMenuKey::contact:
        return l10n.pick(u"تواصل معنا"_s, u"پەیوەندیمان پێوە بکە"_s);
    case MoreMenuKey::privacy:
        return l10n.pick(u"شروط الخصوصية"_s, u"مەرجەکانی تایبەتمەندی"_s);
    }
    return {};
}

QList<BranchHomeKeys::MoreSection> BranchHomeKeys::moreSections(const AppLocalizations &l10n, bool branchAdministrator)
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
    return {
        {l10n.pick(u"الادارة"_s, u"بەڕێوەبەرایەتی"_s), management},
        {l10n.pick(u"السجلات"_s, u"تۆمارەکان"_s), records},
        {l10n.pick(u"الحساب"_s, u"هەژمار"_s), {K::language, K::personalInfo, K::changePassword, K::notifications}},
        {l10n.pick(u"المساعدة والدعم"_s, u"یارمەتی و پاڵپشتی"_s), {K::usageGuide, K::contact, K::privacy}},
    };
}

} // namespace corvantile
