/*
 * Builds a password form over ChangePasswordController, which holds the typed texts, the masking
 * of each field and the busy state. Typing flows from an input into its observable, and a click on
 * an eye button flips another observable whose change signal updates the field in place. Since the
 * state lives in the controller, a form that is built again starts with the same texts and
 * masking. Submitting and recovery run as detached tasks of the controller.
 */
#include "view/account/change_password_page.h"

#include "controller/account/change_password_controller.h"
#include "utils/app_colors.h"
#include "utils/keyboard_focus.h"
#include "widget/asset_picture.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// The handlers below keep references to text and hidden, so both must outlive the widgets made
// here. The object names of the frame, lock and eye derive from name: "newPasswordField" gives
// "newPasswordFieldEye".
QWidget *passwordField(const QString &name, const QString &title, platform::Observable<QString> &text,
    platform::Observable<bool> &hidden, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(title, box);
    kit::setTextFont(label, 14, QFont::Bold);
    kit::setTextColour(label, AppColors::titleText());
    column->addWidget(label);
    auto *frame = new QFrame(box);
    frame->setObjectName(name + u"Frame"_s);
    kit::paintCard(frame, {AppColors::surface(), AppColors::border(), 12, 1});
    frame->setProperty(KeyboardFocus::kFocusBoxProperty, true);
    // The same 12 as in the paintCard() call above; change the two together.
    frame->setProperty(kit::kCornerRadiusProperty, 12);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(10, 4, 10, 4);
    const QColor iconColour = AppColors::mutedText();
    auto *lock = new QLabel(frame);
    lock->setObjectName(name + u"Lock"_s);
    lock->setPixmap(assetIcon(u"lock"_s, iconColour, 20, frame->devicePixelRatioF()));
    auto *input = new QLineEdit(frame);
    input->setObjectName(name);
    input->setFrame(false);
    // As tall as its text: the frame around it gives the room the style would add above and below.
    input->setTextMargins(0, -2, 0, -2);
    input->setPlaceholderText(u"********"_s);
    // AlignAbsolute is needed because the field is right-to-left, where a plain AlignRight would
    // be mirrored to the left.
    input->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    input->setLayoutDirection(Qt::RightToLeft);
    // Restores what was typed before the form was built again. setText() does not emit textEdited,
    // so nothing is written back to the observable.
    input->setText(text.peek());
    // The input is the context object, so the connection ends with it although the observable
    // lives on.
    QObject::connect(input, &QLineEdit::textEdited, input, [&text](const QString &typed) { text.set(typed); });
    auto *eye = new QToolButton(frame);
    eye->setObjectName(name + u"Eye"_s);
    const QString eyeName = ChangePasswordPage::tr("إظهار كلمة المرور");
    eye->setAccessibleName(eyeName);
    eye->setToolTip(eyeName);
    eye->setAutoRaise(true);
    eye->setCursor(Qt::PointingHandCursor);
    eye->setIconSize(QSize(20, 20));
    // Showing or hiding the characters keeps the field and its focus: no rebuild.
    const auto show = [input, eye, &hidden, iconColour] {
        // The icon tells the present state, not what a click will do: the crossed-out eye goes
        // with masked text.
        const bool masked = hidden.peek();
        input->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
        eye->setIcon(QIcon(assetIcon(masked ? u"eye_off"_s : u"eye"_s, iconColour, 20, eye->devicePixelRatioF())));
        eye->setProperty("showsHidden", masked);
    };
    // The signal reports only later changes, so the first state is set by hand; without this call
    // the field would start in plain text, as QLineEdit does by default, and the eye would have no
    // icon.
    show();
    QObject::connect(&hidden, &platform::ObservableBase::changed, input, show);
    // The click changes only the observable; the field and the icon follow through the connection
    // above.
    QObject::connect(eye, &QToolButton::clicked, eye, [&hidden] { hidden.set(!hidden.peek()); });
    row->addWidget(lock);
    row->addWidget(input, 1);
    row->addWidget(eye);
    column->addWidget(frame);
    return box;
}

} // namespace

