#include "view/auth/organization_signup_page.h"

#include "controller/auth/register_controller.h"
#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "utils/app_colors.h"
#include "view/auth/signup_page_kit.h"
#include "view/payroll/finance_entry_section.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/corvantile_app_bar.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using platform::pxHeight;

namespace {

// The availability of the e-mail now in the field: spinner while asked, then green or red, else nothing.
void availabilityLine(RegisterController &c, QWidget *content)
{
    const AppLocalizations &l10n = viewL10n();
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, pxHeight(6), 0, 0);
    row->setSpacing(px(6));
    if (c.checkingEmail.get()) {
        auto *ring = new platform::ProgressRing(content);
        ring->setObjectName(QStringLiteral("emailCheckSpinner"));
        ring->setColor(AppColors::primary());
        ring->setStrokeWidth(2);
        ring->setFixedSize(px(14), px(14));
        row->addWidget(ring, 0, Qt::AlignVCenter);
    }
    const std::optional<bool> available = c.emailAvailable.get();
    QString text;
    QColor colour = AppColors::mutedText();
    if (available == true) {
        text = l10n.pick(QStringLiteral("البريد متاح"), QStringLiteral("بەردەستە"));
        colour = AppColors::success();
    } else if (available == false) {
        text = l10n.pick(QStringLiteral("غير متاح (مسجّل مسبقاً)"), QStringLiteral("بەردەست نییە (پێشتر تۆمارکراوە)"));
        colour = AppColors::errorText();
    }
    auto *line = signup::text(text, 12, colour, QFont::Bold, content);
    line->setObjectName(QStringLiteral("emailAvailabilityText"));
    row->addWidget(line, 1);
}

QWidget *passwordField(platform::Observable<QString> &value, platform::Observable<bool> &hidden,
    std::function<void()> toggle, const QString &hint, const QString &name, QWidget *parent)
{
    AuthInputField::Options options;
    options.obscure = hidden.peek();
    options.prefix = signup::icon(QStringLiteral("lock"), AuthInputField::hintGrey(), px(20), parent);
    auto *eye = new QToolButton(parent);
    eye->setObjectName(name + QStringLiteral("Eye"));
    eye->setCursor(Qt::PointingHandCursor);
    eye->setAutoRaise(true);
    eye->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    eye->setIconSize(QSize(px(20), px(20)));
    options.suffix = eye;
    auto *field = new AuthInputField(value, hint, options, parent);
    field->lineEdit()->setObjectName(name);
    // Showing or hiding the characters keeps the field and its focus: no rebuild.
    const auto show = [field, eye, &hidden] {
        const bool masked = hidden.peek();
        field->lineEdit()->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
        eye->setIcon(QIcon(assetIcon(masked ? QStringLiteral("eye_off") : QStringLiteral("eye"),
            AuthInputField::hintGrey(), px(20), eye->devicePixelRatioF())));
        eye->setProperty("showsHidden", masked);
    };
    show();
    QObject::connect(&hidden, &platform::ObservableBase::changed, field, show);
    QObject::connect(eye, &QToolButton::clicked, field, std::move(toggle));
    return field;
}

} // namespace

OrganizationSignupPage::OrganizationSignupPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(QStringLiteral("organizationSignupPage"));
}

OrganizationSignupPage::~OrganizationSignupPage() = default;

void OrganizationSignupPage::build(QWidget *content)
{
    auto *controller = platform::ControllerRegistry::instance().find<RegisterController>();
    if (!controller) {
        signup::leaveForLogin(content);
        return;
    }
    RegisterController &c = *controller;
    const AppLocalizations &l10n = viewL10n();
    CorvantileAppBar::Options barOptions;
    barOptions.leading = CorvantileAppBar::leadingBack();
    auto *bar = new CorvantileAppBar(
        l10n.pick(QStringLiteral("انشاء حساب"), QStringLiteral("دروستکردنی هەژمار")), barOptions, content);
    auto *next = signup::primaryButton(c.step1PrimaryButtonLabel(), 52, false, content);
    next->setObjectName(QStringLiteral("signupContinueButton"));
    connect(next, &QPushButton::clicked, &c, [&c] { platform::detach(&c, c.submitStep1VerifyEmail()); });
    QVBoxLayout *column = signup::scaffold(content, bar, next);
    QWidget *parent = column->parentWidget();

    auto *heading
        = signup::text(l10n.pick(QStringLiteral("انشاء حساب مؤسسة"), QStringLiteral("دروستکردنی هەژماری دامەزراوە")),
            24, AppColors::primary(), QFont::Bold, parent);
    heading->setObjectName(QStringLiteral("signupHeading"));
    column->addWidget(heading);
    column->addSpacing(pxHeight(6));
    auto *line = signup::text(
        QStringLiteral("يرجى ادخال المعلومات بدقة لانشاء الحساب"), 14, AppColors::bodyText(), QFont::Normal, parent);
    line->setObjectName(QStringLiteral("signupSubtitle"));
    column->addWidget(line);
    column->addSpacing(pxHeight(22));

    column->addWidget(signup::fieldLabel(
        l10n.pick(QStringLiteral("البريد الالكتروني الرسمي"), QStringLiteral("ئیمەیڵی فەرمی")), parent));
    column->addSpacing(pxHeight(8));
    column->addWidget(signup::inputField(c.officialEmailController(),
        l10n.pick(
            QStringLiteral("ادخل البريد الالكتروني الخاص بالمؤسسة"), QStringLiteral("ئیمەیڵی دامەزراوە داخل بکە")),
        QStringLiteral("mail"), QStringLiteral("officialEmailEdit"), parent, Qt::ImhEmailCharactersOnly));
    auto *availability = new FinanceEntrySection([&c](QWidget *section) { availabilityLine(c, section); }, parent);
    availability->setObjectName(QStringLiteral("emailAvailabilityLine"));
    column->addWidget(availability);
    column->addSpacing(pxHeight(14));

    column->addWidget(
        signup::fieldLabel(l10n.pick(QStringLiteral("كلمة المرور"), QStringLiteral("وشەی نهێنی")), parent));
    column->addSpacing(pxHeight(8));
    column->addWidget(passwordField(
        c.passwordController(), c.obscurePassword, [&c] { c.toggleObscurePassword(); },
        l10n.pick(QStringLiteral("اضف كلمة مرور"), QStringLiteral("وشەی نهێنی دابنێ")), QStringLiteral("passwordEdit"),
        parent));
    column->addSpacing(pxHeight(16));

    column->addWidget(signup::fieldLabel(
        l10n.pick(QStringLiteral("تأكيد كلمة المرور"), QStringLiteral("پشتڕاستکردنەوەی وشەی نهێنی")), parent));
    column->addSpacing(pxHeight(8));
    column->addWidget(passwordField(
        c.confirmPasswordController(), c.obscureConfirm, [&c] { c.toggleObscureConfirm(); },
        l10n.pick(QStringLiteral("اعد كتابة كلمة المرور"), QStringLiteral("دووبارە وشەی نهێنی بنووسە")),
        QStringLiteral("confirmPasswordEdit"), parent));
    column->addStretch(1);
}

} // namespace corvantile
