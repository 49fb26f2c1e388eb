/*
 * Loads a branch's rules, splits them by kind into two observable lists, and runs the actions on
 * them. A return from the form and a successful deletion lead to load, so the lists follow the
 * server, while switching a rule on or off changes the rows at once and puts them back on failure.
 * Long press and tap build a selection of ids that the group deletion takes as its work list.
 * Coroutines check through a QPointer that the controller still exists before they change it after
 * a wait, and load also compares a ticket to drop outdated answers.
 */
#include "controller/settings/procedure_rules_controller.h"

#include "controller/branch/workspace.h"
#include "controller/settings/settings_prompts.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "routes.h"

#include "platform/detach.h"
#include "platform/navigator.h"

#include <QPointer>

#include <algorithm>

/* TRANSLATOR corvantile::ProcedureRulesController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

QString doneTitle()
{
    //: A text of the procedure rules screen.
    return ProcedureRulesController::tr("تم");
}

QString warningTitle()
{
    //: A text of the procedure rules screen.
    return ProcedureRulesController::tr("تنبيه");
}

QString noBranchText()
{
    return ProcedureRulesController::tr("لم يُحدد الفرع. افتح الصفحة من لوحة الفرع.");
}

} // namespace

ProcedureRulesController::ProcedureRulesController(const QVariant &argument, QObject *parent)
    : QObject(parent)
{
    if (argument.typeId() == QMetaType::QVariantMap || argument.typeId() == QMetaType::QVariantHash) {
        const QVariant branch = argument.toMap().value(u"branch_id"_s);
        if (branch.isValid() && !branch.isNull())
            _branchId = branch.toString();
    }
}

ProcedureRulesController::~ProcedureRulesController() = default;

const QList<ProcedureRuleRow> &ProcedureRulesController::shownRules() const
{
    // Both are read with get(), so a view that builds from this follows the tab and the list of
    // that tab.
    return arrivalTab.get() ? arrivalRules.get() : departureRules.get();
}

QString ProcedureRulesController::cardLabel(const ProcedureRuleRow &row)
{
    return tr("%1 (%2 د)").arg(row.title, QString::number(row.delayMinutes));
}

QString ProcedureRulesController::deleteMessage(const QString &title)
{
    if (title.trimmed().isEmpty())
        return tr("هل تريد حذف هذه القاعدة؟ لا يمكن التراجع عن هذا الإجراء.");
    return tr("هل تريد حذف «%1»؟ لا يمكن التراجع عن هذا الإجراء.").arg(title);
}

QString ProcedureRulesController::deleteSelectedMessage(qsizetype count)
{
    if (count == 1)
        return tr("هل تريد حذف القاعدة المحددة؟ لا يمكن التراجع عن هذا الإجراء.");
    return tr("هل تريد حذف %1 قواعد؟ لا يمكن التراجع عن هذا الإجراء.").arg(count);
}

void ProcedureRulesController::start()
{
    // A branch from the route argument wins; if the workspace has none either, load reports the
    // missing branch.
    if (_branchId.isEmpty())
        _branchId = Workspace::branchId().value_or(QString());
    platform::detach(this, load());
}

QCoro::Task<> ProcedureRulesController::load()
{
    if (_branchId.isEmpty()) {
        rulesLoad.set(LoadState().failedWith(noBranchText()));
        co_return;
    }
    // Two loads can overlap: with tickets 1 and 2 handed out, the answer for 1 no longer equals
    // _loadTicket and is dropped, whether it is a result or a failure.
    const quint64 ticket = ++_loadTicket;
    QPointer self(this);
    rulesLoad.set(rulesLoad.peek().retrying());
    try {
        const QList<ProcedureRuleRow> rules = co_await _api.fetchRules(_branchId);
        if (!self || ticket != _loadTicket)
            co_return;
        QList<ProcedureRuleRow> departure;
        QList<ProcedureRuleRow> arrival;
        for (const ProcedureRuleRow &rule : rules) {
            // A rule of any other kind goes into neither list.
            if (rule.kind == kDeparture)
                departure.append(rule);
            else if (rule.kind == kArrival)
                arrival.append(rule);
        }
        // Both lists are replaced before the state turns to answered, so whoever reacts to that
        // finds the new rules.
        departureRules.update([&](QList<ProcedureRuleRow> &rows) { rows = departure; });
        arrivalRules.update([&](QList<ProcedureRuleRow> &rows) { rows = arrival; });
        rulesLoad.set(LoadState::answered());
    } catch (...) {
        if (!self || ticket != _loadTicket)
            co_return;
        rulesLoad.set(rulesLoad.peek().failedWith(displayMessage(std::current_exception())));
    }
}

void ProcedureRulesController::showTab(bool arrival)
{
    // Ids chosen on one tab would otherwise stay selected, and open to deletion, while the other
    // tab is shown.
    exitSelectionMode();
    arrivalTab.set(arrival);
}

QCoro::Task<> ProcedureRulesController::_openForm(QVariantMap argument)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    QPointer self(this);
    (void)co_await navigator->push(routes::branchProcedureRulesAdd, argument);
    // The result of push is dropped, so the rules are fetched again even when the form was left
    // without saving.
    if (self)
        co_await load();
}

QCoro::Task<> ProcedureRulesController::openAdd()
{
    if (_branchId.isEmpty())
        co_return;
    QVariantMap argument {{u"branch_id"_s, _branchId}, {u"kind"_s, arrivalTab.peek() ? kArrival : kDeparture}};
    co_await _openForm(std::move(argument));
}

QCoro::Task<> ProcedureRulesController::editRule(ProcedureRuleRow row)
{
    if (_branchId.isEmpty())
        co_return;
    QVariantMap argument {{u"branch_id"_s, _branchId}, {u"kind"_s, row.kind}, {u"rule_id"_s, row.id},
        {u"title"_s, row.title}, {u"delay_minutes"_s, row.delayMinutes}, {u"deduction_amount"_s, row.deductionAmount}};
    co_await _openForm(std::move(argument));
}

void ProcedureRulesController::_replaceEnabled(const QString &id, bool enabled)
{
    const auto replace = [&](QList<ProcedureRuleRow> &rows) {
        for (ProcedureRuleRow &row : rows) {
            if (row.id == id)
                row.isEnabled = enabled;
        }
    };
    departureRules.update(replace);
    arrivalRules.update(replace);
}

QCoro::Task<> ProcedureRulesController::setEnabled(QString id, bool enabled)
{
    // Stays in use for the rollback only when the id is in neither list; otherwise the row's own
    // state replaces it below.
    bool previous = !enabled;
    for (const QList<ProcedureRuleRow> *rows : {&departureRules.peek(), &arrivalRules.peek()}) {
        const auto found
            = std::find_if(rows->cbegin(), rows->cend(), [&id](const ProcedureRuleRow &row) { return row.id == id; });
        if (found != rows->cend())
            previous = found->isEnabled;
    }
    QPointer self(this);
    // Shown before the server answers. Turning off a rule that was on sets it to false here and,
    // if the request fails, back to true.
    _replaceEnabled(id, enabled);
    try {
        co_await _api.patchRule(id, enabled);
    } catch (...) {
        if (!self)
            co_return;
        _replaceEnabled(id, previous);
        showAlert(warningTitle(), displayMessage(std::current_exception()));
    }
}

QCoro::Task<> ProcedureRulesController::confirmDelete(ProcedureRuleRow row)
{
    QPointer self(this);
    const std::optional<bool> answer = co_await SettingsPrompts::current().askRuleDeletion(
        //: The title of the prompt that deletes one procedure rule.
        tr("حذف القاعدة"), deleteMessage(row.title));
    // An empty answer counts as no, just like false.
    if (!self || answer != std::optional<bool>(true))
        co_return;
    try {
        co_await _api.deleteRule(row.id);
    } catch (...) {
        showAlert(warningTitle(), displayMessage(std::current_exception()));
        co_return;
    }
    if (!self)
        co_return;
    // load puts a failed fetch into rulesLoad instead of throwing it, so the deletion is still
    // reported as done.
    co_await load();
    if (self)
        showAlert(doneTitle(), tr("تم حذف القاعدة"));
}

QCoro::Task<> ProcedureRulesController::confirmDeleteSelected()
{
    // A copy, so the ids and the count named in the prompt stay the same even if the selection
    // changes during the waits.
    const QStringList ids = selectedIds.peek();
    const qsizetype count = ids.size();
    if (count == 0)
        co_return;
    QPointer self(this);
    const std::optional<bool> answer = co_await SettingsPrompts::current().askRuleDeletion(
        //: The title of the prompt that deletes the chosen procedure rules.
        tr("حذف القواعد"), deleteSelectedMessage(count));
    if (!self || answer != std::optional<bool>(true))
        co_return;
    std::optional<QString> failure;
    for (const QString &id : ids) {
        try {
            co_await _api.deleteRule(id);
        } catch (...) {
            // Just noted here, because co_await is not allowed inside a catch handler and the
            // reload below has to wait.
            failure = displayMessage(std::current_exception());
        }
        if (!self)
            co_return;
        // The first failure ends the run. With a, b and c chosen and b failing, a is deleted and
        // already unselected, b and c stay selected, and c was never sent.
        if (failure)
            break;
        // A retry must not start with a rule that is already gone.
        selectedIds.update([&id](QStringList &selected) { selected.removeAll(id); });
    }
    if (!failure) {
        exitSelectionMode();
        co_await load();
        if (self)
            showAlert(doneTitle(), count == 1 ? tr("تم حذف القاعدة") : tr("تم حذف %1 قواعد").arg(count));
        co_return;
    }
    // Some rules may be deleted already, so the lists are refreshed before the selection is
    // compared with them.
    co_await load();
    if (!self)
        co_return;
    _keepListedSelection();
    showAlert(warningTitle(), *failure);
}

void ProcedureRulesController::_keepListedSelection()
{
    // Rows of both kinds count as listed. After a failed reload these are still the rows shown
    // before it.
    QStringList listed;
    for (const QList<ProcedureRuleRow> *rows : {&departureRules.peek(), &arrivalRules.peek()}) {
        for (const ProcedureRuleRow &row : *rows)
            listed.append(row.id);
    }
    QStringList kept;
    // Walks the selection rather than the rows, to keep the order in which the ids were chosen.
    for (const QString &id : selectedIds.peek()) {
        if (listed.contains(id))
            kept.append(id);
    }
    if (kept.isEmpty())
        exitSelectionMode();
    else
        selectedIds.set(kept);
}

void ProcedureRulesController::exitSelectionMode()
{
    // The ids go first, so they are already empty when observers see the mode turn off.
    selectedIds.set({});
    selectionMode.set(false);
}

void ProcedureRulesController::_toggleSelected(const QString &id)
{
    QStringList selected = selectedIds.peek();
    if (selected.contains(id)) {
        selected.removeAll(id);
        // Unselecting the last id ends the mode: from a and b, toggling a leaves b, and toggling b
        // then leaves selection mode.
        if (selected.isEmpty()) {
            exitSelectionMode();
            return;
        }
    } else {
        selected.append(id);
    }
    selectedIds.set(selected);
}

void ProcedureRulesController::onCardLongPress(const QString &id)
{
    if (!selectionMode.peek()) {
        // The pressed id is in place before the mode turns on, so whoever reacts to the mode finds
        // it selected.
        selectedIds.set({id});
        selectionMode.set(true);
        return;
    }
    _toggleSelected(id);
}

void ProcedureRulesController::onCardTapSelect(const QString &id)
{
    if (selectionMode.peek())
        _toggleSelected(id);
}

bool ProcedureRulesController::mayPop()
{
    if (!selectionMode.peek())
        return true;
    // The mode is off after this, so the first back returns false and the next one true.
    exitSelectionMode();
    return false;
}

} // namespace corvantile

#include "moc_procedure_rules_controller.cpp"
