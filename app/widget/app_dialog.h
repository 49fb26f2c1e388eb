#pragma once

#include "widget/app_icon.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

enum class AppDialogKind { info, warning, success, danger };

// "AppDialogKind.info" and so on.
[[nodiscard]] QString appDialogKindName(AppDialogKind kind);
[[nodiscard]] QColor appDialogKindForeground(AppDialogKind kind);
[[nodiscard]] QColor appDialogKindBackground(AppDialogKind kind);
[[nodiscard]] AppIcon::Glyph appDialogKindGlyph(AppDialogKind kind);

// One button of the standard dialog. Pressing it runs onPressed and nothing else: the callback closes the dialog,
// with its result, through the navigator (platform::Navigator::current()->pop(result)).
struct AppDialogAction
{
    QString label;
    std::function<void()> onPressed;
    bool primary = false;
    // Replaces the dialog's kind for this button's colours only.
    std::optional<AppDialogKind> kind;
};

// The modal dialog for confirmations, results and errors. A blank title gives the centred-icon layout; without
// actions a single "حسناً" button closes it. Completes with the value it was closed with: none (an invalid
// QVariant) for the default button or a press outside the card.
QCoro::Task<QVariant> showAppDialog(
    AppDialogKind kind, QString message, QString title, QList<AppDialogAction> actions = {});

// Enrolment of attendance fingerprints and faces happens in the mobile app only; says so.
QCoro::Task<> showMobileBiometricEnrollmentDialog();

} // namespace corvantile
