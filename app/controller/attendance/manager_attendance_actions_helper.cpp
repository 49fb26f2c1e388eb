#include "controller/attendance/manager_attendance_actions_helper.h"

#include "platform/navigator.h"
#include "platform/snackbar.h"

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

void showSuccess(const QString &message)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    platform::Snackbar snackbar;
    snackbar.title = u"تم بنجاح"_s;
    snackbar.message = message;
    snackbar.background = QColor(0xEA, 0xFB, 0xF2);
    snackbar.textColor = QColor(0x16, 0x65, 0x34);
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
    showSuccess(u"تمت إضافة السجل لـ "_s + employeeName);
}

QCoro::Task<> ManagerAttendanceActionsHelper::cancelRecord(
    QString attendanceType, QString employeeId, QString employeeName, QString workDate) const
{
    co_await _service.managerManualDeleteAttendance(attendanceType, employeeId, workDate.trimmed());
    showSuccess(u"تم إلغاء السجل لـ "_s + employeeName);
}

} // namespace corvantile
