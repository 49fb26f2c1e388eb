/*
 * Builds the sign-in page from the state of the registered LoginController and sends the user's
 * actions back to it. build() lays out one scrolling column and picks the fields, links and notes
 * by account type, loading state and whether the session ended. The page keeps the account type it
 * last showed, so that a later build can animate the chips from the old choice to the new one.
 * Password visibility takes another path: the existing field follows the controller's change
 * signal and is updated in place, which keeps its focus.
 */
#include "view/auth/login_page.h"

#include "controller/auth/login_controller.h"
#include "controller/settings/locale_controller.h"
#include "core/language_display_labels.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/settings/language_picker_sheet.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/corvantile_info_banner.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"
#include "platform/view_environment.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;
using platform::pxFont;
using platform::pxHeight;
using platform::pxRadius;

namespace {

QLabel *iconLabel(const QString &name, const QColor &colour, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // The picture is made for the parent's pixel ratio, so it stays sharp on a high-density
    // screen.
    label->setPixmap(assetIcon(name, colour, size, parent->devicePixelRatioF()));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

MyText *label(
    const QString &text, double size, QColor colour, QFont::Weight weight, QWidget *parent, Qt::Alignment align = {})
{
    MyText::Style style;
    style.color = colour;
    style.fontWeight = weight;
    // An empty alignment leaves the default of MyText::Style in force.
    if (align)
        style.textAlign = align;
    return new MyText(text, size, style, parent);
}

// A text button that looks like an underlined link.
QPushButton *linkButton(const QString &text, double size, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    QFont font = appFontFor(text, pxFont(size), QFont::DemiBold);
    font.setUnderline(true);
    button->setFont(font);
    kit::makeTextButton(button, AppColors::primary(), {2, 2});
    return button;
}

} // namespace

LoginPage::LoginPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"loginPage"_s);
}

LoginPage::~LoginPage() = default;

