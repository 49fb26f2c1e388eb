/*
 * Sends a manager's manual attendance entry, or its cancellation, to the attendance service and
 * reports success in a snackbar. Both methods await the service before showing anything, so its
 * exception ends the coroutine first and reaches whoever awaits the task. The request identifies
 * the employee by id; the name appears only in the message.
 */
#include "controller/attendance/manager_attendance_actions_helper.h"

#include "utils/app_colors.h"

#include "platform/navigator.h"
#include "platform/snackbar.h"

#include <QCoreApplication>

/* TRANSLATOR ManagerAttendanceActions

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

namespace {

void showSuccess(const QString &message)
{
    // Without a navigator there is nowhere to show the message. The service call has already
    // succeeded by then, so this returns quietly instead of making the action look failed.
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    platform::Snackbar snackbar;
    //: A title of the manager attendance actions helper.
    snackbar.title = QCoreApplication::translate("ManagerAttendanceActions", "تم بنجاح");
    snackbar.message = message;
    snackbar.background = AppColors::successBackground();
    snackbar.textColor = AppColors::forest();
    navigator->showSnackbar(snackbar);
}

} // namespace

ManagerAttendanceActionsHelper::ManagerAttendanceActionsHelper(AttendanceApiService service)
    : _service(service)
{ }

QCoro::Task<> ManagerAttendanceActionsHelper::addRecord(
    QString attendanceType, QString employeeId, QString employeeName, QString timeHhmm, QString workDate) const
{
    co_await _service.managerManualCreateAttendance(attendanceType, employeeId, timeHhmm, workDate.trimmed());
    showSuccess(QCoreApplication::translate("ManagerAttendanceActions", "تمت إضافة السجل لـ %1").arg(employeeName));
}

QCoro::Task<> ManagerAttendanceActionsHelper::cancelRecord(
    QString attendanceType, QString employeeId, QString employeeName, QString workDate) const
{
    co_await _service.managerManualDeleteAttendance(attendanceType, employeeId, workDate.trimmed());
    showSuccess(QCoreApplication::translate("ManagerAttendanceActions", "تم إلغاء السجل لـ %1").arg(employeeName));
}

} // namespace corvantile
