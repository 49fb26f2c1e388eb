/*
 * Lays out the first sign-up step over the RegisterController of the running wizard, which holds
 * the texts, the two masking flags and the result of the e-mail check. The fields write to the
 * controller's observables, and the button in the frame starts the check there. What changes while
 * the user types is kept out of build(): the availability line sits in its own LiveSection, and
 * the eye buttons alter their field in place. That way the text cursor and the focus survive.
 */
#include "view/auth/organization_signup_page.h"

#include "controller/auth/register_controller.h"
#include "utils/app_colors.h"
#include "view/auth/signup_page_kit.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/corvantile_app_bar.h"
#include "widget/live_section.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;
using platform::pxHeight;

namespace {

// The availability of the e-mail now in the field: spinner while asked, then green or red, else nothing.
void availabilityLine(RegisterController &c, QWidget *content)
{
    // Runs again inside its LiveSection when the check starts or ends, and fills the section from
    // scratch each time. The spinner and the text depend on two separate observables, so neither
    // branch assumes anything about the other.
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, pxHeight(6), 0, 0);
    row->setSpacing(px(6));
    if (c.checkingEmail.get()) {
        auto *ring = new platform::ProgressRing(content);
        ring->setObjectName(u"emailCheckSpinner"_s);
        ring->setColor(AppColors::primary());
        ring->setStrokeWidth(2);
        ring->setFixedSize(px(14), px(14));
        row->addWidget(ring, 0, Qt::AlignVCenter);
    }
    // Three states: no answer yet, free, or taken. An empty optional is equal to neither true nor
    // false, so without an answer both branches are skipped and the text stays empty.
    const std::optional<bool> available = c.emailAvailable.get();
    QString text;
    QColor colour = AppColors::mutedText();
    if (available == true) {
        //: A label of the organization signup page.
        text = OrganizationSignupPage::tr("البريد متاح");
        colour = AppColors::success();
    } else if (available == false) {
        text = OrganizationSignupPage::tr("غير متاح (مسجّل مسبقاً)");
        colour = AppColors::errorText();
    }
    auto *line = signup::text(text, 12, colour, QFont::Bold, content);
    line->setObjectName(u"emailAvailabilityText"_s);
    row->addWidget(line, 1);
}

// Builds a password field with an eye button. A click runs toggle, which is expected to flip the
// hidden flag; the flag's changed signal then runs show, which updates the field and the icon. The
// click handler never touches the field itself, so the flag and the display cannot drift apart,
// even if the flag is changed elsewhere.
QWidget *passwordField(platform::Observable<QString> &value, platform::Observable<bool> &hidden,
    std::function<void()> toggle, const QString &hint, const QString &name, QWidget *parent)
{
    AuthInputField::Options options;
    // Read with peek(), not get(), so that the page does not depend on the flag and is not rebuilt
    // when it flips.
    options.obscure = hidden.peek();
    options.prefix = signup::icon(u"lock"_s, AuthInputField::hintGrey(), px(20), parent);
    auto *eye = new QToolButton(parent);
    eye->setObjectName(name + u"Eye"_s);
    // A free function has no tr() of its own; the page class lends its translation context.
    const QString eyeName = OrganizationSignupPage::tr("إظهار كلمة المرور");
    eye->setAccessibleName(eyeName);
    eye->setToolTip(eyeName);
    eye->setCursor(Qt::PointingHandCursor);
    eye->setAutoRaise(true);
    eye->setIconSize(QSize(px(20), px(20)));
    options.suffix = eye;
    auto *field = new AuthInputField(value, hint, options, parent);
    field->lineEdit()->setObjectName(name);
    // Showing or hiding the characters keeps the field and its focus: no rebuild.
    const auto show = [field, eye, &hidden] {
        // Masked gives dots and the crossed-out eye, unmasked gives plain text and the open eye.
        // The icon is drawn again for the pixel ratio the button has at that moment.
        const bool masked = hidden.peek();
        field->lineEdit()->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
        eye->setIcon(QIcon(
            assetIcon(masked ? u"eye_off"_s : u"eye"_s, AuthInputField::hintGrey(), px(20), eye->devicePixelRatioF())));
        eye->setProperty("showsHidden", masked);
    };
    // Needed once by hand, since the signal comes only with a later change and the button has no
    // icon until then.
    show();
    // The field is the context object, so the connection ends with the field although the flag
    // lives on in the controller.
    QObject::connect(&hidden, &platform::ObservableBase::changed, field, show);
    QObject::connect(eye, &QToolButton::clicked, field, std::move(toggle));
    return field;
}

} // namespace

