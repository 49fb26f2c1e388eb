/*
 * Serves the assignee rows to a view, together with a selection value that moves between 0 and 1
 * and pictures fetched on demand. A new selected id restarts one shared animation, whose steps
 * tell the view to repaint the old and the new row. Pictures are asked for by url from picture(),
 * kept by url, and announced through the picture role once they arrive.
 */
#include "view/tasks/task_assignee_list_model.h"

#include "core/network_image_cache.h"
#include "core/resolved_upload_url.h"

#include "platform/detach.h"

#include <QPointer>
#include <QVariantAnimation>

namespace corvantile {

TaskAssigneeListModel::TaskAssigneeListModel(QObject *parent)
    : QAbstractListModel(parent)
    , _animation(new QVariantAnimation(this))
{
    _animation->setStartValue(0.0);
    _animation->setEndValue(1.0);
    _animation->setDuration(kSelectionMs);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _selection = value.toDouble();
        _selectionStep();
    });
}

TaskAssigneeListModel::~TaskAssigneeListModel() = default;

void TaskAssigneeListModel::setRows(QList<TaskAssignee> rows)
{
    // Equal rows skip the reset, which would make an attached view drop its current item and
    // selection.
    if (rows == _rows)
        return;
    beginResetModel();
    _rows = std::move(rows);
    endResetModel();
}

void TaskAssigneeListModel::setSelectedId(const QString &id)
{
    if (id == _selectedId)
        return;
    // The old id is kept so that its row can fade out while the new one fades in.
    _previousId = std::exchange(_selectedId, id);
    _selection = 0;
    _animation->stop();
    _animation->start();
    _selectionStep();
}

void TaskAssigneeListModel::_selectionStep()
{
    for (qsizetype i = 0; i < _rows.size(); ++i) {
        const QString &id = _rows.at(i).id;
        // Limits the repaint to the two rows that are changing, on every animation step.
        if (id == _selectedId || id == _previousId)
            Q_EMIT dataChanged(index(int(i)), index(int(i)), {SelectionRole});
    }
}

int TaskAssigneeListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant TaskAssigneeListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _rows.size())
        return {};
    const TaskAssignee &row = _rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.name;
    case IdRole:
        return row.id;
    case SubtitleRole:
        return row.subtitle;
    case InitialsRole:
        return row.initials;
    case ActiveRole:
        return row.isActive;
    case PictureUrlRole: {
        const std::optional<QString> url = resolvedUploadUrl(row.profileImageUrl);
        return url && !url->trimmed().isEmpty() ? QVariant(url->trimmed()) : QVariant();
    }
    case SelectionRole:
        // Rows without an id never count as selected, although the selected id is empty at the
        // start.
        if (!row.id.isEmpty() && row.id == _selectedId)
            return _selection;
        // The fading row mirrors the new one: at 0.25 the new row reports 0.25 and this one 0.75.
        if (!row.id.isEmpty() && row.id == _previousId)
            return 1 - _selection;
        return 0.0;
    default:
        return {};
    }
}

QImage TaskAssigneeListModel::picture(const QString &url)
{
    if (const auto found = _pictures.constFind(url); found != _pictures.constEnd())
        return *found;
    // One request per url: repaints during the load, and after a failed one, get a null image and
    // start nothing.
    if (_asked.contains(url))
        return {};
    _asked.insert(url);
    // The lambda captures nothing and takes its values as parameters, because they live in the
    // coroutine while the lambda object is gone once picture() returns.
    auto load = [](QPointer<TaskAssigneeListModel> self, QString address) -> QCoro::Task<> {
        QImage image;
        try {
            image = co_await NetworkImageCache::instance().load(address);
        } catch (const std::exception &) {
            co_return; // the initials stay
        }
        // The model may have been destroyed during the wait.
        if (!self)
            co_return;
        self->_pictures.insert(address, image);
        TaskAssigneeListModel *model = self.get();
        for (qsizetype i = 0; i < model->_rows.size(); ++i) {
            // Compares the resolved, trimmed url, the form in which the role hands it out. Several
            // rows may share one picture, so the loop does not stop at the first match.
            if (model->data(model->index(int(i)), PictureUrlRole).toString() == address)
                Q_EMIT model->dataChanged(model->index(int(i)), model->index(int(i)), {PictureUrlRole});
        }
    };
    platform::detach(this, load(QPointer<TaskAssigneeListModel>(this), url));
    return {};
}

} // namespace corvantile

#include "moc_task_assignee_list_model.cpp"
