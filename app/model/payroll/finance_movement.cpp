/*
 * Builds a bonus or a deduction from JSON, keeps the two forms of its creation instant in step,
 * and derives from the stored fields whether it is settled and how its amount reads.
 */
#include "model/payroll/finance_movement.h"

#include "core/money_format.h"
#include "model/api_instant_fields.h"

#include <QCoreApplication>

#include <cmath>

/* TRANSLATOR FinanceMovement

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

FinanceMovement FinanceMovement::fromJson(const json::Json &obj, FinanceMovementKind kind)
{
    FinanceMovement movement;
    movement.id = json::text(obj, "id");
    movement.employeeId = json::text(obj, "employee_id");
    movement.amount = json::number(obj, "amount");
    // Goes through the setter so that createdAtMs is filled as well; assigning createdAt alone
    // would leave it at 0.
    movement.setCreatedAt(textInstantOrNow(obj, "created_at"));
    movement.kind = kind;
    movement.reason = json::optText(obj, "reason");
    movement.salaryPayoutId = json::optText(obj, "salary_payout_id");
    return movement;
}

void FinanceMovement::setCreatedAt(const QDateTime &instant)
{
    createdAt = instant;
    createdAtMs = instant.toMSecsSinceEpoch();
}

bool FinanceMovement::appliedInSalaryPayout() const
{
    // A blank payout id counts as not settled, just like a missing one.
    return salaryPayoutId && !salaryPayoutId->trimmed().isEmpty();
}

QString FinanceMovement::formattedAmountSigned() const
{
    // The amount's own sign is dropped by fabs below, so a deduction of -250 reads "- 250" and not
    // "- -250".
    const QString sign = kind == FinanceMovementKind::bonus ? u"+ "_s : u"- "_s;
    //: A text of the finance movement.
    return sign + QCoreApplication::translate("FinanceMovement", "%1 د.ع").arg(groupedWholeAmount(std::fabs(amount)));
}

} // namespace corvantile
