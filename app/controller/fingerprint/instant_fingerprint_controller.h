#pragma once

#include "controller/selectable_employee_picker.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/instant_fingerprint_api_service.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The manager's instant-fingerprint request: the branch's active employees to choose from (or all), the response
// window, the optional fixed deduction and the sending of the batch.
class InstantFingerprintController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InstantFingerprintController)

public:
    static constexpr int kDefaultDurationMinutes = 5;

    explicit InstantFingerprintController(QObject *parent = nullptr);
    ~InstantFingerprintController() override;

    // Active employees only; "employee_id" of the route preselected.
    SelectableEmployeePicker picker {SelectableEmployeePicker::Options {.activeOnly = true}};
    platform::Observable<QString> deductionController;
    platform::Observable<int> durationMinutes {kDefaultDurationMinutes};
    platform::Observable<bool> submitting {false};
    // Why the employees could not be loaded; loadEmployees() then asks again.
    platform::Observable<std::optional<QString>> employeesError;

    [[nodiscard]] std::optional<QString> branchId() const { return _branchId; }
    [[nodiscard]] std::optional<QString> employeeId() const { return _employeeId; }

    void setDurationMinutes(int minutes) { durationMinutes.set(minutes); }
    // Never throws; returns when the batch was sent or refused.
    [[nodiscard]] QCoro::Task<> submit();
    // Finished when the first employee load has ended (tests).
    [[nodiscard]] QCoro::Task<> loadEmployees();

    // Trimmed, without ",", a number above 0; anything else gives none.
    [[nodiscard]] static std::optional<double> parseDeduction(const QString &text);

protected:
    void onInit() override;

private:
    [[nodiscard]] QString _resolveBranchId() const;

    std::optional<QString> _branchId;
    std::optional<QString> _employeeId;
    EmployeesApiService _employees;
    InstantFingerprintApiService _service;
    bool _loadStarted = false;
};

} // namespace corvantile
