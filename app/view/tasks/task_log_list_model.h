#pragma once

#include "model/tasks/task_list_row.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <optional>

namespace corvantile {

class TaskReadingPictures;

// The task cards of one employee's log: all carry that employee as the executor.
class TaskLogListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskLogListModel)

public:
    enum Role {
        // The effective status.
        StatusRole = Qt::UserRole + 1,
        StatusLabelRole,
        // Completed, and flagged as completed late.
        LateRole,
        EndTextRole,
        ExecutorRole,
        PictureUrlRole,
    };

    explicit TaskLogListModel(QObject *parent = nullptr);
    ~TaskLogListModel() override;

    void setRows(QList<TaskListRow> rows, QString executorName, const std::optional<QString> &executorImagePath);
    [[nodiscard]] const QList<TaskListRow> &rows() const { return _rows; }
    [[nodiscard]] TaskReadingPictures &pictures() const { return *_pictures; }

    // "مكتملة", "متأخرة", "قيد التنفيذ", else "لم تبدأ".
    [[nodiscard]] static QString statusLabel(const QString &effectiveStatus);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<TaskListRow> _rows;
    QStringList _statuses;
    QString _executor;
    QString _pictureUrl;
    TaskReadingPictures *_pictures = nullptr;
};

} // namespace corvantile
