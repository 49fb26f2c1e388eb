#include "view/auth/signup_manager_info_page.h"

#include "controller/auth/register_controller.h"
#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "utils/app_colors.h"
#include "view/auth/signup_page_kit.h"
#include "widget/signup_setup_app_bar.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/navigator.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::pxHeight;

SignupManagerInfoPage::SignupManagerInfoPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(QStringLiteral("signupManagerInfoPage"));
}

SignupManagerInfoPage::~SignupManagerInfoPage() = default;

void SignupManagerInfoPage::build(QWidget *content)
{
    auto *controller = platform::ControllerRegistry::instance().find<RegisterController>();
    if (!controller) {
        signup::leaveForLogin(content);
        return;
    }
    RegisterController &c = *controller;
    const AppLocalizations &l10n = viewL10n();
    auto *bar = new SignupSetupAppBar(
        1,
        [] {
            if (auto *navigator = platform::Navigator::current())
                navigator->pop();
        },
        Qt::white, content);
    auto *next
        = signup::primaryButton(l10n.pick(QStringLiteral("التالي"), QStringLiteral("دواتر")), 52, false, content);
    next->setObjectName(QStringLiteral("signupNextButton"));
    connect(next, &QPushButton::clicked, &c, [&c] { c.goToCompanyInfo(); });
    QVBoxLayout *column = signup::scaffold(content, bar, next);
    QWidget *parent = column->parentWidget();

    auto *heading = signup::text(l10n.pick(QStringLiteral("المعلومات الشخصية"), QStringLiteral("زانیاری کەسی")), 22,
        AppColors::primary(), QFont::Bold, parent);
    heading->setObjectName(QStringLiteral("signupHeading"));
    column->addWidget(heading);
    column->addSpacing(pxHeight(6));
    column->addWidget(signup::text(l10n.pick(QStringLiteral("نطلب هذه المعلومات لتخصيص تجربتك كمدير للنظام ولتظهر في "
                                                            "التقارير الرسمية للمؤسسة"),
                                       QStringLiteral("ئەم زانیارییانە داوادەکەین بۆ تایبەتمەندکردنی ئەزموونت وەک "
                                                      "بەڕێوەبەر و بۆ پیشاندانیان لە ڕاپۆرتە فەرمییەکانی دامەزراوە")),
        14, AppColors::bodyText(), QFont::Normal, parent));
    column->addSpacing(pxHeight(22));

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
        {l10n.pick(QStringLiteral("الاسم الكامل"), QStringLiteral("ناوی تەواو")), &c.managerFullNameController(),
            l10n.pick(QStringLiteral("ادخل اسمك الكامل"), QStringLiteral("ناوی تەواوت داخل بکە")),
            QStringLiteral("person"), QStringLiteral("managerFullNameEdit"), Qt::ImhNone},
        {QStringLiteral("رقم الهاتف"), &c.managerPhoneController(),
            l10n.pick(QStringLiteral("ادخل رقم هاتفك الشخصي"), QStringLiteral("ژمارەی مۆبایلی تایبەتی داخل بکە")),
            QStringLiteral("phone"), QStringLiteral("managerPhoneEdit"), Qt::ImhDialableCharactersOnly},
        {QStringLiteral("المسمى الوظيفي"), &c.managerJobTitleController(),
            l10n.pick(QStringLiteral("ما دورك داخل الشركة؟"), QStringLiteral("ڕۆڵت لە ناو کۆمپانیا چییە؟")),
            QStringLiteral("briefcase"), QStringLiteral("managerJobTitleEdit"), Qt::ImhNone},
    };
    for (const Field &field : fields) {
        auto *label = signup::fieldLabel(field.label, parent);
        label->setObjectName(field.name + QStringLiteral("Label"));
        column->addWidget(label);
        column->addSpacing(pxHeight(8));
        column->addWidget(signup::inputField(*field.value, field.hint, field.icon, field.name, parent, field.keyboard));
        column->addSpacing(pxHeight(16));
    }
    column->addStretch(1);
}

} // namespace corvantile
