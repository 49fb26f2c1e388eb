#pragma once

#include "core/civil_date.h"
#include "model/attendance/visit_location.h"
#include "model/tasks/task_assignee.h"
#include "service_layer/branch_admins_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/tasks_api_service.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>

#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

using namespace Qt::StringLiterals;

// The pattern of a new series; only the form knows it.
enum class TaskRecurrenceInterval { weekly, byWeekdays };

// The task form of "/branch/add-task": creates a task, a weekly or weekday series or a pool task of the branch,
// or edits the task the route argument names ("task_id"). The due moment is a wall date and time on the
// organisation's clock and never lies in the past.
class AddTaskController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddTaskController)

public:
    static constexpr int kMaxRecurrenceWeeks = 52;
    static constexpr double kDefaultStopRadiusMeters = 150;

    // argument: the route's map ("task_id", "branch_id", "initial_employee_id", or their camel-case forms).
    explicit AddTaskController(const QVariant &argument = {}, QObject *parent = nullptr);
    ~AddTaskController() override;

    // Text fields.
    platform::Observable<QString> titleController;
    platform::Observable<QString> descriptionController;
    platform::Observable<QString> assigneeNameController;
    platform::Observable<QString> assigneeSearchController;
    platform::Observable<QString> dueDateTextController;
    platform::Observable<QString> dueTimeTextController;
    platform::Observable<QString> poolRewardController;
    platform::Observable<QString> deductionAmountController;

    // "yyyy/MM/dd", and "h:mm" on the 12-hour clock without a mark.
    platform::Observable<QString> dueDateLabel;
    platform::Observable<QString> dueTimeLabel;
    platform::Observable<bool> dueIsAm {true};
    platform::Observable<bool> isRecurring {false};
    platform::Observable<bool> deductionEnabled {false};
    platform::Observable<bool> isPoolTask {false};
    platform::Observable<QString> taskKind {u"general"_s};
    platform::Observable<QList<VisitLocation>> visitLocations;
    platform::Observable<QString> poolRewardMode {u"none"_s};
    platform::Observable<TaskRecurrenceInterval> recurrenceInterval {TaskRecurrenceInterval::weekly};
    platform::Observable<bool> assigneesExpanded {false};
    // 1 = Monday .. 7 = Sunday, ascending.
    platform::Observable<QList<int>> recurrenceWeekdays;
    platform::Observable<int> recurrenceWeeks {12};
    platform::Observable<CivilDate> dueDate;
    platform::Observable<QTime> dueTime;
    platform::Observable<QList<TaskAssignee>> assignees;
    platform::Observable<bool> loadingAssignees {false};
    // The user's words for a failed list with nobody to pick; empty otherwise.
    platform::Observable<QString> assigneesFailure;
    platform::Observable<bool> submitting {false};
    platform::Observable<QString> selectedAssigneeId;
    // Follows assigneeSearchController.
    platform::Observable<QString> assigneeQuery;
    platform::Observable<bool> loadingTask {false};

    [[nodiscard]] const std::optional<QString> &editingTaskId() const { return _editingTaskId; }
    [[nodiscard]] std::optional<qint64> editingSeriesCount() const { return _editingSeriesCount; }
    [[nodiscard]] bool isEditing() const;
    [[nodiscard]] QString pageTitle() const;
    [[nodiscard]] QList<TaskAssignee> filteredAssignees() const;
    // The instant the organisation's clock shows at dueDate, dueTime.
    [[nodiscard]] QDateTime dueInstant() const;

    void selectAssignee(const QString &id);
    void openAssigneesExpanded();
    // Asks for the assignees again after a failed list.
    void retryAssignees();
    void toggleAssigneesExpanded();
    void setTaskKind(const QString &kind);
    void setDeductionEnabled(bool on);
    void setDeductionAmountPreset(qint64 amount);
    QCoro::Task<> pickVisitLocation();
    void removeVisitLocationAt(qsizetype index);

    // The calendar from the organisation's today to 31 December three years on.
    QCoro::Task<> pickDueDate();
    // The 12-hour time picker; a time that puts the due in the past opens the past-due dialog instead.
    QCoro::Task<> pickDueTime();
    void toggleDueAmPm();
    void toggleWeekday(int weekday);
    void clearWeekdays();
    void selectAllWeekdays();
    void incrementRecurrenceWeeks();
    void decrementRecurrenceWeeks();
    void setRecurrenceInterval(TaskRecurrenceInterval interval);
    void toggleRecurring(bool on);
    void togglePoolTask(bool on);
    // "none", "amount" or "points"; clears the reward text. Ignored while editing: an edit cannot carry a reward.
    void setPoolRewardMode(const QString &mode);

    // Checks the form and creates, or saves the edited task; does nothing while a save runs.
    QCoro::Task<> createTask();

    // The due instants of the series that starts at firstDue, by recurrenceInterval and recurrenceWeeks.
    [[nodiscard]] QList<QDateTime> _buildRecurringDueDates(const QDateTime &firstDue) const;
    // Chosen weekdays (1 = Monday) of weeks Monday to Sunday on the organisation's calendar, from firstDue's week,
    // at its wall time; nothing before firstDue or now, ascending.
    [[nodiscard]] static QList<QDateTime> expandWeekdayRecurrence(
        const QDateTime &firstDue, int weeks, const QList<int> &weekdays);
    // Digits with optional "," separators, blanks around; nothing for anything else or beyond 64 bits.
    [[nodiscard]] static std::optional<qint64> parseAmountIqdStrict(const QString &text);
    // A number above 0 after removing ","; nothing otherwise.
    [[nodiscard]] static std::optional<double> parsePoints(const QString &text);
    [[nodiscard]] static QString _visitStopShortLabel(const std::optional<QString> &address, qsizetype position);

