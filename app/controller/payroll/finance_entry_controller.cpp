/*
 * Takes one bonus or deduction from an empty form to a single server request, with the same
 * template code serving both kinds. Loading merges employees and branch administrators into one
 * list, which the picker filters and from which the chosen id is resolved back to a person.
 * onApply checks the form and opens the confirmation; onConfirm reads the same observables again,
 * repeats the amount and reason checks with stricter parsing, and sends. Methods that wait hold a
 * QPointer to the controller and test it before writing to members, because the screen may close
 * meanwhile.
 */
#include "controller/payroll/finance_entry_controller.h"

#include "controller/branch/workspace.h"
#include "controller/common_prompts.h"
#include "controller/payroll/payroll_prompts.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "core/token_storage.h"
#include "core/typed_number.h"
#include "routes.h"
#include "utils/app_time_format.h"

#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/snackbar.h"

#include <QPointer>
#include <QSet>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

/* TRANSLATOR FinanceEntryTexts

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

namespace {

QString attention()
{
    //: A text of the finance entry screen.
    return FinanceEntryTexts::tr("تنبيه");
}

void notify(const QString &title, const QString &message, platform::Snackbar::Position position)
{
    // Without a current navigator there is nowhere to show the message, so it is dropped silently.
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    platform::Snackbar snackbar;
    snackbar.title = title;
    snackbar.message = message;
    snackbar.position = position;
    navigator->showSnackbar(snackbar);
}

void notifyTop(const QString &title, const QString &message)
{
    notify(title, message, platform::Snackbar::Position::Top);
}

void notifyBottom(const QString &title, const QString &message)
{
    notify(title, message, platform::Snackbar::Position::Bottom);
}

// The typed amount without its "," separators; what does not read as a finite number counts as 0.
double typedAmount(const QString &text)
{
    bool ok = false;
    const double amount = asciiNumberText(text).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
    return ok && std::isfinite(amount) ? amount : 0;
}

} // namespace

// The braces fill the fields in their declared order, so a new or moved field must be matched in
// both branches. A kind other than bonus gets the deduction texts.
FinanceEntryTexts FinanceEntryTexts::of(FinanceMovementKind kind)
{
    if (kind == FinanceMovementKind::bonus)
        return {tr("حدد سبب المكافأة"),
            //: A reason to choose on the new bonus form: a target reached.
            {tr("تحقيق هدف"),
                //: A reason to choose on the new bonus form: outstanding work.
                tr("أداء متميز"),
                //: A reason to choose on the new bonus form: strict discipline.
                tr("انضباط عالي"), otherReason()},
            tr("يرجى إدخال مقدار المكافأة"), tr("يرجى تحديد سبب المكافأة"), tr("مقدار المكافأة غير صالح"),
            tr("يرجى إدخال سبب المكافأة"), tr("تم تسجيل المكافأة")};
    return {tr("حدد سبب الخصم"),
        //: A reason to choose on the new deduction form: coming late.
        {tr("تأخير"),
            //: A reason to choose on the new deduction form: an absence.
            tr("غياب"),
            //: A reason to choose on the new deduction form: a breach of discipline.
            tr("مخالفة الانضباط"), otherReason()},
        tr("يرجى إدخال مقدار الخصم"), tr("يرجى تحديد سبب الخصم"), tr("مقدار الخصم غير صالح"),
        tr("يرجى إدخال سبب الخصم"), tr("تم تسجيل الخصم")};
}

// This text is both the label in the sheet and the value selectedReason is compared with, so every
// comparison must go through this function and not through a copy of the words.
QString FinanceEntryTexts::otherReason()
{
    //: A text of the finance entry screen.
    return tr("غير ذلك");
}

template <FinanceMovementKind Kind>
FinanceEntryController<Kind>::FinanceEntryController(QObject *parent)
    : platform::Controller(parent)
{ }

template <FinanceMovementKind Kind> FinanceEntryController<Kind>::~FinanceEntryController() = default;

template <FinanceMovementKind Kind> void FinanceEntryController<Kind>::onInit()
{
    // Fills the date and time labels at once, so they are not blank before the first apply.
    captureBonusOccurredAt();
    connect(&searchController, &platform::ObservableBase::changed, this,
        [this] { searchQuery.set(searchController.peek()); });
    // The load waits for the next turn of the event loop. With this as the timer's context, a
    // controller destroyed before then starts no load.
    QTimer::singleShot(0, this, [this] { platform::detach(this, _loadEmployees()); });
}

template <FinanceMovementKind Kind> QCoro::Task<> FinanceEntryController<Kind>::_loadEmployees()
{
    // Without a token or a workspace the method leaves before the loading flag is raised, so the
    // flag cannot stay stuck on.
    const std::optional<QString> token = TokenStorage::accessToken();
    if (!token || token->isEmpty())
        co_return;
    const Workspace *workspace = Workspace::current();
    if (!workspace)
        co_return;
    // Copied before the first wait, so both requests ask for the same branch even if the workspace
    // changes meanwhile.
    const QString branchId = workspace->branch.peek().id;
    QPointer self(this);
    isLoadingEmployees.set(true);
    employeesFailure.set({});
    // Both lists at once; the administrators are awaited to their end before a failure of the employees goes on.
    QCoro::Task<EmployeesListResult> staffAsk = _employeesApi.fetchAllEmployees(branchId);
    QCoro::Task<QList<BranchAdminUser>> adminsAsk = _branchAdminsApi.fetchBranchAdmins(branchId);
    QList<BranchAdminUser> admins;
    try {
        // Until the employees have arrived only local variables are written, so the check of self
        // can wait until then.
        admins = co_await std::move(adminsAsk);
    } catch (const std::exception &) {
        // A branch administrator may not list administrators: the employees alone are listed.
    }
    try {
        const EmployeesListResult staff = co_await std::move(staffAsk);
        if (!self)
            co_return;
        // Employees go in first. When an administrator's employee record is also in the staff
        // list, the employee row is the one kept below.
        QList<Person> joined;
        for (const EmployeeListRow &row : staff.items)
            joined.append(Person::fromEmployeeRow(row));
        for (const BranchAdminUser &admin : admins) {
            // An administrator without an employee record has no employee id to book a bonus or
            // deduction on, and is left out.
            if (!admin.proxyEmployeeId.value_or(QString()).trimmed().isEmpty())
                joined.append(Person::fromBranchAdmin(admin));
        }
        QList<Person> kept;
        QSet<QString> seen;
        for (const Person &person : joined) {
            // Ids are compared trimmed, so "7" and " 7" count as one person and the first one
            // stays. A blank id is dropped because it could not be sent.
            const QString key = person.id.trimmed();
            if (key.isEmpty() || seen.contains(key))
                continue;
            seen.insert(key);
            kept.append(person);
        }
        employees.set(std::move(kept));
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        // A list loaded earlier stays in place after a failed reload; then the snackbar is the
        // only sign of the failure.
        notifyBottom(attention(), displayMessage(e));
        // The opened list says so with its retry, never an empty list.
        if (employees.peek().isEmpty())
            employeesFailure.set(displayMessage(e));
    }
    // Reached after success and after a caught failure alike, which lets retryEmployees work
    // again.
    isLoadingEmployees.set(false);
}

template <FinanceMovementKind Kind> auto FinanceEntryController<Kind>::filteredEmployees() const -> QList<Person>
{
    const QString query = searchQuery.get().trimmed().toLower();
    const QList<Person> &all = employees.get();
    if (query.isEmpty())
        return all;
    QList<Person> matching;
    for (const Person &person : all) {
        if (person.name.toLower().contains(query))
            matching.append(person);
    }
    return matching;
}

template <FinanceMovementKind Kind> auto FinanceEntryController<Kind>::selectedEmployee() const -> std::optional<Person>
{
    // Only the id is stored, and the person is looked up in the current list each time. If a
    // reload no longer brings that id, the selection counts as empty and onApply asks for a person
    // again.
    const std::optional<QString> &id = selectedEmployeeId.get();
    if (!id)
        return std::nullopt;
    for (const Person &person : employees.get()) {
        if (person.id == *id)
            return person;
    }
    return std::nullopt;
}

template <FinanceMovementKind Kind> bool FinanceEntryController<Kind>::isOtherReasonSelected() const
{
    return selectedReason.get() == FinanceEntryTexts::otherReason();
}

template <FinanceMovementKind Kind> void FinanceEntryController<Kind>::retryEmployees()
{
    // A retry during a running load is ignored, so two answers do not compete for the list.
    if (!isLoadingEmployees.peek())
        platform::detach(this, _loadEmployees());
}

template <FinanceMovementKind Kind> void FinanceEntryController<Kind>::selectEmployee(const Person &person)
{
    // Putting the name into the search field also changes searchQuery through the connection made
    // in onInit, so the list stays narrowed to that name until opening it clears the text.
    selectedEmployeeId.set(person.id);
    searchController.set(person.name);
    assigneesExpanded.set(false);
}

template <FinanceMovementKind Kind> void FinanceEntryController<Kind>::openAssigneesExpanded()
{
    // Clearing the text brings back the full list; the person already selected stays selected.
    assigneesExpanded.set(true);
    searchController.set(QString());
}

template <FinanceMovementKind Kind> void FinanceEntryController<Kind>::toggleAssigneesExpanded()
{
    const bool opening = !assigneesExpanded.peek();
    assigneesExpanded.set(opening);
    // Only opening clears the search text; closing leaves the field as it is.
    if (opening)
        searchController.set(QString());
}

template <FinanceMovementKind Kind> QCoro::Task<> FinanceEntryController<Kind>::pickReason()
{
    QPointer self(this);
    const FinanceEntryTexts words = texts();
    const std::optional<QString> choice
        = co_await CommonPrompts::current().pickFromSheet(words.sheetTitle, words.presets);
    if (!self || !choice)
        co_return;
    selectedReason.set(*choice);
    // A preset makes the own reason meaningless. Clearing it also keeps hasTypedValues from
    // counting text that would not be sent.
    if (*choice != FinanceEntryTexts::otherReason())
        customReasonController.set(QString());
}

template <FinanceMovementKind Kind> QString FinanceEntryController<Kind>::buildReasonForApi() const
{
    // With the preset "late" and the description "20 minutes" the result is "late — 20 minutes";
    // with a blank description it is just "late".
    const QString base = selectedReason.peek() == FinanceEntryTexts::otherReason()
        ? customReasonController.peek().trimmed()
        : selectedReason.peek().trimmed();
    const QString extra = descriptionController.peek().trimmed();
    return extra.isEmpty() ? base : base + u" — "_s + extra;
}

template <FinanceMovementKind Kind> void FinanceEntryController<Kind>::captureBonusOccurredAt()
{
    // The organisation's wall clock is copied field by field into a QDateTime marked as UTC: 14:30
    // there is stored as 14:30, with no shift by the device's own zone.
    const CivilDateTime wall = OrganizationTimezone::utcToOrgWallNaive(OrganizationTimezone::orgNowUtc());
    const QDateTime wallTime(wall.date().toQDate(), wall.time(), QTimeZone::utc());
    occurredDateLabel.set(AppTimeFormat::ymdSlash(wallTime, false));
    occurredTimeLabel.set(AppTimeFormat::time12h(wallTime, false));
}

template <FinanceMovementKind Kind> bool FinanceEntryController<Kind>::hasTypedValues() const
{
    // The initial "0.00" reads as 0, so an untouched form counts as empty. A chosen person or
    // preset alone does not count as typed.
    return typedAmount(amountController.peek()) != 0 || !customReasonController.peek().trimmed().isEmpty()
        || !descriptionController.peek().trimmed().isEmpty();
}

template <FinanceMovementKind Kind> void FinanceEntryController<Kind>::onApply()
{
    const FinanceEntryTexts words = texts();
    const QString amount = amountController.peek().trimmed();
    if (employees.peek().isEmpty()) {
        notifyTop(attention(), FinanceEntryTexts::tr("لا يوجد موظفون في هذا الفرع"));
    } else if (!selectedEmployee()) {
        // Only an empty text, "0" and "0.00" count as a missing amount here. Whether another text
        // is a positive number is decided by typedAmount in onConfirm.
        notifyTop(attention(), FinanceEntryTexts::tr("يرجى تحديد الموظف"));
    } else if (amount.isEmpty() || amount == u"0"_s || amount == u"0.00"_s) {
        notifyTop(attention(), words.amountMissing);
    } else if (selectedReason.peek().trimmed().isEmpty()) {
        notifyTop(attention(), words.reasonMissing);
    } else if (isOtherReasonSelected() && customReasonController.peek().trimmed().isEmpty()) {
        notifyBottom(attention(), FinanceEntryTexts::tr("عند اختيار «غير ذلك» يرجى كتابة السبب في الحقل المخصص"));
    } else {
        // Taken again right before the page opens, so the labels show the moment of applying and
        // not the moment the form was opened.
        captureBonusOccurredAt();
        PayrollPrompts::current().openMovementConfirmation(Kind);
    }
}

template <FinanceMovementKind Kind> QCoro::Task<> FinanceEntryController<Kind>::onConfirm()
{
    // Nothing waits between this test and raising the flag below, so a second tap cannot slip in
    // between and send the movement twice.
    if (isSubmitting.peek())
        co_return;
    // The person is copied, so the request keeps its id even if the selection changes while it
    // runs.
    const std::optional<Person> person = selectedEmployee();
    if (!person)
        co_return;
    const FinanceEntryTexts words = texts();
    const double amount = typedAmount(amountController.peek());
    // Unreadable text arrives here as 0, so this one test turns away "abc", "0.0" and "-5" alike.
    if (amount <= 0) {
        notifyTop(attention(), words.amountInvalid);
        co_return;
    }
    const QString reason = buildReasonForApi();
    if (reason.trimmed().isEmpty()) {
        notifyTop(attention(), words.reasonBlank);
        co_return;
    }
    QPointer self(this);
    isSubmitting.set(true);
    try {
        // The branch is picked at compile time, so each instantiation contains just its own
        // request.
        if constexpr (Kind == FinanceMovementKind::bonus)
            co_await _financeApi.createBonus(person->id, reason, amount);
        else
            co_await _financeApi.createDeduction(person->id, reason, amount);
        if (!self)
            co_return;
        // Sent only once the server has accepted the movement, so whoever reloads on this notice
        // can find it there.
        Workspace::send(WorkspaceNotice::financeChanged);
        //: A text of the finance entry screen.
        notifyTop(FinanceEntryTexts::tr("تم"), words.success);
        // Closing the pages removes this controller on the next turn of the event loop, not at once.
        if (platform::Navigator *navigator = platform::Navigator::current())
            navigator->popUntil(routes::branchHome);
    } catch (const std::exception &e) {
        // A failure does not leave the page or clear the form; once the flag below is lowered, the
        // same values can be confirmed again.
        if (!self)
            co_return;
        notifyBottom(attention(), displayMessage(e));
    }
    if (self)
        isSubmitting.set(false);
}

// The template bodies live in this source file and the header declares both kinds extern, so they
// must be instantiated here. A further kind needs a line in both places, or linking fails.
template class FinanceEntryController<FinanceMovementKind::bonus>;
template class FinanceEntryController<FinanceMovementKind::deduction>;

} // namespace corvantile