OrganizationSignupPage::OrganizationSignupPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"organizationSignupPage"_s);
}

OrganizationSignupPage::~OrganizationSignupPage() = default;

void OrganizationSignupPage::build(QWidget *content)
{
    // Without a running wizard there is no controller to bind to, so build() stops before it makes
    // any widget.
    RegisterController *controller = signup::runningWizard(content);
    if (!controller)
        return;
    RegisterController &c = *controller;
    CorvantileAppBar::Options barOptions;
    barOptions.leading = CorvantileAppBar::leadingBack();
    //: A text of the organization signup page.
    auto *bar = new CorvantileAppBar(tr("انشاء حساب"), barOptions, content);
    // The bar and the button are made before the scaffold because it takes both as arguments and
    // places them around the column.
    auto *next = signup::primaryButton(c.step1PrimaryButtonLabel(), 52, false, content);
    next->setObjectName(u"signupContinueButton"_s);
    // The controller is the context object, so the captured reference is not used once it has been
    // destroyed. The check goes on after the handler returns; detach() takes it over with the
    // controller as its owner.
    connect(next, &QPushButton::clicked, &c, [&c] { platform::detach(&c, c.submitStep1VerifyEmail()); });
    // The column must already belong to a widget when it comes back, as its parentWidget() is the
    // parent of the fields below.
    QVBoxLayout *column = signup::scaffold(content, bar, next);
    QWidget *parent = column->parentWidget();

    signup::intro(column, tr("انشاء حساب مؤسسة"),
        //: Stays Arabic in the Kurdish interface too.
        tr("يرجى ادخال المعلومات بدقة لانشاء الحساب"), 24);

    signup::labelledInput(column, tr("البريد الالكتروني الرسمي"), c.officialEmailController(),
        tr("ادخل البريد الالكتروني الخاص بالمؤسسة"), u"mail"_s, u"officialEmailEdit"_s, Qt::ImhEmailCharactersOnly);
    // Kept apart from the e-mail field above it, so a new result redraws this line and leaves the
    // field being typed in alone.
    auto *availability = new LiveSection([&c](QWidget *section) { availabilityLine(c, section); }, parent);
    availability->setObjectName(u"emailAvailabilityLine"_s);
    column->addWidget(availability);
    column->addSpacing(pxHeight(14));
    //: A label of the organization signup page.
    signup::labelledField(column, signup::fieldLabel(tr("كلمة المرور"), parent),
        passwordField(
            c.passwordController(), c.obscurePassword, [&c] { c.toggleObscurePassword(); }, tr("اضف كلمة مرور"),
            u"passwordEdit"_s, parent));
    // The confirmation has its own text and its own masking flag, so showing one password leaves
    // the other hidden.
    column->addSpacing(pxHeight(16));
    signup::labelledField(column, signup::fieldLabel(tr("تأكيد كلمة المرور"), parent),
        passwordField(
            c.confirmPasswordController(), c.obscureConfirm, [&c] { c.toggleObscureConfirm(); },
            tr("اعد كتابة كلمة المرور"), u"confirmPasswordEdit"_s, parent));
    column->addStretch(1);
}

} // namespace corvantile

#include "moc_organization_signup_page.cpp"
