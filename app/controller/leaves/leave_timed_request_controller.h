#pragma once

#include "model/employees/employee_detail.h"
#include "model/leaves/leave_picked_employee.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// A manager's hourly leave for one person: the person (with his record, for the shift), the day, the start and
// end time and a note. The shift decides how many punches the leave needs; one that needs none is refused.
// Owned by its page; emits created() with the leave log's arguments once the leave is recorded.
class LeaveTimedRequestController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveTimedRequestController)

public:
    static constexpr int kNoteMaxLength = 500;
    // Where the time pickers open until a time is chosen.
    [[nodiscard]] static QTime defaultStart() { return {10, 0}; }
    [[nodiscard]] static QTime defaultEnd() { return {12, 0}; }

    explicit LeaveTimedRequestController(QObject *parent = nullptr);
    ~LeaveTimedRequestController() override;

    platform::Observable<std::optional<LeavePickedEmployee>> picked;
    platform::Observable<bool> loadingDetail {false};
    platform::Observable<bool> submitting {false};
    platform::Observable<std::optional<QDate>> day;
    platform::Observable<std::optional<QTime>> startTime;
    platform::Observable<std::optional<QTime>> endTime;
    // The note as typed; the page's field writes it.
    QString note;

    // The picked person's record once loaded; none while loading or after a failure.
    [[nodiscard]] const std::optional<EmployeeDetail> &detail() const { return _detail; }

    // "hh:mm" on the 12-hour clock and "ص" or "م" ("پ.ن" or "د.ن").
    [[nodiscard]] static QString formatTime(QTime time);

    [[nodiscard]] QCoro::Task<> pickEmployee();
    [[nodiscard]] QCoro::Task<> pickDay();
    [[nodiscard]] QCoro::Task<> pickStartTime();
    [[nodiscard]] QCoro::Task<> pickEndTime();
    [[nodiscard]] QCoro::Task<> submit();

Q_SIGNALS:
    // "employee_id", "name" and "role" of the person, for the leave log that takes the page's place.
    void created(const QVariantMap &logArguments);

private:
    std::optional<EmployeeDetail> _detail;
};

} // namespace corvantile