protected:
    void onInit() override;

private:
    [[nodiscard]] bool _isPast(const CivilDate &date, QTime time) const;
    void _syncDueLabels();
    void _clampDueIfNowInPast();
    void _showPastDueDialog() const;
    // VisitLocation has no equality: the list is replaced and always announced.
    void _setVisitLocations(QList<VisitLocation> stops);
    void _reindexVisitLocations();
    QCoro::Task<> _startUp();
    QCoro::Task<> _loadAssignees();
    // The branch administrators a task can go to; none when the server will not list them.
    QCoro::Task<QList<TaskAssignee>> _taskEnabledBranchManagers(QString branchId);
    QCoro::Task<> _loadTaskForEdit();
    // The title, the due and the deduction, in that order; the deduction to send, or nothing after a refusal.
    [[nodiscard]] std::optional<double> _commonChecks() const;
    QCoro::Task<> _createPoolTask(QDateTime due, double deduction);
    QCoro::Task<> _createAssignedTask(QDateTime due, double deduction);
    QCoro::Task<> _updateTask();
    // The kind and the stops to send for the selected assignee; nothing (after the message) when refused.
    [[nodiscard]] std::optional<std::pair<QString, QList<VisitLocation>>> _kindAndStops() const;
    // After a saved request: the workspace reloads (the task board moved to focusDueDay when given), then the form
    // closes with result; a reload failure and the success message show after closing.
    QCoro::Task<> _finishSaved(
        QVariant result, std::optional<QString> successMessage, std::optional<CivilDate> focusDueDay = std::nullopt);
    void _refuse(const QString &message);

    QVariant _argument;
    // The route this form is tied to: the page that a save or a failed load closes.
    quint64 _pageRoute = 0;
    std::optional<QString> _editingTaskId;
    std::optional<qint64> _editingSeriesCount;
    EmployeesApiService _employeesApi;
    BranchAdminsApiService _branchAdminsApi;
    TasksApiService _tasksApi;
};

} // namespace corvantile
