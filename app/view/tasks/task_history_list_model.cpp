/*
 * Serves the employees of the task history to the list view and its delegate through roles. The
 * rows are replaced as a whole in a model reset, and texts and picture addresses are worked out
 * when asked for. When the picture store reports a changed address, the model turns it back into
 * the rows that show it, so that the view repaints them.
 */
#include "view/tasks/task_history_list_model.h"

#include "core/resolved_upload_url.h"
#include "utils/row_text.h"
#include "view/tasks/task_reading_pictures.h"

#include <utility>

namespace corvantile {

/* TRANSLATOR corvantile::TaskHistoryListModel

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

TaskHistoryListModel::TaskHistoryListModel(QObject *parent)
    : QAbstractListModel(parent)
    , _pictures(new TaskReadingPictures(this))
{
    connect(_pictures, &TaskReadingPictures::changed, this, [this](const QString &url) {
        // The search goes on after a match because several rows can share an address. It compares
        // the resolved address, as the store knows nothing of the raw image path.
        for (int row = 0; row < int(_rows.size()); ++row) {
            if (data(index(row), PictureUrlRole).toString() == url)
                Q_EMIT dataChanged(index(row), index(row), {PictureUrlRole});
        }
    });
}

TaskHistoryListModel::~TaskHistoryListModel() = default;

void TaskHistoryListModel::setRows(QList<TaskHistoryEmployeeData> rows)
{
    beginResetModel();
    _rows = std::move(rows);
    endResetModel();
}

QString TaskHistoryListModel::pillText(int openTasks)
{
    return openTasks > 0 ? tr("%1 مهام نشطة").arg(openTasks) : tr("لا مهام نشطة");
}

int TaskHistoryListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant TaskHistoryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _rows.size())
        return {};
    const TaskHistoryEmployeeData &row = _rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.displayName;
    case Qt::AccessibleTextRole:
        return rowText({row.displayName, row.jobTitle, pillText(row.openTasks)});
    case JobTitleRole:
        return row.jobTitle;
    case OpenTasksRole:
        return row.openTasks;
    case PillTextRole:
        return pillText(row.openTasks);
    case PictureUrlRole:
        // A path that resolves to no address gives an empty string, so the role still holds a
        // string.
        return resolvedUploadUrl(row.profileImagePath).value_or(QString());
    default:
        return {};
    }
}

} // namespace corvantile

#include "moc_task_history_list_model.cpp"
