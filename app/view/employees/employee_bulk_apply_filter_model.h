#pragma once

#include <QSortFilterProxyModel>

namespace corvantile {

// The apply dialog's search over EmployeeBulkApplyListModel: trimmed and lower-cased, matching a full name,
// employee number or job title that contains it.
class EmployeeBulkApplyFilterModel final : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeBulkApplyFilterModel)

public:
    explicit EmployeeBulkApplyFilterModel(QObject *parent = nullptr);
    ~EmployeeBulkApplyFilterModel() override;

    void setQuery(const QString &query);

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString _needle;
};

} // namespace corvantile
