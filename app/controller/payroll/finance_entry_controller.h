#pragma once

#include "model/payroll/finance_entry_person.h"
#include "service_layer/branch_admins_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/finance_api_service.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

using namespace Qt::StringLiterals;

// The texts in which the bonus flow and the deduction flow differ; Arabic in both interface languages.
struct FinanceEntryTexts
{
    Q_DECLARE_TR_FUNCTIONS(FinanceEntryTexts)

public:
    QString sheetTitle;
    QStringList presets; // the last one is the own reason
    QString amountMissing;
    QString reasonMissing;
    QString amountInvalid;
    QString reasonBlank;
    QString success;

    [[nodiscard]] static FinanceEntryTexts of(FinanceMovementKind kind);
    // The preset that asks for an own reason.
    [[nodiscard]] static QString otherReason();
};

// One bonus or one deduction for one person of the current branch: the people to pick (employees, then branch
// administrators through their employee records), the form, its checks, the confirmation and the one request.
// SalaryBonusController and SalaryDeductionController are this flow on their two kinds.
template <FinanceMovementKind Kind> class FinanceEntryController : public platform::Controller
{
public:
    using Person = FinanceEntryPerson<Kind>;
    static constexpr FinanceMovementKind kind = Kind;

    explicit FinanceEntryController(QObject *parent = nullptr);
    ~FinanceEntryController() override;
    FinanceEntryController(const FinanceEntryController &) = delete;
    FinanceEntryController &operator=(const FinanceEntryController &) = delete;

    [[nodiscard]] static FinanceEntryTexts texts() { return FinanceEntryTexts::of(Kind); }

    // The picker's input: the search text while the list is open, the chosen person's name after a choice.
    platform::Observable<QString> searchController;
    platform::Observable<QString> amountController {u"0.00"_s};
    platform::Observable<QString> descriptionController;
    platform::Observable<QString> customReasonController;
    platform::Observable<bool> assigneesExpanded {false};
    // Follows searchController on every change.
    platform::Observable<QString> searchQuery;
    platform::Observable<std::optional<QString>> selectedEmployeeId;
    platform::Observable<QString> selectedReason;
    // The organisation's date ("yyyy/MM/dd") and 12-hour time of the last apply; shown only, never sent.
    platform::Observable<QString> occurredDateLabel;
    platform::Observable<QString> occurredTimeLabel;
    platform::Observable<QList<Person>> employees;
    platform::Observable<bool> isLoadingEmployees {false};
    // The user's words for a failed list with nobody to pick; empty otherwise.
    platform::Observable<QString> employeesFailure;
    platform::Observable<bool> isSubmitting {false};

    // The people whose name holds the trimmed search text, letter case aside; all of them for an empty text.
    [[nodiscard]] QList<Person> filteredEmployees() const;
    [[nodiscard]] std::optional<Person> selectedEmployee() const;
    [[nodiscard]] bool isOtherReasonSelected() const;
    // Whether the person typed an amount, an own reason or a description that leaving the form would lose.
    [[nodiscard]] bool hasTypedValues() const;

    void selectEmployee(const Person &person);
    // Asks for the people again after a failed list.
    void retryEmployees();
    void openAssigneesExpanded();
    void toggleAssigneesExpanded();
    // The reason sheet; closing it without a choice changes nothing.
    QCoro::Task<> pickReason();
    // The preset or the own reason, then " — " and the description when there is one; all trimmed.
    [[nodiscard]] QString buildReasonForApi() const;
    void captureBonusOccurredAt();
    // Checks the form in order (the first problem is a snackbar) and opens the confirmation page.
    void onApply();
    // Sends the one request unless one is running; success goes back to the branch home.
    QCoro::Task<> onConfirm();

protected:
    void onInit() override;

private:
    QCoro::Task<> _loadEmployees();

    EmployeesApiService _employeesApi;
    BranchAdminsApiService _branchAdminsApi;
    FinanceApiService _financeApi;
};

extern template class FinanceEntryController<FinanceMovementKind::bonus>;
extern template class FinanceEntryController<FinanceMovementKind::deduction>;

} // namespace corvantile
