#pragma once

#include "model/branch/branch_task_item.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

namespace corvantile {

// The rows of the tasks tab: one per shown task, then one trailing row that holds the footer (while more pages
// may come) and the room under the last card that the add button floats over.
class BranchTasksModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchTasksModel)

public:
    enum Role { IdRole = Qt::UserRole + 1, SelectedRole, FooterRole };
    enum class Footer { none, hint, loading };

    explicit BranchTasksModel(QObject *parent = nullptr);
    ~BranchTasksModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void setTasks(QList<BranchTaskItem> tasks);
    void setFooter(Footer footer);
    void setSelection(bool selectionMode, const QStringList &selectedIds);
    [[nodiscard]] const QList<BranchTaskItem> &tasks() const { return _tasks; }
    [[nodiscard]] bool isTaskRow(int row) const { return row >= 0 && row < _tasks.size(); }
    [[nodiscard]] Footer footer() const { return _footer; }
    [[nodiscard]] bool selectionMode() const { return _selectionMode; }
    [[nodiscard]] bool isSelected(const QString &id) const { return _selected.contains(id); }

private:
    [[nodiscard]] QString _footerText() const;

    QList<BranchTaskItem> _tasks;
    Footer _footer = Footer::none;
    bool _selectionMode = false;
    QStringList _selected;
};

} // namespace corvantile
