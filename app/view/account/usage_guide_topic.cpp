/*
 * Supplies the usage guide's content and decides which part of it a role may see. The texts sit in
 * one literal list that is built anew on each call, so nothing is cached and the tr() lookups run
 * at the moment of the call. The role filter walks that list from front to back and copies the
 * matching topics, which keeps the guide's order for both audiences.
 */
#include "view/account/usage_guide_topic.h"

#include "utils/app_colors.h"

using namespace Qt::StringLiterals;

/* TRANSLATOR UsageGuideTopic

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

// Each entry is filled by position in the order of the struct's fields: title, subtitle, icon,
// accent colour, tint colour, steps, audience. Title and subtitle are both strings and the two
// colours share a type, so a swapped pair still compiles.
QList<UsageGuideTopic> UsageGuideTopic::all()
{
    using A = UsageGuideAudience;
    // An entry that leaves out its last value falls back to the field's default,
    // UsageGuideAudience::all, and is then shown to both roles. A topic for one side must
    // therefore name its audience.
    return {
        {tr("تسجيل الدخول والبدء"), tr("كيف تسجّل دخولك وتبدأ باستخدام النظام"), u"login"_s, AppColors::sky(),
            AppColors::skyTint(),
            {tr("افتح التطبيق ثم سجّل الدخول كبريد المؤسسة (للإدارة) أو بمعرّف الموظف (للموظف)."),
                tr("بعد تسجيل الدخول سيتم تحميل بيانات حسابك تلقائياً.")},
            A::all},
        //: A text of the usage guide topic.
        {tr("الحضور والانصراف"), tr("تسجيل حضور الموظفين ومراجعة السجلات"), u"fact_check"_s, AppColors::success(),
            AppColors::greenWash(),
            {tr("اذهب إلى قسم الحضور من الصفحة الرئيسية."), tr("يمكن للمدير مراجعة سجل الحضور لكل موظف حسب التاريخ."),
                tr("للموظف: راجع سجلك من “سجل الحضور والانصراف”.")},
            A::all},
        //: A text of the usage guide topic.
        {tr("الموظفين"), tr("إضافة موظف وتعديل بياناته وإدارة ملفه"), u"badge"_s, AppColors::violet(),
            AppColors::violetBackground(),
            {tr("من تبويب الموظفين اختر “إضافة موظف”."), tr("املأ البيانات الأساسية ثم احفظ."),
                tr("يمكنك تعديل بيانات الموظف من ملفه الشخصي داخل التطبيق.")},
            A::admin},
        //: A text of the usage guide topic.
        {tr("مدراء الفروع"), tr("إضافة مدير فرع وتعديل بياناته ومراجعة حركات المدراء"), u"admin_panel"_s,
            AppColors::sky(), AppColors::skyTint(),
            {tr("اذهب إلى “المزيد → ادارة مدراء الفروع”."),
                tr("اضغط “إضافة” ثم اختر الفرع وحدد بيانات المدير (الاسم/الهاتف/البريد/كلمة المرور إن لزم)."),
                tr("بعد الحفظ يمكن للمدير تسجيل الدخول وإدارة الفرع حسب الصلاحيات."),
                tr("لتعديل بيانات مدير فرع: افتح ملفه ثم عدّل المعلومات واحفظ."),
                tr("لتعطيل/تفعيل مدير فرع (إن كانت متاحة): غيّر حالة الحساب من ملفه."),
                tr("لمتابعة تغييرات المدراء وسجل الحركات: استخدم “سجل حركات المدراء” من قسم السجلات.")},
            A::admin},
        //: A text of the usage guide topic.
        {tr("المهام"), tr("إنشاء مهمة وتعيينها ومتابعة الإنجاز"), u"task_alt"_s, AppColors::orange(),
            AppColors::lateBackground(),
            {tr("اذهب إلى قسم المهام ثم اختر “إضافة مهمة”."), tr("حدد الموظف/الموظفين المستهدفين وموعد الاستحقاق."),
                tr("تابع سجل المهام لمعرفة المكتمل والمتأخر.")},
            A::admin},
        //: A text of the usage guide topic.
        {tr("المهام (للموظف)"), tr("استلام المهام وتنفيذها وتحديث حالتها"), u"checklist"_s, AppColors::sky(),
            AppColors::skyTint(),
            {tr("اذهب إلى صفحة “المهام” من القائمة الرئيسية."),
                tr("ستجد المهام المطلوبة منك مرتّبة حسب الأحدث أو حسب تاريخ الاستحقاق."),
                tr("اضغط على المهمة لفتح التفاصيل: الوصف، المرفقات (إن وجدت)، ووقت الاستحقاق."),
                tr("ابدأ التنفيذ ثم حدّث حالة المهمة حسب الخيارات المتاحة (مثل: قيد التنفيذ / مكتملة)."),
                tr("إذا كانت المهمة تتطلب تأكيداً من الإدارة، ستظهر حالتها بانتظار المراجعة حتى اعتمادها."),
                tr("استخدم سجل المهام لمراجعة مهامك السابقة ومعرفة ما تم إنجازه.")},
            A::employee},
    };
}

// With the list above, an employee gets three topics, the two shared ones and the employee's
// tasks. Any other role gets five, the two shared ones and three for administrators.
QList<UsageGuideTopic> UsageGuideTopic::filteredFor(const std::optional<QString> &role)
{
    // A missing role becomes an empty string and so counts as not an employee. Spaces around the
    // word are dropped, but the comparison is case-sensitive: " employee " matches and "Employee"
    // does not.
    const bool employee = role.value_or(QString()).trimmed() == u"employee"_s;
    QList<UsageGuideTopic> shown;
    for (const UsageGuideTopic &topic : all()) {
        // The second test compares two flags, so it keeps employee topics when the role is an
        // employee and admin topics when it is not. Shared topics must be let through first,
        // because for an employee the comparison alone would drop them.
        if (topic.audience == UsageGuideAudience::all || (topic.audience == UsageGuideAudience::employee) == employee)
            shown.append(topic);
    }
    return shown;
}

} // namespace corvantile
