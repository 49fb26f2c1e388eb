/*
 * Declares the flat, read-only list model behind the employee cards, with one setter that replaces
 * all rows and a picture store for the delegate that paints them.
 */
#pragma once

#include "model/tasks/task_history_employee_data.h"

#include <QAbstractListModel>
#include <QList>

namespace corvantile {

class TaskReadingPictures;

// The employee cards of the task history.
class TaskHistoryListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskHistoryListModel)

public:
    enum Role {
        // Starts above Qt::UserRole to keep clear of Qt's own roles; the name itself travels in
        // DisplayRole.
        JobTitleRole = Qt::UserRole + 1,
        OpenTasksRole,
        // "n مهام نشطة" or "لا مهام نشطة".
        PillTextRole,
        PictureUrlRole,
    };

    explicit TaskHistoryListModel(QObject *parent = nullptr);
    ~TaskHistoryListModel() override;

    void setRows(QList<TaskHistoryEmployeeData> rows);
    // References to its elements end with the next setRows, so copy a row that must last longer.
    [[nodiscard]] const QList<TaskHistoryEmployeeData> &rows() const { return _rows; }
    [[nodiscard]] TaskReadingPictures &pictures() const { return *_pictures; }

    [[nodiscard]] static QString pillText(int openTasks);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<TaskHistoryEmployeeData> _rows;
    // A child of the model, deleted with it.
    TaskReadingPictures *_pictures = nullptr;
};

} // namespace corvantile
