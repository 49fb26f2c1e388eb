#pragma once

#include "core/civil_date.h"
#include "model/branches/branch_admin_user.h"
#include "model/branches/branch_item.h"
#include "model/fingerprint/instant_fingerprint_assignment_row.h"
#include "model/leaves/leave_detail_view_data.h"
#include "model/leaves/leave_picked_employee.h"
#include "model/payroll/finance_movement.h"
#include "model/payroll/salary_summary_log_request.h"
#include "model/tasks/recurring_task_scope.h"
#include "model/tasks/task_list_row.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

#include <qcoro/qcorotask.h>

namespace corvantile {

// The employee's own check-in or check-out with a face photo; onDone runs after the record was taken.
struct AttendanceFaceCaptureRequest
{
    QString employeeName;
    QString employeeId;
    QString attendanceType; // check_in or check_out
    std::optional<double> latitude;
    std::optional<double> longitude;
    // Posts the attendance record with the face photo; throws with the display message on failure.
    std::function<QCoro::Task<>(QString photo)> submit;
    std::function<QCoro::Task<>()> onDone;
};

// The completion form of a task: pickImage asks for one image file (none when cancelled); submit uploads and
// records the completion with the trimmed note (none when blank) and the chosen image path ("" for none), and
// throws with the display message on failure.
struct TaskCompletionFormRequest
{
    std::function<QCoro::Task<std::optional<QString>>()> pickImage;
    std::function<QCoro::Task<TaskListRow>(std::optional<QString>, QString)> submit;
};

// The face check-in at one stop of a visit task. freshPosition gives a quick fix (either part missing: none);
// submit sends the Base64 photo with the position known at that moment and gives the success text, or throws with
// the display message; onSuccess runs after the server took it.
struct VisitFaceCaptureRequest
{
    QString taskId;
    QString locationId;
    QString employeeName;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::function<QCoro::Task<std::pair<std::optional<double>, std::optional<double>>>()> freshPosition;
    using Submit = std::function<QCoro::Task<QString>(QString, std::optional<double>, std::optional<double>)>;
    Submit submit;
    std::function<QCoro::Task<>()> onSuccess;
};

// Where the full-screen geofence map picker of a branch opens; either coordinate missing: its default centre.
struct BranchMapPickerRequest
{
    std::optional<double> initialLatitude;
    std::optional<double> initialLongitude;
    double initialRadiusMeters = 100;
};

// The administrator picked in the action log's filter dialog, or "all".
struct BranchAdminFilterChoice
{
    bool all = false;
    std::optional<QString> email;
    QString label;
};

// What controllers ask of the screen (dialogs, sheets, pickers, pushed pages) without building a widget. The
// view layer answers by default (ViewPrompts); a test installs its own answers and restores the default.
class Prompts
{
public:
    enum class Feedback { notice, failure };
    enum class DialogKind { info, warning, success, danger };

    Prompts() = default;
    virtual ~Prompts();
    Prompts(const Prompts &) = delete;
    Prompts &operator=(const Prompts &) = delete;

    // The installed answers; throws std::logic_error when none are installed.
    [[nodiscard]] static Prompts &current();
    // Installs the answers (nullptr: none); returns the ones installed before.
    static Prompts *install(Prompts *prompts);
    // Installs the given answers only when none are installed.
    static void installDefault(Prompts *prompts);

    // The sign-in feedback card; completes when it has closed.
    virtual QCoro::Task<> showFeedback(Feedback kind, QString title, QString message) = 0;
    // The sign-out question; true only when the user chose to sign out.
    virtual QCoro::Task<bool> confirmSignOut(QString question, QString cancelLabel, QString confirmLabel) = 0;
    // The branch picker; chosen runs once for the row the user picks, after which the picker closes.
    virtual void pickBranch(
        QList<BranchItem> branches, QString currentBranchId, std::function<void(const BranchItem &)> chosen)
        = 0;

