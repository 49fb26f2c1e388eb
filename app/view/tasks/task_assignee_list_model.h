#pragma once

#include "model/tasks/task_assignee.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>

class QVariantAnimation;

namespace corvantile {

// The rows of the task form's assignee list, the selected id with its 180 ms change, and the avatar pictures as
// they arrive from the network image cache.
class TaskAssigneeListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskAssigneeListModel)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        SubtitleRole,
        InitialsRole,
        ActiveRole,
        PictureUrlRole,
        // 0..1: how far the row has turned into the selected look.
        SelectionRole,
    };

    static constexpr int kSelectionMs = 180;

    explicit TaskAssigneeListModel(QObject *parent = nullptr);
    ~TaskAssigneeListModel() override;

    void setRows(QList<TaskAssignee> rows);
    // Animates from the previous selected row to this one.
    void setSelectedId(const QString &id);
    [[nodiscard]] const QList<TaskAssignee> &rows() const { return _rows; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

    // The row's picture once loaded; asks the cache for it the first time.
    [[nodiscard]] QImage picture(const QString &url);

private:
    void _selectionStep();

    QList<TaskAssignee> _rows;
    QString _selectedId;
    QString _previousId;
    double _selection = 1;
    QVariantAnimation *_animation = nullptr;
    QHash<QString, QImage> _pictures;
    QSet<QString> _asked;
};

} // namespace corvantile
