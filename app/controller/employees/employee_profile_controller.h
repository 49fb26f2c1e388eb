#pragma once

#include "model/employees/employee_detail.h"
#include "service_layer/aiface_terminal_push_service.h"

#include "platform/observable.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// Who the profile is of, as the roster row gives it.
struct EmployeeProfileSubject
{
    QString employeeId;
    QString branchId; // the manager's branch
    QString name; // shown until the record has loaded
    QString jobTitle;
};

struct EmployeeProfileState
{
    QString displayName;
    QString displayRole;
    std::optional<EmployeeDetail> record;
    bool loading = true;
    std::optional<QString> error;
    bool activationBusy = false;
    bool syncBusy = false;
    // Bumps on every load that succeeded: the tabs are made anew and load again.
    int generation = 0;
};

// A manager's profile of one employee: the record, suspension, the edit form and the push to the branch terminal.
// Loads are numbered: only the latest one writes. Owned by its page.
class EmployeeProfileController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeProfileController)

public:
    explicit EmployeeProfileController(EmployeeProfileSubject subject, QObject *parent = nullptr);
    ~EmployeeProfileController() override;

    [[nodiscard]] const EmployeeProfileSubject &subject() const { return _subject; }
    // Stored role "org_admin" or "branch_admin"; only hides controls, the server decides.
    [[nodiscard]] static bool isManager();

    // Schedules the first load for the next turn of the event loop.
    void start();
    [[nodiscard]] QCoro::Task<> load();
    // Suspending asks first; activating does not.
    [[nodiscard]] QCoro::Task<> setEmployeeActive(bool activate);
    // The employee form; a saved edit replaces the record and is confirmed in a dialog.
    [[nodiscard]] QCoro::Task<> editEmployee();
    // Queues the employee, with the stored face image, to the branch terminal.
    [[nodiscard]] QCoro::Task<> syncToTerminal();

    platform::Observable<EmployeeProfileState> state;

private:
    void _apply(const EmployeeDetail &record);

    EmployeeProfileSubject _subject;
    AifaceTerminalPushService _terminal;
    quint64 _ticket = 0;
};

} // namespace corvantile
