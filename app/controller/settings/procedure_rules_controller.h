#pragma once

#include "core/load_state.h"
#include "model/settings/procedure_rule_row.h"
#include "platform/observable.h"
#include "service_layer/procedure_rules_api_service.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// A branch's deduction rules for late arrival and early departure, one tab per kind, with a selection mode for
// deleting several at once. Opened with {"branch_id"}; without one it takes the workspace's current branch.
class ProcedureRulesController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProcedureRulesController)

public:
    static inline const QString kArrival = u"arrival"_s;
    static inline const QString kDeparture = u"departure"_s;

    explicit ProcedureRulesController(const QVariant &argument, QObject *parent = nullptr);
    ~ProcedureRulesController() override;

    platform::Observable<bool> arrivalTab {false};
    // A reload that fails keeps the shown rules, marked as not current.
    platform::Observable<LoadState> rulesLoad;
    platform::Observable<QList<ProcedureRuleRow>> departureRules;
    platform::Observable<QList<ProcedureRuleRow>> arrivalRules;
    platform::Observable<bool> selectionMode {false};
    // In the order the rules were selected; empty whenever selection mode is off.
    platform::Observable<QStringList> selectedIds;

    [[nodiscard]] const QString &branchId() const { return _branchId; }
    [[nodiscard]] const QList<ProcedureRuleRow> &shownRules() const;
    // "title (15 د)".
    [[nodiscard]] static QString cardLabel(const ProcedureRuleRow &row);
    [[nodiscard]] static QString deleteMessage(const QString &title);
    [[nodiscard]] static QString deleteSelectedMessage(qsizetype count);

    // Falls back to the workspace's branch when none was given, then loads.
    void start();
    QCoro::Task<> load();
    // Either tab, even the shown one, ends selection mode first.
    void showTab(bool arrival);
    QCoro::Task<> openAdd();
    QCoro::Task<> editRule(ProcedureRuleRow row);
    QCoro::Task<> setEnabled(QString id, bool enabled);
    QCoro::Task<> confirmDelete(ProcedureRuleRow row);
    QCoro::Task<> confirmDeleteSelected();
    void exitSelectionMode();
    void onCardLongPress(const QString &id);
    void onCardTapSelect(const QString &id);
    // A back in selection mode only leaves it; true when the page may close.
    bool mayPop();

private:
    void _replaceEnabled(const QString &id, bool enabled);
    void _toggleSelected(const QString &id);
    // Keeps only ids still listed; selection mode ends when none is left.
    void _keepListedSelection();
    QCoro::Task<> _openForm(QVariantMap argument);

    ProcedureRulesApiService _api;
    QString _branchId;
    quint64 _loadTicket = 0;
};

} // namespace corvantile
