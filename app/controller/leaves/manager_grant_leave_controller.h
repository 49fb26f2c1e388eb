#pragma once

#include "model/leaves/leave_picked_employee.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QDate>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// A manager's grant of whole days of leave to chosen employees or to every employee of the branch. Owned by its
// page; emits finished() once the leave has been granted (the page then closes, without a result).
class ManagerGrantLeaveController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ManagerGrantLeaveController)

public:
    explicit ManagerGrantLeaveController(QObject *parent = nullptr);
    ~ManagerGrantLeaveController() override;

    platform::Observable<QList<LeavePickedEmployee>> picked;
    platform::Observable<bool> allEmployees {false};
    platform::Observable<std::optional<QDate>> startDay;
    platform::Observable<std::optional<QDate>> endDay;
    platform::Observable<bool> paid {true};
    platform::Observable<bool> submitting {false};

    // The value of the employees row.
    [[nodiscard]] static QString employeesSummary(bool allEmployees, const QList<LeavePickedEmployee> &picked);
    [[nodiscard]] QString employeesSummary() const;
    // "yyyy/MM/dd".
    [[nodiscard]] static QString dayLabel(const QDate &day);
    // 1 January of last year to 31 December of the year after next (the device's years).
    [[nodiscard]] static QDate firstSelectableDay();
    [[nodiscard]] static QDate lastSelectableDay();

    [[nodiscard]] QCoro::Task<> pickEmployees();
    [[nodiscard]] QCoro::Task<> pickStart();
    [[nodiscard]] QCoro::Task<> pickEnd();
    [[nodiscard]] QCoro::Task<> submit();

Q_SIGNALS:
    void finished();

private:
    [[nodiscard]] static QDate _deviceToday();
};

} // namespace corvantile
