/*
 * Serves one employee's tasks to the log's list and its delegate. setRows takes the tasks together
 * with the executor's name and picture, works out each task's effective status once and keeps it
 * beside the rows; data then answers from these. Since the cards share one executor, a changed
 * picture concerns all of them.
 */
#include "view/tasks/task_log_list_model.h"

#include "core/resolved_upload_url.h"
#include "rules/task_status_rules.h"
#include "utils/app_time_format.h"
#include "utils/row_text.h"
#include "view/tasks/task_reading_pictures.h"

#include <utility>

namespace corvantile {

/* TRANSLATOR corvantile::TaskLogListModel

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

TaskLogListModel::TaskLogListModel(QObject *parent)
    : QAbstractListModel(parent)
    , _pictures(new TaskReadingPictures(this))
{
    connect(_pictures, &TaskReadingPictures::changed, this, [this](const QString &url) {
        // Other addresses are ignored. Without the check for rows, the last index of an empty list
        // would be -1; with 5 rows the range is 0 to 4.
        if (url == _pictureUrl && !_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(_rows.size()) - 1), {PictureUrlRole});
    });
}

TaskLogListModel::~TaskLogListModel() = default;

void TaskLogListModel::setRows(
    QList<TaskListRow> rows, QString executorName, const std::optional<QString> &executorImagePath)
{
    // The reset encloses all the fields, so that a view cannot read new rows with old statuses or
    // another executor.
    beginResetModel();
    _rows = std::move(rows);
    _statuses.clear();
    _statuses.reserve(_rows.size());
    // One status is appended per row in the same order, because data uses the row number for both
    // lists. A status stays as computed here until the next setRows.
    for (const TaskListRow &row : std::as_const(_rows))
        _statuses.append(taskEffectiveApiStatus(row.status, row.dueDate));
    _executor = std::move(executorName);
    // A missing image, or one that gives no address, becomes an empty string.
    _pictureUrl = resolvedUploadUrl(executorImagePath).value_or(QString());
    endResetModel();
}

// Expects the effective status, not the one stored in the row. Any value besides the three tested
// reads as not started.
QString TaskLogListModel::statusLabel(const QString &effectiveStatus)
{
    if (effectiveStatus == u"completed"_s)
        //: A text of the task log list model.
        return tr("مكتملة");
    if (effectiveStatus == u"overdue"_s)
        //: A text of the task log list model.
        return tr("متأخرة");
    if (effectiveStatus == u"in_progress"_s)
        //: A text of the task log list model.
        return tr("قيد التنفيذ");
    //: A text of the task log list model.
    return tr("لم تبدأ");
}

int TaskLogListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant TaskLogListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _rows.size())
        return {};
    const TaskListRow &row = _rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.title;
    // A painted card has no labels of its own, so this joined text describes the row to assistive
    // tools.
    case Qt::AccessibleTextRole:
        return rowText({row.title, statusLabel(_statuses.at(index.row())), _executor,
            AppTimeFormat::dayMonthAndTime12hOrg(row.dueDate)});
    case StatusRole:
        return _statuses.at(index.row());
    case StatusLabelRole:
        return statusLabel(_statuses.at(index.row()));
    case LateRole:
        // Tests the row's own status, not the effective one; the late flag alone is not enough.
        return row.status == u"completed"_s && row.completedLate;
    case EndTextRole:
        return AppTimeFormat::dayMonthAndTime12hOrg(row.dueDate);
    case ExecutorRole:
        return _executor;
    case PictureUrlRole:
        return _pictureUrl;
    default:
        return {};
    }
}

} // namespace corvantile

#include "moc_task_log_list_model.cpp"