void LoginPage::build(QWidget *content)
{
    // The controller must be registered before the page is built; the page looks it up and does
    // not create one.
    auto *login = platform::ControllerRegistry::instance().find<LoginController>();
    if (!login)
        throw std::logic_error("LoginPage: no LoginController registered");
    const bool organization = login->isOrganizationAccount.get();

    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(content);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kit::seeThrough(scroll);
    outer->addWidget(scroll);

    auto *page = new QWidget();
    page->setObjectName(u"loginScrollBody"_s);
    page->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one widget, so the gradient is not repeated behind the child
    // widgets.
    page->setStyleSheet(u"#loginScrollBody { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                        u"stop:0 "_s
        + AppColors::primaryHaze().name() + u", stop:1 "_s + AppColors::surface().name() + u"); }"_s);
    auto *centre = new QHBoxLayout(page);
    centre->setContentsMargins(px(24), pxHeight(16), px(24), pxHeight(16));
    auto *columnWidget = new QWidget(page);
    // On a wide window the column stops growing and stays centred: at a scale of 1, a page 600
    // wide leaves 552 between the margins, so the 440 column has 56 spare on each side.
    columnWidget->setMaximumWidth(px(440));
    centre->addWidget(columnWidget);
    auto *column = new QVBoxLayout(columnWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // AlignAbsolute keeps the bar at the physical left; plain AlignLeft would be mirrored to the
    // right in a right-to-left layout.
    column->addWidget(_languageBar(columnWidget), 0, Qt::AlignLeft | Qt::AlignAbsolute);
    column->addSpacing(pxHeight(8));

    auto *logo = new AssetPicture(u":/assets/logo.svg"_s, columnWidget);
    logo->setObjectName(u"loginLogo"_s);
    // The height follows from the picture's own ratio of width to height, so the logo is not
    // distorted: 110 wide at a ratio of 2 gives 55.
    logo->setFixedSize(px(110), qRound(px(110) / logo->aspectRatio()));
    column->addWidget(logo, 0, Qt::AlignHCenter);
    column->addSpacing(pxHeight(10));

    auto *welcome = label(tr("اهلا بعودتك، سجل الدخول للمتابعة"), 16, AppColors::appBarTitle(), QFont::DemiBold,
        columnWidget, Qt::AlignHCenter);
    welcome->setObjectName(u"loginWelcome"_s);
    column->addWidget(welcome);
    column->addSpacing(pxHeight(20));
    if (login->sessionEnded.get()) {
        auto *ended = new CorvantileInfoBanner(tr("انتهت جلستك، يرجى تسجيل الدخول من جديد"), u"lock"_s,
            CorvantileInfoBannerVariant::warning, columnWidget);
        ended->setObjectName(u"sessionEndedNotice"_s);
        column->addWidget(ended);
        column->addSpacing(pxHeight(14));
    }

    column->addWidget(_accountTypeToggle(*login, columnWidget));
    column->addSpacing(pxHeight(18));

    //: The label of the login page's first field when an organisation signs in.
    const QString emailText = tr("البريد الالكتروني");
    //: The label of the login page's first field when an employee signs in.
    const QString employeeIdText = tr("معرف الموظف");
    // Both account types type into the same login->identifier; the label, the icon and the
    // keyboard hint are what change with the type.
    auto *identifierLabel
        = label(organization ? emailText : employeeIdText, 14, AppColors::appBarTitle(), QFont::DemiBold, columnWidget);
    identifierLabel->setObjectName(u"identifierLabel"_s);
    column->addWidget(identifierLabel);
    column->addSpacing(pxHeight(8));
    AuthInputField::Options identifierOptions;
    identifierOptions.keyboardType = organization ? Qt::ImhEmailCharactersOnly : Qt::ImhNone;
    identifierOptions.prefix
        = iconLabel(organization ? u"mail"_s : u"person"_s, AuthInputField::hintGrey(), px(20), columnWidget);
    identifierOptions.prefix->setObjectName(organization ? u"identifierMailIcon"_s : u"identifierPersonIcon"_s);
    auto *identifierField = new AuthInputField(login->identifier, login->emailHint(), identifierOptions, columnWidget);
    identifierField->lineEdit()->setObjectName(u"identifierEdit"_s);
    column->addWidget(identifierField);
    column->addSpacing(pxHeight(16));

    //: A label of the login page.
    auto *passwordLabel = label(tr("كلمة المرور"), 14, AppColors::appBarTitle(), QFont::DemiBold, columnWidget);
    passwordLabel->setObjectName(u"passwordLabel"_s);
    column->addWidget(passwordLabel);
    column->addSpacing(pxHeight(8));
    column->addWidget(_passwordField(*login, columnWidget));

    // Only an organisation account gets the reset link; an employee is told in the bottom note to
    // use the details received from the organisation.
    if (organization) {
        column->addSpacing(pxHeight(6));
        auto *forgot = linkButton(tr("نسيت كلمة المرور؟"), 13, columnWidget);
        forgot->setObjectName(u"forgotPasswordLink"_s);
        // A click handler cannot await, so the task is detached. With the controller as the
        // connection's context, the link stops calling it once it is destroyed.
        connect(forgot, &QPushButton::clicked, login, [login] { platform::detach(login, login->onForgotPassword()); });
        column->addWidget(forgot, 0, Qt::AlignLeft | Qt::AlignAbsolute);
    }
    column->addSpacing(pxHeight(22));

    const bool loading = login->isLoading.get();
    //: A label of the login page.
    const QString signInLabel = tr("تسجيل الدخول");
    // While a sign-in runs, the button loses its text, is disabled and carries the progress ring,
    // so it cannot be clicked a second time. The font is still chosen from the real label, because
    // the shown text may be empty.
    auto *signIn = new QPushButton(loading ? QString() : signInLabel, columnWidget);
    signIn->setObjectName(u"signInButton"_s);
    signIn->setCursor(Qt::PointingHandCursor);
    signIn->setFixedHeight(pxHeight(52));
    signIn->setEnabled(!loading);
    signIn->setFont(appFontFor(signInLabel, pxFont(16), QFont::Bold));
    kit::makePrimary(signIn, 14);
    // The ring never gets smaller than 16: where px(22) comes to 14 on a small scale, 16 is used.
    if (loading)
        platform::ProgressRing::centreIn(signIn, Qt::white, qMax(16, px(22)))->setObjectName(u"signInProgress"_s);
    connect(signIn, &QPushButton::clicked, login, [login] { platform::detach(login, login->onLogin()); });
    kit::submitOnEnter(content, signIn);
    column->addWidget(signIn);
    column->addSpacing(pxHeight(18));

    column->addWidget(_bottomNote(*login, columnWidget));
    // The stretch takes the spare height, so on a tall window the content stays at the top instead
    // of spreading out.
    column->addStretch(1);

    // The page is handed over last, once its layout is in place, as QScrollArea requires. The
    // scroll area takes ownership, which is why the page was made without a parent.
    scroll->setWidget(page);
}

QWidget *LoginPage::_languageBar(QWidget *parent)
{
    // The code is read once per build and decides both the menu word and the name of the active
    // language.
    const QString code = LocaleController::find().languageCode();
    auto *bar = new TapTile(parent);
    // Opening the sheet is also a task that nothing here waits for; no owner object is passed with
    // it.
    QObject::connect(bar, &TapTile::tapped, bar, [] { platform::detach(nullptr, showLanguagePickerSheet()); });
    bar->setObjectName(u"loginLanguageBar"_s);
    kit::paintCard(bar, {AppColors::surface(), AuthInputField::fieldBorder(), pxRadius(12), 1});
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(px(10), pxHeight(6), px(10), pxHeight(6));
    row->setSpacing(px(6));
    row->addWidget(iconLabel(u"language"_s, AppColors::primary(), px(18), bar), 0, Qt::AlignVCenter);
    auto *word = label(LanguageDisplayLabels::menuWord(code), 13, AppColors::primary(), QFont::Bold, bar);
    word->setObjectName(u"languageMenuWord"_s);
    row->addWidget(word, 0, Qt::AlignVCenter);
    auto *name = label(
        u"· "_s + LanguageDisplayLabels::activeLanguageName(code), 13, AppColors::appBarTitle(), QFont::Medium, bar);
    name->setObjectName(u"languageActiveName"_s);
    row->addWidget(name, 0, Qt::AlignVCenter);
    row->addWidget(iconLabel(u"chevron_down"_s, AppColors::bodyText(), px(16), bar), 0, Qt::AlignVCenter);
    return bar;
}

QWidget *LoginPage::_accountTypeToggle(LoginController &login, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(u"accountTypeToggle"_s);
    kit::paintCard(box, {AppColors::surface(), QColor(), pxRadius(16), 0});
    auto *shadow = new QGraphicsDropShadowEffect(box);
    shadow->setColor(QColor(0, 0, 0, 18));
    shadow->setOffset(0, 4);
    shadow->setBlurRadius(16);
    // The box takes ownership of the effect, which is rendered for the box together with the chips
    // inside it.
    box->setGraphicsEffect(shadow);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(px(5), px(5), px(5), px(5));
    row->setSpacing(px(6));
    const bool organization = login.isOrganizationAccount.get();
    // On the first build nothing is remembered, so old and new choice are equal and the chips
    // stand still. After a change from employee to organisation, the next build finds false and
    // true: one chip runs from 0 to 1 and the other from 1 to 0. The old value must be read before
    // the new one is stored.
    const bool wasOrganization = _shownOrganization.value_or(organization);
    _shownOrganization = organization;
    const int radius = pxRadius(12);
    const int textSize = pxFont(14);
    const auto chip = [&](const QString &name, const QString &text, bool selected, bool wasSelected,
                          std::function<void()> onTap) {
        auto *button = new QPushButton(text, box);
        button->setObjectName(name);
        button->setCursor(Qt::PointingHandCursor);
        button->setCheckable(true);
        button->setChecked(selected);
        button->setFixedHeight(pxHeight(44));
        // selectedness runs from 0 (transparent, grey medium label) to 1 (filled, white semi-bold label).
        const auto look = [button, text, radius, textSize](double selectedness) {
            button->setProperty("selectedness", selectedness);
            // Unselected is the primary colour at zero alpha rather than Qt::transparent, which is
            // a transparent black, so the fill fades in without a dark tinge.
            QColor clear = AppColors::primary();
            clear.setAlpha(0);
            // A font weight cannot be blended here, so it switches at the halfway point while the
            // colours change gradually.
            button->setFont(appFontFor(text, textSize, selectedness >= 0.5 ? QFont::DemiBold : QFont::Medium));
            // The fill is painted under a text button, so a checked chip keeps its colour.
            kit::paintCard(button, {AppColors::mix(clear, AppColors::primary(), selectedness), QColor(), radius, 0});
            kit::makeTextButton(button, AppColors::mix(AuthInputField::hintGrey(), Qt::white, selectedness));
        };
        // The chip first takes its old look, which is also the animation's start value, so nothing
        // flashes before the first tick. If the choice did not change, this look is final and no
        // animation is made.
        look(wasSelected ? 1.0 : 0.0);
        if (selected != wasSelected) {
            auto *animation = new QVariantAnimation(button);
            animation->setObjectName(u"chipAnimation"_s);
            animation->setDuration(kChipAnimationMs);
            animation->setStartValue(wasSelected ? 1.0 : 0.0);
            animation->setEndValue(selected ? 1.0 : 0.0);
            // The button is both the animation's parent and the connection's context, so a page
            // rebuilt in mid-run takes the animation down with its chip.
            connect(animation, &QVariantAnimation::valueChanged, button,
                [look](const QVariant &value) { look(value.toDouble()); });
            animation->start();
        }
        connect(button, &QPushButton::clicked, box, [button, selected, onTap = std::move(onTap)] {
            // A checkable button flips its own state before clicked arrives. Putting it back
            // leaves the controller as the one that decides which chip is selected, and a tap on
            // the selected chip does not uncheck it. This comes before onTap, so the button is not
            // touched after the account type may have changed.
            button->setChecked(selected);
            onTap();
        });
        row->addWidget(button, 1);
    };
    // First in a right-to-left row: the organisation chip on the right.
    //: A chip of the login page.
    chip(u"organizationChip"_s, tr("حساب مؤسسة"), organization, wasOrganization,
        [&login] { login.selectOrganization(); });
    //: A chip of the login page.
    chip(u"employeeChip"_s, tr("حساب موظف"), !organization, !wasOrganization, [&login] { login.selectEmployee(); });
    return box;
}

QWidget *LoginPage::_passwordField(LoginController &login, QWidget *parent)
{
    AuthInputField::Options options;
    // peek() is used here and in the update below, and the change signal does the rest; the
    // account type, by contrast, is read with get().
    options.obscure = login.obscurePassword.peek();
    options.prefix = iconLabel(u"lock"_s, AuthInputField::hintGrey(), px(20), parent);
    options.prefix->setObjectName(u"passwordLockIcon"_s);
    auto *toggle = new QToolButton(parent);
    toggle->setObjectName(u"passwordVisibilityButton"_s);
    toggle->setAccessibleName(tr("إظهار كلمة المرور"));
    toggle->setToolTip(toggle->accessibleName());
    toggle->setCursor(Qt::PointingHandCursor);
    toggle->setAutoRaise(true);
    toggle->setIconSize(QSize(px(20), px(20)));
    options.suffix = toggle;
    auto *field = new AuthInputField(login.password, tr("ادخل كلمة المرور"), options, parent);
    field->lineEdit()->setObjectName(u"passwordEdit"_s);
    // Showing or hiding the characters keeps the field and its focus: no rebuild.
    const auto show = [field, toggle, &login] {
        // The controller's flag alone decides the echo mode, the icon and the property, so the
        // three cannot drift apart: hidden gives dots and the crossed eye, shown gives plain text
        // and the open eye.
        const bool hidden = login.obscurePassword.peek();
        field->lineEdit()->setEchoMode(hidden ? QLineEdit::Password : QLineEdit::Normal);
        toggle->setIcon(QIcon(assetIcon(
            hidden ? u"eye_off"_s : u"eye"_s, AuthInputField::hintGrey(), px(20), toggle->devicePixelRatioF())));
        toggle->setProperty("showsHidden", hidden);
    };
    // The signal reports changes only, so the first state has to be applied by hand.
    show();
    // The field is the context, so the connection ends with it and a later build does not leave an
    // old field listening. The button's click only flips the flag; the visible change comes back
    // through this signal.
    connect(&login.obscurePassword, &platform::ObservableBase::changed, field, show);
    connect(toggle, &QToolButton::clicked, field, [&login] { login.togglePasswordVisibility(); });
    return field;
}

QWidget *LoginPage::_bottomNote(LoginController &login, QWidget *parent)
{
    auto *note = new QWidget(parent);
    note->setObjectName(u"loginBottomNote"_s);
    auto *row = new QHBoxLayout(note);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(4));
    // An employee cannot create an account from here, so the note is a single text over the full
    // width and the method ends early.
    if (!login.isOrganizationAccount.get()) {
        auto *text = label(tr("يرجى استخدام بيانات الدخول المستلمة من إدارة المؤسسة"), 13, AppColors::primary(),
            QFont::Medium, note, Qt::AlignHCenter);
        text->setObjectName(u"employeeCredentialsNote"_s);
        row->addWidget(text, 1);
        return note;
    }
    // This stretch and the one at the end share the spare width, which centres the question and
    // the link as a pair.
    row->addStretch(1);
    auto *question = label(tr("ليس لديك حساب؟ "), 13, AppColors::bodyText(), QFont::Medium, note);
    // Maximum stops the question from growing past its own text width, so the link stays right
    // beside it.
    question->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(question, 0, Qt::AlignVCenter);
    auto *create = linkButton(tr("انشاء حساب مؤسسة"), 13, note);
    create->setObjectName(u"createOrganizationLink"_s);
    connect(create, &QPushButton::clicked, &login, [&login] { login.onCreateOrganizationAccount(); });
    row->addWidget(create, 0, Qt::AlignVCenter);
    row->addStretch(1);
    return note;
}

} // namespace corvantile

#include "moc_login_page.cpp"
