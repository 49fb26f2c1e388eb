/*
 * Turns the feedback and sign-out prompts into awaited dialogs, whose buttons answer by popping
 * the current navigator.
 */
#include "view/auth/auth_view_prompts.h"

#include "utils/app_colors.h"
#include "view/auth/login_feedback_dialog.h"
#include "widget/app_dialog.h"

#include "platform/navigator.h"

using namespace Qt::StringLiterals;

namespace corvantile {

AuthViewPrompts::~AuthViewPrompts() = default;

AuthViewPrompts &AuthViewPrompts::instance()
{
    static AuthViewPrompts prompts;
    return prompts;
}

QCoro::Task<> AuthViewPrompts::showFeedback(Feedback kind, QString title, QString message)
{
    // The dialog takes the message before the title, the reverse of this method's order; both are
    // strings, so a swap would still compile.
    if (kind == Feedback::failure)
        co_await LoginFeedbackDialog::show(AppIcon::Glyph::ErrorOutline, AppColors::error(), message, title);
    else
        co_await LoginFeedbackDialog::show(AppIcon::Glyph::InfoOutline, AppColors::primary(), message, title);
}

QCoro::Task<bool> AuthViewPrompts::confirmSignOut(QString question, QString cancelLabel, QString confirmLabel)
{
    const auto close = [](bool result) {
        if (auto *navigator = platform::Navigator::current())
            navigator->pop(result);
    };
    QList<AppDialogAction> actions;
    actions.append(AppDialogAction {cancelLabel, [close] { close(false); }, false, std::nullopt});
    actions.append(AppDialogAction {confirmLabel, [close] { close(true); }, true, AppDialogKind::danger});
    const QVariant answer = co_await showAppDialog(AppDialogKind::warning, question, QString(), std::move(actions));
    // Only a real bool counts as an answer, so closing without one means no. The type check
    // matters because QVariant would also convert other values, such as the int 1, to true.
    co_return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool();
}

} // namespace corvantile
