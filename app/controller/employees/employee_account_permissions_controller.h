#pragma once

#include "core/json_reader.h"
#include "core/load_state.h"
#include "model/employees/employee_account_permissions.h"
#include "model/employees/employee_list_row.h"
#include "service_layer/branch_admins_api_service.h"
#include "service_layer/employees_api_service.h"

#include "platform/controller.h"
#include "platform/observable.h"
#include "platform/timer.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTime>

#include <chrono>
#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

class BranchAdminsController;

// The account permissions of one branch administrator or employee: the account type, the sign-in data, the
// administrator's branches and switches, the employee's leave-management delegation and the salary and attendance
// terms. Loads the set when it starts (an employee id wins over a user id), checks an administrator's e-mail
// 450 ms after it changes and saves through the employees service, or the branch administrators service when
// only a user id was given. Dialogs and the time picker go through Prompts. It works with the registered
// BranchAdminsController, found when it starts.
class EmployeeAccountPermissionsController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeAccountPermissionsController)

public:
    static constexpr std::chrono::milliseconds kEmailCheckDelay {450};

    EmployeeAccountPermissionsController(
        std::optional<QString> branchAdminUserId, std::optional<QString> employeeId, QObject *parent = nullptr);
    ~EmployeeAccountPermissionsController() override;

    [[nodiscard]] const std::optional<QString> &branchAdminUserId() const { return _branchAdminUserId; }
    [[nodiscard]] const std::optional<QString> &employeeId() const { return _employeeId; }
    [[nodiscard]] BranchAdminsController *branchAdmins() const;

    // The last set applied, and its ids as the server gives them.
    [[nodiscard]] const std::optional<EmployeeAccountPermissions> &loaded() const { return _loaded; }
    [[nodiscard]] const std::optional<QString> &loadedEmployeeId() const { return _loadedEmployeeId; }
    [[nodiscard]] const std::optional<QString> &loadedUserId() const { return _loadedUserId; }

    // Text fields: the page writes them on every keystroke.
    platform::Observable<QString> emailField;
    platform::Observable<QString> passwordField; // never filled by a load; empty keeps the password
    platform::Observable<QString> employeeNumberField;
    platform::Observable<QString> salaryField;
    platform::Observable<QString> checkInDeductionField;
    platform::Observable<QString> checkOutDeductionField;
    platform::Observable<QString> allowedLateMinutesField;
    platform::Observable<QString> allowedEarlyCheckoutMinutesField;
    platform::Observable<QString> flexibleRequiredHoursField;
    platform::Observable<QString> leaveManageSearchField;

    platform::Observable<bool> isLoading {true};
    // The permissions against the server: loading until they answer, shown, or failed with nothing shown (the
    // failure view, whose retry asks again; no form and no save meanwhile).
    platform::Observable<LoadState> permissionsLoad;
    platform::Observable<bool> isSaving {false};
    platform::Observable<bool> isBranchAdminAccount {false};
    platform::Observable<bool> attendanceEnabled {false};
    platform::Observable<bool> tasksEnabled {false};
    platform::Observable<bool> isMonthlySalary {true};
    platform::Observable<QStringList> selectedBranchIds; // in the order ticked
    platform::Observable<bool> fullDayAbsenceDeduction {true};
    platform::Observable<bool> flexibleWorkHours {false};
    platform::Observable<QTime> arrival {QTime(9, 0)};
    platform::Observable<QTime> departure {QTime(17, 0)};
    platform::Observable<bool> leaveManageEnabled {false};
    platform::Observable<QStringList> leaveManageEmployeeIds;
    platform::Observable<QList<EmployeeListRow>> leaveManageCandidates;
    platform::Observable<bool> isLoadingLeaveManageCandidates {false};
    platform::Observable<QString> leaveManageQuery; // follows leaveManageSearchField
    platform::Observable<std::optional<bool>> emailAvailable;
    platform::Observable<bool> checkingEmail {false};

    [[nodiscard]] static QString pageTitle();
    // An employee account always; an administrator only with attendance or tasks on.
    [[nodiscard]] bool showFinanceSection() const;

    void setAccountType(bool branchAdmin);
    void toggleBranch(const QString &branchId, bool checked);
    void setLeaveManageEnabled(bool on);
    // Ticking turns the delegation on; unticking never turns it off.
    void toggleLeaveManageEmployee(const QString &employeeId, bool checked);
    void clearLeaveManageSearch();
    [[nodiscard]] QList<EmployeeListRow> filteredLeaveManageCandidates() const;

    QCoro::Task<> pickArrival();
    QCoro::Task<> pickDeparture();

    // Never fails: refusals and a failed request are warning dialogs and keep every entry. A success shows its
    // dialog and closes the page with true. Does nothing before the permissions answered.
    QCoro::Task<> save();
    // The failure view's retry: the permissions asked again.
    void retryLoad();

    // Writes the request body in the order the server reads it; returns the refusal that stops the save, or "".
    [[nodiscard]] QString buildPayload(json::Json &body) const;

    // Spreads a set over the fields; for an employee account the colleagues are loaded again.
    void applyLoaded(const EmployeeAccountPermissions &permissions);

Q_SIGNALS:
    // The first load has been applied, or has failed: with the failure view, or closing the page without an id.
    void loadFinished();
    // A colleague list has been applied (or failed).
    void leaveManageCandidatesFinished();
    void emailCheckFinished();

protected:
    void onInit() override;
    void onClose() override;

private:
    QCoro::Task<> _load();
    QCoro::Task<> _loadLeaveManageCandidates();
    void _onEmailChanged();
    QCoro::Task<> _checkEmail();
    [[nodiscard]] QString _validationRefusal() const;
    QCoro::Task<> _dialogWarning(QString message);
    QCoro::Task<> _dialogInfo();
    QCoro::Task<> _dialogSuccess();
    // Closes the form's own page with the result, with whatever was opened over it.
    void _closePage(const QVariant &result = {});

    // The route this form is tied to: the page that closes when it is done.
    quint64 _pageRoute = 0;

    std::optional<QString> _branchAdminUserId;
    std::optional<QString> _employeeId;
    QPointer<BranchAdminsController> _branchAdmins;

    std::optional<EmployeeAccountPermissions> _loaded;
    std::optional<QString> _loadedEmployeeId;
    std::optional<QString> _loadedUserId;
    QString _lastCheckedEmail;
    quint64 _candidatesTicket = 0;

    platform::Timer _emailCheckTimer {this};
    EmployeesApiService _employees;
    BranchAdminsApiService _branchAdminsService;
};

} // namespace corvantile
