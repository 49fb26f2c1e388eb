/*
 * Shows the standard dialog and maps each dialog kind to its name, colours and glyph.
 * showAppDialog() builds the card, hands it to the current navigator and suspends until the dialog
 * is closed, then returns the value it was closed with. The card knows nothing of the navigator;
 * it only gets a callback that pops.
 */
#include "widget/app_dialog.h"

#include "utils/app_colors.h"
#include "widget/app_dialog_card.h"

#include "platform/navigator.h"
#include "platform/overlay_options.h"

#include <QCoreApplication>
#include <QPointer>

#include <stdexcept>

/* TRANSLATOR AppDialog

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

QString appDialogKindName(AppDialogKind kind)
{
    switch (kind) {
    case AppDialogKind::info:
        return u"AppDialogKind.info"_s;
    case AppDialogKind::warning:
        return u"AppDialogKind.warning"_s;
    case AppDialogKind::success:
        return u"AppDialogKind.success"_s;
    case AppDialogKind::danger:
        return u"AppDialogKind.danger"_s;
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // when a new kind is not handled here.
    return {};
}

QColor appDialogKindForeground(AppDialogKind kind)
{
    switch (kind) {
    case AppDialogKind::info:
        return AppColors::primary();
    case AppDialogKind::warning:
        return AppColors::late();
    case AppDialogKind::success:
        return AppColors::success();
    case AppDialogKind::danger:
        return AppColors::errorText();
    }
    return AppColors::primary();
}

// The tint that goes behind appDialogKindForeground() of the same kind, so a new kind needs a
// matching pair in both.
QColor appDialogKindBackground(AppDialogKind kind)
{
    switch (kind) {
    case AppDialogKind::info:
        return AppColors::selectedBackground();
    case AppDialogKind::warning:
        return AppColors::lateBackground();
    case AppDialogKind::success:
        return AppColors::successBackground();
    case AppDialogKind::danger:
        return AppColors::redBackground();
    }
    return AppColors::selectedBackground();
}

AppIcon::Glyph appDialogKindGlyph(AppDialogKind kind)
{
    switch (kind) {
    case AppDialogKind::info:
        return AppIcon::Glyph::InfoOutline;
    case AppDialogKind::warning:
        return AppIcon::Glyph::WarningAmber;
    case AppDialogKind::success:
        return AppIcon::Glyph::Verified;
    case AppDialogKind::danger:
        return AppIcon::Glyph::ErrorOutline;
    }
    return AppIcon::Glyph::InfoOutline;
}

// Throws std::logic_error when there is no navigator, and as this is a coroutine the caller meets
// the exception on awaiting the task.
QCoro::Task<QVariant> showAppDialog(AppDialogKind kind, QString message, QString title, QList<AppDialogAction> actions)
{
    QPointer<platform::Navigator> navigator = platform::Navigator::current();
    if (!navigator)
        throw std::logic_error("showAppDialog: no navigator");
    // Made only after the navigator check, as the card has no parent yet that would delete it. The
    // callback holds a QPointer because the navigator may be gone by the time the button is
    // pressed.
    auto *card = new AppDialogCard(kind, message, title, actions, [navigator] {
        if (navigator)
            navigator->pop();
    });
    platform::OverlayOptions options;
    options.barrierDismissible = true;
    options.barrierOpacity = 0.45;
    options.dialogInset = 24;
    // AppDialogCard limits itself to the same 420, so a wider dialog needs both changed.
    options.dialogMaxWidth = 420;
    co_return co_await navigator->showDialog(card, options);
}

QCoro::Task<> showMobileBiometricEnrollmentDialog()
{
    const QString message = QCoreApplication::translate("AppDialog",
        "تسجيل بصمة حضور الموظفين وتسجيل بصمة حضور مدير الفرع يتمان عبر تطبيق الجوال فقط، بما في ذلك "
        "تسجيل الحضور والانصراف اليومي.");
    const QString title = QCoreApplication::translate("AppDialog", "تسجيل بصمة الحضور");
    // Passes no actions, so the card offers its single closing button, and the result is dropped.
    co_await showAppDialog(AppDialogKind::info, message, title);
}

} // namespace corvantile
