/*
 * Builds a feedback card and shows it as a dialog over the current navigator. The constructor
 * stacks icon, title, message and button in one column, and show() wraps the card in overlay
 * options and suspends until the navigator reports it closed. The button closes the card by
 * popping the navigator, so the card depends on being the navigator's top entry while it is open.
 */
#include "view/auth/login_feedback_dialog.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/navigator.h"
#include "platform/overlay_options.h"
#include "platform/view_environment.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;
using platform::pxFont;
using platform::pxHeight;
using platform::pxRadius;

LoginFeedbackDialog::LoginFeedbackDialog(
    AppIcon::Glyph glyph, const QColor &accent, const QString &message, const QString &title, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"loginFeedbackDialog"_s);
    // The card reads right to left whatever direction its parent has, and the child widgets
    // inherit this.
    setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(this, {AppColors::surface(), QColor(), pxRadius(20), 0});

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(22), pxHeight(22), px(22), pxHeight(18));
    column->setSpacing(0);

    const int iconSize = px(32);
    const int padding = px(14);
    auto *circle = new QWidget(this);
    circle->setObjectName(u"loginFeedbackIconCircle"_s);
    // The side is the icon plus padding on both sides, 32 + 2 * 14 = 60 at a scale of 1.
    // setFixedSize also resizes the widget at once, so width() below already gives the 60 whose
    // half, 30, rounds the square into a circle.
    circle->setFixedSize(iconSize + 2 * padding, iconSize + 2 * padding);
    // The tint is a copy, so the lowered alpha applies to the circle while the icon keeps the full
    // accent.
    QColor tint = accent;
    tint.setAlphaF(0.12);
    kit::paintCard(circle, {tint, QColor(), circle->width() / 2, 0});
    auto *circleLayout = new QHBoxLayout(circle);
    circleLayout->setContentsMargins(0, 0, 0, 0);
    auto *icon = new AppIcon(glyph, iconSize, accent, circle);
    icon->setObjectName(u"loginFeedbackIcon"_s);
    circleLayout->addWidget(icon, 0, Qt::AlignCenter);
    column->addWidget(circle, 0, Qt::AlignHCenter);

    column->addSpacing(pxHeight(16));
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::ExtraBold;
    titleStyle.textAlign = Qt::AlignHCenter;
    auto *titleText = new MyText(title, 18, titleStyle, this);
    titleText->setObjectName(u"loginFeedbackTitle"_s);
    column->addWidget(titleText);

    column->addSpacing(pxHeight(10));
    MyText::Style messageStyle;
    messageStyle.color = AppColors::bodyText();
    messageStyle.fontWeight = QFont::Medium;
    messageStyle.textAlign = Qt::AlignHCenter;
    messageStyle.height = 1.45;
    auto *messageText = new MyText(message, 15, messageStyle, this);
    messageText->setObjectName(u"loginFeedbackMessage"_s);
    column->addWidget(messageText);

    column->addSpacing(pxHeight(22));
    //: A label of the login feedback dialog.
    const QString label = tr("حسناً");
    auto *ok = new QPushButton(label, this);
    ok->setObjectName(u"loginFeedbackOkButton"_s);
    ok->setDefault(true);
    ok->setCursor(Qt::PointingHandCursor);
    ok->setFixedHeight(pxHeight(48));
    ok->setFont(appFontFor(label, pxFont(16), QFont::DemiBold));
    kit::makePrimary(ok, 14);
    connect(ok, &QPushButton::clicked, this, [] {
        // The navigator is looked up at the press, not captured when the card is built; with none
        // current the press does nothing.
        if (auto *navigator = platform::Navigator::current())
            navigator->pop();
    });
    column->addWidget(ok);
}

LoginFeedbackDialog::~LoginFeedbackDialog() = default;

QCoro::Task<> LoginFeedbackDialog::show(AppIcon::Glyph glyph, QColor accent, QString message, QString title)
{
    // Without a navigator there is nothing to show the card on. The exception is raised inside the
    // coroutine, so it reaches the caller when the task is awaited.
    auto *navigator = platform::Navigator::current();
    if (!navigator)
        throw std::logic_error("LoginFeedbackDialog: no navigator");
    platform::OverlayOptions options;
    options.barrierDismissible = true;
    // Both sizes are handed over as plain numbers, without the px() scaling used inside the card.
    options.dialogInset = 28;
    options.dialogMaxWidth = 420;
    (void)co_await navigator->showDialog(new LoginFeedbackDialog(glyph, accent, message, title), options);
}

} // namespace corvantile

#include "moc_login_feedback_dialog.cpp"
