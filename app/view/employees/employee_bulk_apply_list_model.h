#pragma once

#include <QAbstractListModel>
#include <QPointer>

namespace corvantile {

class EmployeeBulkApplyDialogState;

// The apply dialog's employees, one row each, ticked from the dialog state's set; follows the state's list.
class EmployeeBulkApplyListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeBulkApplyListModel)

public:
    enum Role { IdRole = Qt::UserRole + 1, NumberRole, JobTitleRole, EditedRole, SearchKeyRole };

    explicit EmployeeBulkApplyListModel(EmployeeBulkApplyDialogState *state, QObject *parent = nullptr);
    ~EmployeeBulkApplyListModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The lower-cased name, number and job title of a row, for the search.
    [[nodiscard]] const QStringList &searchKeys(int row) const { return _keys.at(row); }

private:
    void _reset();

    QPointer<EmployeeBulkApplyDialogState> _state;
    QList<QStringList> _keys;
};

} // namespace corvantile
