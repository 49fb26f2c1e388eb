#include "view/auth/otp_verification_page.h"

#include "controller/auth/register_controller.h"
#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/auth/signup_page_kit.h"
#include "widget/live_section.h"
#include "widget/corvantile_app_bar.h"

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
    const AppLocalizations &l10n = viewL10n();
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    if (c.resendSecondsLeft.get() < 1) {
        const QString label = l10n.pick(u"اعادة ارسال الرمز"_s, u"دووبارە ناردنەوەی کۆد"_s);
        auto *link = new QPushButton(label, content);
        link->setObjectName(u"resendCodeLink"_s);
        link->setCursor(Qt::PointingHandCursor);
        link->setFlat(true);
        QFont font = appFontFor(label, pxFont(14), QFont::DemiBold);
        font.setUnderline(true);
        link->setFont(font);
        link->setStyleSheet(
            u"QPushButton { border: none; background: transparent; color: %1; }"_s.arg(AppColors::primary().name()));
        QObject::connect(link, &QPushButton::clicked, &c, [&c] { platform::detach(&c, c.resendOtp()); });
        row->addWidget(link, 0, Qt::AlignRight | Qt::AlignAbsolute);
        row->addStretch(1);
        return;
    }
    auto *wait = signup::text(l10n.pick(u"يمكنك اعادة ارسال الرمز بعد "_s, u"دەتوانیت کۆدەکە دووبارە بنێریت پاش "_s),
        14, AppColors::bodyText(), QFont::Normal, content);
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
    RegisterController *controller = signup::runningWizard(content);
    if (!controller)
        return;
    RegisterController &c = *controller;
    const AppLocalizations &l10n = viewL10n();
    CorvantileAppBar::Options barOptions;
    barOptions.leading = CorvantileAppBar::leadingBack();
    auto *bar
        = new CorvantileAppBar(l10n.pick(u"التحقق من البريد"_s, u"پشتڕاستکردنەوەی ئیمەیڵ"_s), barOptions, content);
    auto *verify = signup::primaryButton(l10n.pick(u"التحقق من الرمز"_s, u"پشتڕاستکردنەوەی کۆد"_s), 52, false, content);
    verify->setObjectName(u"verifyCodeButton"_s);
    connect(verify, &QPushButton::clicked, &c, [&c] { platform::detach(&c, c.verifyOtpAndContinue()); });
    QVBoxLayout *column = signup::scaffold(content, bar, verify);
    QWidget *parent = column->parentWidget();

    column->addWidget(signup::text(l10n.pick(u"ادخل رمز التحقق OTP"_s, u"کۆدی پشتڕاستکردنەوە داخل بکە (OTP)"_s), 22,
        AppColors::primary(), QFont::Bold, parent));
    column->addSpacing(pxHeight(8));
    column->addWidget(signup::text(
        l10n.pick(u"تم ارسال رمز التحقق الى البريد الالكتروني"_s, u"کۆدی پشتڕاستکردنەوە نێردرا بۆ ئیمەیڵ"_s), 14,
        AppColors::bodyText(), QFont::Normal, parent));
    column->addSpacing(pxHeight(4));
    auto *email = signup::text(c.displayEmail(), 15, AppColors::appBarTitle(), QFont::DemiBold, parent);
    email->setObjectName(u"otpEmail"_s);
    column->addWidget(email);
    column->addSpacing(pxHeight(20));
    column->addWidget(
        signup::inputField(c.otpController(), l10n.pick(u"ادخل رمز التحقق"_s, u"کۆدی پشتڕاستکردنەوە داخل بکە"_s),
            u"lock"_s, u"otpEdit"_s, parent, Qt::ImhDigitsOnly, 8));
    column->addSpacing(pxHeight(14));
    auto *resend = new LiveSection([&c](QWidget *section) { resendArea(c, section); }, parent);
    resend->setObjectName(u"resendArea"_s);
    column->addWidget(resend);
    column->addStretch(1);
}

} // namespace corvantile