    struct MonthChoice
    {
        int year = 0;
        int month = 0;
    };
    // The month dialog: the years organisationYear - 2 to + 2 and the months 1 to 12, preselected at year and
    // month (a year outside the list stays unless another is picked); nothing when cancelled. Not answered by
    // default: nothing.
    virtual QCoro::Task<std::optional<MonthChoice>> pickMonth(int year, int month, int organisationYear);
    // The employee of the month's month picker: the years 2020 up to the organisation's current month, which it never
    // passes; opened on year and month. Not answered by default: nothing.
    virtual QCoro::Task<std::optional<MonthChoice>> pickEmployeeOfMonthMonth(
        int year, int month, CivilDate organisationMonthStart);
    // A titled list of rows to choose one from, as a dialog or as a bottom sheet; the chosen row's index, nothing
    // when closed without a choice. Not answered by default: nothing.
    virtual QCoro::Task<std::optional<int>> chooseRow(
        QString title, QStringList rows, QString cancelLabel, bool asSheet);
    // The one time-of-day picker (12-hour clock), opened at the time; the picked time, or none when closed without
    // one. Answers none unless overridden, so answers that never pick a time need not say so.
    virtual QCoro::Task<std::optional<QTime>> pickTime(QTime initial);

    // The answers below have a default for answers that do not give them: closed without a choice.
    // A bottom sheet of choices under a title; the chosen one, none when it was closed without a choice.
    virtual QCoro::Task<std::optional<QString>> pickFromSheet(QString title, QStringList choices);
    // A question before a deletion; true only when the user confirmed.
    virtual QCoro::Task<bool> confirmDeletion(
        QString title, QString question, QString cancelLabel, QString confirmLabel);
    // Pushes the confirmation page of the bonus or deduction flow over the current page.
    virtual void openMovementConfirmation(FinanceMovementKind kind);
    // Pushes the salary log of one employee over the current page, without waiting for it to close. Not answered
    // by default: nothing opens.
    virtual void openSalarySummaryLog(const SalarySummaryLogRequest &request);

    // The face capture page of the own attendance, pushed over the current page; completes when it has closed.
    // Answers that do not open it throw std::logic_error.
    virtual QCoro::Task<> openAttendanceFaceCapture(AttendanceFaceCaptureRequest request);

    // The ones below answer "cancelled" unless the installed answers say otherwise.

