#pragma once

#include "model/attendance/visit_location.h"
#include "model/tasks/task_list_row.h"
#include "model/tasks/tasks_list_result.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// The fields of a task change; only the given ones are sent. Scope "series" changes the whole recurring series.
struct TaskUpdate
{
    std::optional<QString> status;
    std::optional<QString> completionNote;
    std::optional<QString> completionImageUrl;
    std::optional<double> deductionAmount;
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QDateTime> dueDate;
    std::optional<QString> kind;
    std::optional<QList<VisitLocation>> visitLocations;
    QString scope = u"single"_s;
};

// The label of a task status in the current interface language (despite the name), for code without a view.
[[nodiscard]] QString taskStatusLabelAr(const QString &status);

// The server area "/tasks". Holds no state; every failure is an ApiException carrying the display message.
class TasksApiService final
{
public:
    [[nodiscard]] QCoro::Task<TasksListResult> fetchTasks(
        QString branchId = {}, QString employeeId = {}, qint64 limit = 25, qint64 page = 1) const;
    // Every page of 100 joined: the items, the last page's total, pages 1.
    [[nodiscard]] QCoro::Task<TasksListResult> fetchAllTasks(QString branchId = {}, QString employeeId = {}) const;
    [[nodiscard]] QCoro::Task<TaskListRow> fetchTask(QString taskId) const;
    // kind "general" or "visit"; a visit needs at least one stop.
    [[nodiscard]] QCoro::Task<TaskListRow> createTask(QString employeeId, QString title,
        std::optional<QString> description, QDateTime dueDate, double deductionAmount, QString kind,
        QList<VisitLocation> visitLocations = {}) const;
    [[nodiscard]] QCoro::Task<QList<TaskListRow>> createRecurringTasks(QString employeeId, QString title,
        std::optional<QString> description, QList<QDateTime> dueDates, double deductionAmount, QString kind,
        QList<VisitLocation> visitLocations = {}) const;
    // rewardMode "none", "amount" or "points".
    [[nodiscard]] QCoro::Task<TaskListRow> createPoolTask(QString branchId, QString title,
        std::optional<QString> description, QDateTime dueDate, double deductionAmount, QString rewardMode,
        std::optional<double> rewardAmountIqd = {}, std::optional<double> rewardPoints = {}) const;
    // Fails with "لا توجد حقول للتحديث" without a request when nothing is left to send.
    [[nodiscard]] QCoro::Task<TaskListRow> updateTask(QString taskId, TaskUpdate update) const;
    // Marks the task as started.
    [[nodiscard]] QCoro::Task<TaskListRow> updateTaskStatus(QString taskId) const;
    // The number of tasks deleted (1 when the answer does not say).
    [[nodiscard]] QCoro::Task<qint64> deleteTask(QString taskId, QString scope = u"single"_s) const;
    // The stored image URL.
    [[nodiscard]] QCoro::Task<QString> uploadTaskCompletionImage(QString localFilePath, QString taskId) const;
    [[nodiscard]] QCoro::Task<TaskListRow> checkInVisitTaskWithFace(
        QString faceImageBase64, QString stopId, QString taskId, double latitude, double longitude) const;
};

} // namespace corvantile
