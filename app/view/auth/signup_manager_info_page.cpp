#include "view/auth/signup_manager_info_page.h"

#include "controller/auth/register_controller.h"
#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "view/auth/signup_page_kit.h"

#include "platform/design_size.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::pxHeight;

SignupManagerInfoPage::SignupManagerInfoPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"signupManagerInfoPage"_s);
}

SignupManagerInfoPage::~SignupManagerInfoPage() = default;

void SignupManagerInfoPage::build(QWidget *content)
{
    RegisterController *controller = signup::runningWizard(content);
    if (!controller)
        return;
    RegisterController &c = *controller;
    const AppLocalizations &l10n = viewL10n();
    auto *next = signup::primaryButton(l10n.pick(u"التالي"_s, u"دواتر"_s), 52, false, content);
    next->setObjectName(u"signupNextButton"_s);
    connect(next, &QPushButton::clicked, &c, [&c] { c.goToCompanyInfo(); });
    QVBoxLayout *column = signup::scaffold(content, signup::stepBar(1, content), next);
    signup::intro(column, l10n.pick(u"المعلومات الشخصية"_s, u"زانیاری کەسی"_s),
        l10n.pick(u"نطلب هذه المعلومات لتخصيص تجربتك كمدير للنظام ولتظهر في التقارير الرسمية للمؤسسة"_s,
            u"ئەم زانیارییانە داوادەکەین بۆ تایبەتمەندکردنی ئەزموونت وەک بەڕێوەبەر و بۆ پیشاندانیان لە ڕاپۆرتە "
            u"فەرمییەکانی دامەزراوە"_s));

    struct Field
    {
        QString label;
        platform::Observable<QString> *value;
        QString hint;
        QString icon;
        QString name;
        Qt::InputMethodHints keyboard;
    };
    // The phone and job title labels stay Arabic in both languages.
    const Field fields[] = {
        {l10n.pick(u"الاسم الكامل"_s, u"ناوی تەواو"_s), &c.managerFullNameController(),
            l10n.pick(u"ادخل اسمك الكامل"_s, u"ناوی تەواوت داخل بکە"_s), u"person"_s, u"managerFullNameEdit"_s,
            Qt::ImhNone},
        {u"رقم الهاتف"_s, &c.managerPhoneController(),
            l10n.pick(u"ادخل رقم هاتفك الشخصي"_s, u"ژمارەی مۆبایلی تایبەتی داخل بکە"_s), u"phone"_s,
            u"managerPhoneEdit"_s, Qt::ImhDialableCharactersOnly},
        {u"المسمى الوظيفي"_s, &c.managerJobTitleController(),
            l10n.pick(u"ما دورك داخل الشركة؟"_s, u"ڕۆڵت لە ناو کۆمپانیا چییە؟"_s), u"briefcase"_s,
            u"managerJobTitleEdit"_s, Qt::ImhNone},
    };
    for (const Field &field : fields) {
        signup::labelledInput(column, field.label, *field.value, field.hint, field.icon, field.name, field.keyboard);
        column->addSpacing(pxHeight(16));
    }
    column->addStretch(1);
}

} // namespace corvantile
