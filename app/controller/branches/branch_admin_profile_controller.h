#pragma once

#include "model/branches/branch_admin_attendance_profile.h"
#include "model/branches/branch_admin_user.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// One branch administrator's profile: his record, the attendance switch and the proxy employee that carries his
// attendance and pay. Owned by its page; answers that arrive after it is gone are dropped.
class BranchAdminProfileController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminProfileController)

public:
    explicit BranchAdminProfileController(BranchAdminUser admin, QObject *parent = nullptr);
    ~BranchAdminProfileController() override;

    platform::Observable<BranchAdminUser> admin;
    platform::Observable<bool> isLoading {true};
    platform::Observable<bool> isBusy {false};
    platform::Observable<bool> attendanceEnabled {false};
    platform::Observable<bool> faceRegistered {false};
    platform::Observable<std::optional<QString>> proxyEmployeeId;
    platform::Observable<QString> workStart {u"09:00"_s};
    platform::Observable<QString> workEnd {u"17:00"_s};
    // Why the last load of the attendance profile failed; the values above then come from the list's record.
    platform::Observable<std::optional<QString>> loadError;

    // The full name trimmed, or the e-mail when it is blank.
    [[nodiscard]] static QString displayName(const BranchAdminUser &admin);
    // 3 while the attendance is on, else 2.
    [[nodiscard]] int tabCount() const { return attendanceEnabled.get() ? 3 : 2; }

    // The attendance profile; a failure falls back to the record, without a proxy employee.
    QCoro::Task<> load();
    QCoro::Task<> toggleAttendance(bool enabled);
    // Enables the attendance again so that the server sets the proxy employee up; nothing while busy or off.
    QCoro::Task<> repairProxyEmployee();
    // The form on this administrator; its saved record, or the list's copy when closed without saving.
    QCoro::Task<> editInfo();

private:
    void _apply(const BranchAdminAttendanceProfile &profile);
    // Sends the switch and applies the answer; a failure is shown. True when it went through.
    QCoro::Task<bool> _setAttendance(bool enabled);
    quint64 _loadGeneration = 0;
};

} // namespace corvantile
