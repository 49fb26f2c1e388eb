#include "view/auth/signup_manager_info_page.h"

#include "controller/auth/register_controller.h"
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
    //: A button of the signup manager info page.
    auto *next = signup::primaryButton(tr("التالي"), 52, false, content);
    next->setObjectName(u"signupNextButton"_s);
    connect(next, &QPushButton::clicked, &c, [&c] { c.goToCompanyInfo(); });
    QVBoxLayout *column = signup::scaffold(content, signup::stepBar(1, content), next);
    //: A text of the signup manager info page.
    signup::intro(column, tr("المعلومات الشخصية"),
        tr("نطلب هذه المعلومات لتخصيص تجربتك كمدير للنظام ولتظهر في التقارير الرسمية للمؤسسة"));

    struct Field
    {
        QString label;
        platform::Observable<QString> *value;
        QString hint;
        QString icon;
        QString name;
        Qt::InputMethodHints keyboard;
    };
    //: A text of the signup manager info page.
    const Field fields[] = {
        {tr("الاسم الكامل"), &c.managerFullNameController(), tr("ادخل اسمك الكامل"), u"person"_s,
            u"managerFullNameEdit"_s, Qt::ImhNone},
        {//: Stays Arabic in the Kurdish interface too.
         //: A text of the signup manager info page.
            tr("رقم الهاتف"), &c.managerPhoneController(), tr("ادخل رقم هاتفك الشخصي"), u"phone"_s,
            u"managerPhoneEdit"_s, Qt::ImhDialableCharactersOnly},
        {//: Stays Arabic in the Kurdish interface too.
         //: A text of the signup manager info page.
            tr("المسمى الوظيفي"), &c.managerJobTitleController(), tr("ما دورك داخل الشركة؟"), u"briefcase"_s,
            u"managerJobTitleEdit"_s, Qt::ImhNone},
    };
    for (const Field &field : fields) {
        signup::labelledInput(column, field.label, *field.value, field.hint, field.icon, field.name, field.keyboard);
        column->addSpacing(pxHeight(16));
    }
    column->addStretch(1);
}

} // namespace corvantile

#include "moc_signup_manager_info_page.cpp"
