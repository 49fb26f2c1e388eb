#pragma once

#include "rules/manager_attendance_log_helpers.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvantile {

using ManagerAddCallback = std::function<void(const QString &attendanceType, const QString &timeHhmm)>;
using ManagerCancelCallback = std::function<void(const QString &attendanceType)>;

// The 36-unit cell at the end of a day card: empty when the day allows nothing, a spinner while the busy key is
// of this day, otherwise the three-dot button that opens the day's correction menu.
[[nodiscard]] QWidget *managerAttendanceDayMenuButton(const std::optional<QString> &busyKey,
    const ManagerDayAttendanceContext &context, const ManagerAddCallback &onAdd, const ManagerCancelCallback &onCancel,
    QWidget *parent = nullptr);

// The add dialog over the current navigator, proposing the time (09:00 when it does not read); the chosen "HH:mm",
// or none when closed without adding.
[[nodiscard]] QCoro::Task<std::optional<QString>> showManagerAddRecordDialog(
    QString title, QString employeeName, QString proposedHhmm);
// The warning dialog; true when the cancellation was confirmed.
[[nodiscard]] QCoro::Task<bool> showManagerCancelRecordDialog(QString title, QString employeeName);

} // namespace corvantile
