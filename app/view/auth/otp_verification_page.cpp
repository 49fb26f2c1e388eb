/*
 * Lays out the code step of the sign-up over the running wizard's RegisterController, which holds
 * the typed code and the seconds left before another code may be requested. The verify button and
 * the resend link both start work in the controller and return at once. The countdown is drawn in
 * a LiveSection of its own, so its ticks do not rebuild the page and the code field keeps its text
 * and focus.
 */
#include "view/auth/otp_verification_page.h"

#include "controller/auth/register_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/auth/signup_page_kit.h"
#include "widget/corvantile_app_bar.h"
#include "widget/live_section.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::pxFont;
using platform::pxHeight;

namespace {

// The link once the countdown is over, else the line with the time left.
void resendArea(RegisterController &c, QWidget *content)
{
    // Runs again as the countdown changes, and shows either the link or the waiting line, never
    // both.
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    // Zero and anything below count as over: with 1 second left the waiting line still stands, at
    // 0 the link takes its place.
    if (c.resendSecondsLeft.get() < 1) {
        const QString label = OtpVerificationPage::tr("اعادة ارسال الرمز");
        auto *link = new QPushButton(label, content);
        link->setObjectName(u"resendCodeLink"_s);
        link->setCursor(Qt::PointingHandCursor);
        link->setFlat(true);
        QFont font = appFontFor(label, pxFont(14), QFont::DemiBold);
        font.setUnderline(true);
        link->setFont(font);
        kit::makeTextButton(link, AppColors::primary());
        // The controller is the context object rather than the link, and detach() gets it as the
        // owner of the request. The request therefore does not depend on the link, which may be
        // replaced while it is under way.
        QObject::connect(link, &QPushButton::clicked, &c, [&c] { platform::detach(&c, c.resendOtp()); });
        // AlignAbsolute keeps the link on the physical right; without it Qt would mirror
        // AlignRight to the left in a right-to-left layout.
        row->addWidget(link, 0, Qt::AlignRight | Qt::AlignAbsolute);
        row->addStretch(1);
        return;
    }
    auto *wait = signup::text(
        OtpVerificationPage::tr("يمكنك اعادة ارسال الرمز بعد "), 14, AppColors::bodyText(), QFont::Normal, content);
    // Maximum stops both labels from growing past their text, so the time follows the sentence
    // directly and the stretch at the end takes the rest. The gap between them is the space at the
    // end of the sentence.
    wait->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(wait);
    auto *time = signup::text(c.resendCountdownFormatted(), 14, AppColors::primary(), QFont::Bold, content);
    time->setObjectName(u"resendCountdown"_s);
    time->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(time);
    row->addStretch(1);
}

} // namespace

OtpVerificationPage::OtpVerificationPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"otpVerificationPage"_s);
}

OtpVerificationPage::~OtpVerificationPage() = default;

void OtpVerificationPage::build(QWidget *content)
{
    // No wizard, no controller: the page leaves its content empty instead of binding to nothing.
    RegisterController *controller = signup::runningWizard(content);
    if (!controller)
        return;
    RegisterController &c = *controller;
    CorvantileAppBar::Options barOptions;
    barOptions.leading = CorvantileAppBar::leadingBack();
    auto *bar = new CorvantileAppBar(tr("التحقق من البريد"), barOptions, content);
    // Made ahead of the scaffold, which takes the finished button and bar and returns the column
    // between them.
    auto *verify = signup::primaryButton(tr("التحقق من الرمز"), 52, false, content);
    verify->setObjectName(u"verifyCodeButton"_s);
    connect(verify, &QPushButton::clicked, &c, [&c] { platform::detach(&c, c.verifyOtpAndContinue()); });
    QVBoxLayout *column = signup::scaffold(content, bar, verify);
    QWidget *parent = column->parentWidget();

    column->addWidget(signup::text(tr("ادخل رمز التحقق OTP"), 22, AppColors::primary(), QFont::Bold, parent));
    column->addSpacing(pxHeight(8));
    column->addWidget(signup::text(
        tr("تم ارسال رمز التحقق الى البريد الالكتروني"), 14, AppColors::bodyText(), QFont::Normal, parent));
    column->addSpacing(pxHeight(4));
    auto *email = signup::text(c.displayEmail(), 15, AppColors::appBarTitle(), QFont::DemiBold, parent);
    email->setObjectName(u"otpEmail"_s);
    column->addWidget(email);
    column->addSpacing(pxHeight(20));
    // The digits hint asks an on-screen keyboard for numbers; it does not check the text, and a
    // hardware keyboard can still enter other characters.
    column->addWidget(signup::inputField(
        c.otpController(), tr("ادخل رمز التحقق"), u"lock"_s, u"otpEdit"_s, parent, Qt::ImhDigitsOnly, 8));
    column->addSpacing(pxHeight(14));
    // Placed after the code field and redrawn by itself, so a tick does not disturb someone who is
    // typing the code.
    auto *resend = new LiveSection([&c](QWidget *section) { resendArea(c, section); }, parent);
    resend->setObjectName(u"resendArea"_s);
    column->addWidget(resend);
    column->addStretch(1);
}

} // namespace corvantile

#include "moc_otp_verification_page.cpp"