ChangePasswordPage::ChangePasswordPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"changePasswordPage"_s);
}

ChangePasswordPage::~ChangePasswordPage() = default;

void ChangePasswordPage::build(QWidget *content)
{
    // The page does not own the controller, yet the fields below keep references to its
    // observables, so it has to stay alive as long as they do.
    auto &c = *platform::ControllerRegistry::instance().find<ChangePasswordController>();
    PageFrame::Options options;
    //: Stays Arabic in the Kurdish interface too.
    options.title = tr("تغيير كلمة المرور");
    options.scrolls = false;
    options.margins = QMargins(18, 16, 18, 24);
    options.spacing = 14;
    const PageFrame frame(content, options);
    QVBoxLayout *form = frame.column();
    form->addWidget(passwordField(u"currentPasswordField"_s,
        //: Stays Arabic in the Kurdish interface too.
        tr("كلمة المرور الحالية"), c.currentPassword, c.hideCurrentPassword, content));
    form->addWidget(passwordField(u"newPasswordField"_s,
        //: Stays Arabic in the Kurdish interface too.
        tr("كلمة المرور الجديدة"), c.newPassword, c.hideNewPassword, content));
    form->addWidget(passwordField(u"confirmPasswordField"_s,
        //: Stays Arabic in the Kurdish interface too.
        tr("تأكيد كلمة المرور"), c.confirmPassword, c.hideConfirmPassword, content));
    auto *recoveryRow = new QHBoxLayout;
    auto *question = new QLabel(
        //: Stays Arabic in the Kurdish interface too.
        tr("هل نسيت كلمة المرور؟ "), content);
    kit::setTextFont(question, 13);
    kit::setTextColour(question, AppColors::bodyText());
    auto *recovery = new QPushButton(
        //: A button of the change password page.
        //: Stays Arabic in the Kurdish interface too.
        tr("طلب الاسترداد"), content);
    recovery->setObjectName(u"recoveryLink"_s);
    recovery->setCursor(Qt::PointingHandCursor);
    kit::makeTextButton(recovery, AppColors::primary());
    kit::setTextFont(recovery, 0, QFont::Bold);
    // requestRecovery() is static and needs no controller instance, hence the null owner.
    connect(recovery, &QPushButton::clicked, this,
        [] { platform::detach(nullptr, ChangePasswordController::requestRecovery()); });
    recoveryRow->addStretch(1);
    recoveryRow->addWidget(question);
    recoveryRow->addWidget(recovery);
    recoveryRow->addStretch(1);
    form->addLayout(recoveryRow);
    // The caption, the enabled state and the ring are set from this value only here, so they
    // follow a change of the busy state only when build() runs again.
    const bool busy = c.isSubmitting.get();
    //: Stays Arabic in the Kurdish interface too.
    const QString submitText = tr("تغيير كلمة المرور");
    QPushButton *submit = kit::primaryButton(busy ? QString() : submitText, content);
    submit->setObjectName(u"submitButton"_s);
    // A disabled button emits no clicks, which keeps a second submit from being started by
    // clicking while the first one runs.
    submit->setEnabled(!busy);
    if (busy)
        platform::ProgressRing::centreIn(submit, Qt::white, 20)->setObjectName(u"submitProgress"_s);
    // The controller, not the page, is both the context of the connection and the owner given to
    // detach(), so the submit is not tied to this button, which a new build replaces.
    connect(
        submit, &QPushButton::clicked, &c, [controller = &c] { platform::detach(controller, controller->submit()); });
    kit::submitOnEnter(content, submit);
    form->addWidget(submit);
    // Takes up the spare height, so the form stays together at the top of a page that does not
    // scroll.
    form->addStretch(1);
}

} // namespace corvantile

#include "moc_change_password_page.cpp"
