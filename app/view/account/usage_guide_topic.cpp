#include "view/account/usage_guide_topic.h"

#include "utils/app_colors.h"

using namespace Qt::StringLiterals;

namespace corvantile {

const QList<UsageGuideTopic> &UsageGuideTopic::all()
{
    using A = UsageGuideAudience;
    static const QList<UsageGuideTopic> topics {
        {u"تسجيل الدخول والبدء"_s, u"كيف تسجّل دخولك وتبدأ باستخدام النظام"_s, u"login"_s, AppColors::sky(),
            AppColors::skyTint(),
            {u"افتح التطبيق ثم سجّل الدخول كبريد المؤسسة (للإدارة) أو بمعرّف الموظف (للموظف)."_s,
                u"بعد تسجيل الدخول سيتم تحميل بيانات حسابك تلقائياً."_s},
            A::all},
        {u"الحضور والانصراف"_s, u"تسجيل حضور الموظفين ومراجعة السجلات"_s, u"fact_check"_s, AppColors::success(),
            AppColors::greenWash(),
            {u"اذهب إلى قسم الحضور من الصفحة الرئيسية."_s, u"يمكن للمدير مراجعة سجل الحضور لكل موظف حسب التاريخ."_s,
                u"للموظف: راجع سجلك من “سجل الحضور والانصراف”."_s},
            A::all},
        {u"الموظفين"_s, u"إضافة موظف وتعديل بياناته وإدارة ملفه"_s, u"badge"_s, AppColors::violet(),
            AppColors::violetBackground(),
            {u"من تبويب الموظفين اختر “إضافة موظف”."_s, u"املأ البيانات الأساسية ثم احفظ."_s,
                u"يمكنك تعديل بيانات الموظف من ملفه الشخصي داخل التطبيق."_s},
            A::admin},
        {u"مدراء الفروع"_s, u"إضافة مدير فرع وتعديل بياناته ومراجعة حركات المدراء"_s, u"admin_panel"_s,
            AppColors::sky(), AppColors::skyTint(),
            {u"اذهب إلى “المزيد → ادارة مدراء الفروع”."_s,
                u"اضغط “إضافة” ثم اختر الفرع وحدد بيانات المدير (الاسم/الهاتف/البريد/كلمة المرور إن لزم)."_s,
                u"بعد الحفظ يمكن للمدير تسجيل الدخول وإدارة الفرع حسب الصلاحيات."_s,
                u"لتعديل بيانات مدير فرع: افتح ملفه ثم عدّل المعلومات واحفظ."_s,
                u"لتعطيل/تفعيل مدير فرع (إن كانت متاحة): غيّر حالة الحساب من ملفه."_s,
                u"لمتابعة تغييرات المدراء وسجل الحركات: استخدم “سجل حركات المدراء” من قسم السجلات."_s},
            A::admin},
        {u"المهام"_s, u"إنشاء مهمة وتعيينها ومتابعة الإنجاز"_s, u"task_alt"_s, AppColors::orange(),
            AppColors::lateBackground(),
            {u"اذهب إلى قسم المهام ثم اختر “إضافة مهمة”."_s, u"حدد الموظف/الموظفين المستهدفين وموعد الاستحقاق."_s,
                u"تابع سجل المهام لمعرفة المكتمل والمتأخر."_s},
            A::admin},
        {u"المهام (للموظف)"_s, u"استلام المهام وتنفيذها وتحديث حالتها"_s, u"checklist"_s, AppColors::sky(),
            AppColors::skyTint(),
            {u"اذهب إلى صفحة “المهام” من القائمة الرئيسية."_s,
                u"ستجد المهام المطلوبة منك مرتّبة حسب الأحدث أو حسب تاريخ الاستحقاق."_s,
                u"اضغط على المهمة لفتح التفاصيل: الوصف، المرفقات (إن وجدت)، ووقت الاستحقاق."_s,
                u"ابدأ التنفيذ ثم حدّث حالة المهمة حسب الخيارات المتاحة (مثل: قيد التنفيذ / مكتملة)."_s,
                u"إذا كانت المهمة تتطلب تأكيداً من الإدارة، ستظهر حالتها بانتظار المراجعة حتى اعتمادها."_s,
                u"استخدم سجل المهام لمراجعة مهامك السابقة ومعرفة ما تم إنجازه."_s},
            A::employee},
    };
    return topics;
}

QList<UsageGuideTopic> UsageGuideTopic::filteredFor(const std::optional<QString> &role)
{
    const bool employee = role.value_or(QString()).trimmed() == u"employee"_s;
    QList<UsageGuideTopic> shown;
    for (const UsageGuideTopic &topic : all()) {
        if (topic.audience == UsageGuideAudience::all || (topic.audience == UsageGuideAudience::employee) == employee)
            shown.append(topic);
    }
    return shown;
}

} // namespace corvantile
