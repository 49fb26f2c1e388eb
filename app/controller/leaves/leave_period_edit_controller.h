#pragma once

#include "model/leaves/employee_leave_period_row.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The edit form of one granted leave period: its days, for an hourly leave the day and times, the paid flag and
// the note. Nothing is checked before sending; a refusal keeps the form. Owned by its sheet; emits saved() once
// the server took the change.
class LeavePeriodEditController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeavePeriodEditController)

public:
    explicit LeavePeriodEditController(EmployeeLeavePeriodRow row, QObject *parent = nullptr);
    ~LeavePeriodEditController() override;

    // The kind in lower case, none or empty counting as daily, is one of the daily kinds.
    [[nodiscard]] static bool isDailyKind(const std::optional<QString> &kind);
    // "HH:mm" or "HH:mm:ss" by its hours and minutes; none when it does not read.
    [[nodiscard]] static std::optional<QTime> storedTime(const std::optional<QString> &text);
    // Cancels the period and says so in a snackbar; true only when it was cancelled.
    [[nodiscard]] static QCoro::Task<bool> cancelPeriod(EmployeeLeavePeriodRow row);

    [[nodiscard]] const EmployeeLeavePeriodRow &row() const { return _row; }
    // The kind is exactly "timed".
    [[nodiscard]] bool isTimed() const;
    [[nodiscard]] bool isDaily() const { return isDailyKind(_row.leaveKind); }

    platform::Observable<QDate> startDay;
    platform::Observable<QDate> endDay;
    platform::Observable<QTime> startTime;
    platform::Observable<QTime> endTime;
    platform::Observable<bool> paid {true};
    platform::Observable<bool> saving {false};
    // The note as typed; the form's field writes it.
    QString note;

    [[nodiscard]] QCoro::Task<> pickStartDate();
    [[nodiscard]] QCoro::Task<> pickEndDate();
    [[nodiscard]] QCoro::Task<> pickTime(bool start);
    [[nodiscard]] QCoro::Task<> save();

Q_SIGNALS:
    void saved();

private:
    EmployeeLeavePeriodRow _row;
};

} // namespace corvantile
