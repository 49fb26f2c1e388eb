#pragma once

#include "platform/observable.h"
#include "service_layer/procedure_rules_api_service.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// Adds a procedure rule of a branch, or edits one ("rule_id" given); closes itself after a successful save.
// Arguments: "branch_id", "kind", and in edit mode "rule_id", "title", "delay_minutes", "deduction_amount".
class ProcedureRuleFormController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProcedureRuleFormController)

public:
    explicit ProcedureRuleFormController(const QVariant &argument, QObject *parent = nullptr);
    ~ProcedureRuleFormController() override;

    platform::Observable<bool> saving {false};
    // The fields as typed; the page does not rebuild on them.
    platform::Observable<QString> reasonText;
    platform::Observable<QString> minutesText {u"10"_s};
    platform::Observable<QString> amountText;

    [[nodiscard]] bool isArrival() const { return _kind == u"arrival"; }
    [[nodiscard]] bool isEditing() const { return _ruleId.has_value(); }
    [[nodiscard]] const QString &branchId() const { return _branchId; }

    // A save closes the form's own page, with whatever was opened over it.
    QCoro::Task<> submit();

private:
    ProcedureRulesApiService _api;
    // The route of the page being built when this was made.
    quint64 _pageRoute = 0;
    QString _branchId;
    QString _kind = u"departure"_s;
    std::optional<QString> _ruleId;
};

} // namespace corvantile
