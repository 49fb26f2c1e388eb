#include "view/account/usage_guide_topic.h"

#include "utils/app_colors.h"

namespace corvantile {

const QList<UsageGuideTopic> &UsageGuideTopic::all()
{
    using A = UsageGuideAudience;
    static const QList<UsageGuideTopic> topics {
        {QStringLiteral("تسجيل الدخول والبدء"), QStringLiteral("كيف تسجّل دخولك وتبدأ باستخدام النظام"),
            QStringLiteral("login"), QColor(0x0E, 0xA5, 0xE9), QColor(0xE0, 0xF2, 0xFE),
            {QStringLiteral("افتح التطبيق ثم سجّل الدخول كبريد المؤسسة (للإدارة) أو بمعرّف الموظف (للموظف)."),
                QStringLiteral("بعد تسجيل الدخول سيتم تحميل بيانات حسابك تلقائياً.")},
            A::all},
        {QStringLiteral("الحضور والانصراف"), QStringLiteral("تسجيل حضور الموظفين ومراجعة السجلات"),
            QStringLiteral("fact_check"), AppColors::success(), QColor(0xEA, 0xF8, 0xEF),
            {QStringLiteral("اذهب إلى قسم الحضور من الصفحة الرئيسية."),
                QStringLiteral("يمكن للمدير مراجعة سجل الحضور لكل موظف حسب التاريخ."),
                QStringLiteral("للموظف: راجع سجلك من “سجل الحضور والانصراف”.")},
            A::all},
        {QStringLiteral("الموظفين"), QStringLiteral("إضافة موظف وتعديل بياناته وإدارة ملفه"), QStringLiteral("badge"),
            AppColors::violet(), AppColors::violetBackground(),
            {QStringLiteral("من تبويب الموظفين اختر “إضافة موظف”."), QStringLiteral("املأ البيانات الأساسية ثم احفظ."),
                QStringLiteral("يمكنك تعديل بيانات الموظف من ملفه الشخصي داخل التطبيق.")},
            A::admin},
        {QStringLiteral("مدراء الفروع"), QStringLiteral("إضافة مدير فرع وتعديل بياناته ومراجعة حركات المدراء"),
            QStringLiteral("admin_panel"), QColor(0x0E, 0xA5, 0xE9), QColor(0xE0, 0xF2, 0xFE),
            {QStringLiteral("اذهب إلى “المزيد → ادارة مدراء الفروع”."),
                QStringLiteral(
                    "اضغط “إضافة” ثم اختر الفرع وحدد بيانات المدير (الاسم/الهاتف/البريد/كلمة المرور إن لزم)."),
                QStringLiteral("بعد الحفظ يمكن للمدير تسجيل الدخول وإدارة الفرع حسب الصلاحيات."),
                QStringLiteral("لتعديل بيانات مدير فرع: افتح ملفه ثم عدّل المعلومات واحفظ."),
                QStringLiteral("لتعطيل/تفعيل مدير فرع (إن كانت متاحة): غيّر حالة الحساب من ملفه."),
                QStringLiteral("لمتابعة تغييرات المدراء وسجل الحركات: استخدم “سجل حركات المدراء” من قسم السجلات.")},
            A::admin},
        {QStringLiteral("المهام"), QStringLiteral("إنشاء مهمة وتعيينها ومتابعة الإنجاز"), QStringLiteral("task_alt"),
            AppColors::orange(), QColor(0xFF, 0xF3, 0xE0),
            {QStringLiteral("اذهب إلى قسم المهام ثم اختر “إضافة مهمة”."),
                QStringLiteral("حدد الموظف/الموظفين المستهدفين وموعد الاستحقاق."),
                QStringLiteral("تابع سجل المهام لمعرفة المكتمل والمتأخر.")},
            A::admin},
        {QStringLiteral("المهام (للموظف)"), QStringLiteral("استلام المهام وتنفيذها وتحديث حالتها"),
            QStringLiteral("checklist"), QColor(0x0E, 0xA5, 0xE9), QColor(0xE0, 0xF2, 0xFE),
            {QStringLiteral("اذهب إلى صفحة “المهام” من القائمة الرئيسية."),
                QStringLiteral("ستجد المهام المطلوبة منك مرتّبة حسب الأحدث أو حسب تاريخ الاستحقاق."),
                QStringLiteral("اضغط على المهمة لفتح التفاصيل: الوصف، المرفقات (إن وجدت)، ووقت الاستحقاق."),
                QStringLiteral("ابدأ التنفيذ ثم حدّث حالة المهمة حسب الخيارات المتاحة (مثل: قيد التنفيذ / مكتملة)."),
                QStringLiteral("إذا كانت المهمة تتطلب تأكيداً من الإدارة، ستظهر حالتها بانتظار المراجعة حتى اعتمادها."),
                QStringLiteral("استخدم سجل المهام لمراجعة مهامك السابقة ومعرفة ما تم إنجازه.")},
            A::employee},
    };
    return topics;
}

QList<UsageGuideTopic> UsageGuideTopic::filteredFor(const std::optional<QString> &role)
{
    const bool employee = role.value_or(QString()).trimmed() == QStringLiteral("employee");
    QList<UsageGuideTopic> shown;
    for (const UsageGuideTopic &topic : all()) {
        if (topic.audience == UsageGuideAudience::all || (topic.audience == UsageGuideAudience::employee) == employee)
            shown.append(topic);
    }
    return shown;
}

} // namespace corvantile
