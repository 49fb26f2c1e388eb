#include "controller/payroll/finance_movement_actions.h"

#include "controller/common_prompts.h"
#include "core/display_message.h"
#include "routes.h"
#include "service_layer/finance_api_service.h"

#include "platform/navigator.h"
#include "platform/snackbar.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

/* TRANSLATOR FinanceMovementActions

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

namespace {

void notify(const QString &title, const QString &message)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    platform::Snackbar snackbar;
    snackbar.title = title;
    snackbar.message = message;
    navigator->showSnackbar(snackbar);
}

} // namespace

void FinanceMovementActions::openTask(const QString &taskId)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator || taskId.trimmed().isEmpty())
        return;
    (void)navigator->push(routes::branchTaskDetails, QVariantMap {{u"task_id"_s, taskId}});
}

QString FinanceMovementActions::noun(FinanceMovementKind kind)
{
    if (kind == FinanceMovementKind::bonus)
        //: A bonus, named in the prompts and notices about one bonus of the finance log (deleting it, a failure).
        return tr("المكافأة");
    //: A deduction, named in the prompts and notices about one deduction of the finance log (deleting it, a failure).
    return tr("الخصم");
}

QCoro::Task<> FinanceMovementActions::remove(FinanceMovement movement, platform::RefreshAction onChanged)
{
    const QString what = noun(movement.kind);
    //: A text of the finance movement actions.
    const QString attention = tr("تنبيه");
    // The service would complete without a request for a blank id; that is no deletion.
    if (movement.id.trimmed().isEmpty()) {
        notify(attention, tr("تعذر حذف %1: المعرّف غير متوفر").arg(what));
        co_return;
    }
    const bool confirmed = co_await CommonPrompts::current().confirmDeletion(
        //: A text of the finance movement actions.
        tr("تأكيد الحذف"), tr("هل أنت متأكد من حذف هذا %1؟").arg(what),
        //: The cancel button of the prompt that deletes one bonus or deduction.
        tr("إلغاء"),
        //: The delete button of the prompt that deletes one bonus or deduction.
        tr("حذف"));
    if (!confirmed)
        co_return;
    try {
        const FinanceApiService finance;
        if (movement.kind == FinanceMovementKind::bonus)
            co_await finance.deleteBonus(movement.id);
        else
            co_await finance.deleteDeduction(movement.id);
        if (onChanged)
            co_await onChanged();
        //: A text of the finance movement actions.
        notify(tr("تم"), tr("تم حذف %1").arg(what));
    } catch (const std::exception &e) {
        notify(attention, displayMessage(e));
    }
}

} // namespace corvantile