    // The standard dialog with its one "حسناً" button (a blank title shows the message alone); completes when it
    // has closed.
    virtual QCoro::Task<> showDialog(DialogKind kind, QString message, QString title);
    // The standard warning dialog without title asking the question, with cancelLabel and the primary confirmLabel
    // in the colours of confirmKind; true only for the primary button (a press outside is a no).
    virtual QCoro::Task<bool> confirmInDialog(
        QString question, QString cancelLabel, QString confirmLabel, DialogKind confirmKind);
    // The danger dialog before deleting procedure rules: true for "حذف", false for "إلغاء", none for a press
    // outside.
    virtual QCoro::Task<std::optional<bool>> askRuleDeletion(QString title, QString message);
    // The question whether an edit (isDelete false) or a deletion of a task of a recurring series of seriesCount
    // tasks applies to this task or to the whole series; none when cancelled or dismissed.
    virtual QCoro::Task<std::optional<RecurringTaskScope>> pickRecurringTaskScope(bool isDelete, int seriesCount);
    // The action log's administrator picker over the list (or its failure); none when closed without a choice.
    virtual QCoro::Task<std::optional<BranchAdminFilterChoice>> pickBranchAdminFilter(
        QList<BranchAdminUser> admins, std::optional<QString> error);
    // The calendar: the day confirmed between first and last, or none.
    virtual QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last);
    // The roster's delete question; true only for "حذف".
    virtual QCoro::Task<bool> confirmEmployeeDeletion(QString employeeName);
    // The suspend question; true only for "تعليق".
    virtual QCoro::Task<bool> confirmEmployeeSuspension(QString employeeName);
    // The transfer sheet over the branches; move runs on confirmation and its failure stays in the sheet. True
    // only when the sheet closed itself after the move completed.
    using EmployeeMove = std::function<QCoro::Task<>(BranchItem)>;
    virtual QCoro::Task<bool> transferEmployee(QString employeeName, QList<BranchItem> branches, EmployeeMove move);
    // The sheet that confirms deleting a branch for good; confirmed runs after the sheet has closed, once, only when
    // the user confirmed. Without a screen to ask, nothing is confirmed.
    virtual void confirmBranchDelete(const BranchItem &branch, const std::function<void()> &confirmed);
    // The branch's geofence map picker, pushed full-screen; the map it closed with ("latitude", "longitude",
    // "radius", "address"), or an empty value when it was left without a choice.
    virtual QCoro::Task<QVariant> openBranchMapPicker(BranchMapPickerRequest request);
    // The first question before deleting the organisation, dismissible outside; true only for the proceed button.
    virtual QCoro::Task<bool> confirmOrganizationDeletion(
        QString title, QString message, QString cancelLabel, QString proceedLabel);
    // The password question that follows it, not dismissible outside; the text as typed, none when cancelled.
    virtual QCoro::Task<std::optional<QString>> askCurrentPassword(
        QString title, QString fieldLabel, QString cancelLabel, QString confirmLabel);
    // The leave pickers over the leave directory: one person (none for "all", the close button or a dismissal),
    // or several people or every employee of the branch seeded with the previous choice (none when dismissed).
    virtual QCoro::Task<std::optional<LeavePickedEmployee>> pickEmployeeForLeave();
    virtual QCoro::Task<std::optional<LeaveEmployeesPickResult>> pickEmployeesForLeave(
        std::optional<QString> branchIdOverride, bool initialAllBranchEmployees,
        QList<LeavePickedEmployee> initialEmployees);
    // Whether an approved leave request is paid (true) or unpaid (false); none when cancelled.
    virtual QCoro::Task<std::optional<bool>> askLeavePaidOnApprove(QString employeeName);
    // The rejection sheet of a leave request: the reason as typed (possibly blank) when confirmed, else none.
    virtual QCoro::Task<std::optional<QString>> askLeaveRejectionReason(QString employeeName);
    // The read-only detail sheet of one leave; completes when it has closed.
    virtual QCoro::Task<> showLeaveDetail(LeaveDetailViewData data);
    // A centred spinner that only the returned call closes. Without a screen nothing shows and the call does nothing.
    virtual std::function<void()> showBlockingProgress();
    // A notice with one button that closes it (a tap outside closes it too); returns at once. Not shown by default.
    virtual void showNotice(const QString &title, const QString &message, const QString &closeLabel);
    // The visit stop picker, pushed over the current page: a map with "latitude", "longitude", "radius" and
    // "address", or nothing when the user went back. Answers nothing by default.
    virtual QCoro::Task<QVariant> pickVisitStop();
    // The task completion dialog; the completed row, or none when it was closed without one. Answers none by
    // default.
    virtual QCoro::Task<std::optional<TaskListRow>> completeTask(TaskCompletionFormRequest request);
    // The visit face check-in page, pushed over the current page; completes when it has closed. Answers that do
    // not open it throw std::logic_error.
    virtual QCoro::Task<> openVisitFaceCapture(VisitFaceCaptureRequest request);
    // The success page of a sent instant-fingerprint batch in place of the request page's route, which closes with
    // whatever was opened over it. Shows nothing by default.
    virtual void showInstantFingerprintSuccess(
        quint64 requestRoute, InstantFingerprintCreateResult result, int durationMinutes);
    // The confirmation of sent alerts, pushed over the send page without a route name. Shows nothing by default.
    virtual void showSendAlertSuccess();
};

} // namespace corvantile
