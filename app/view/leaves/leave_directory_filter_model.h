#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace corvantile {

class LeaveDirectoryModel;

// The pickers' search over a LeaveDirectoryModel (name or role label containing the query, any letter case); the
// "all" row always stays.
class LeaveDirectoryFilterModel final : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveDirectoryFilterModel)

public:
    explicit LeaveDirectoryFilterModel(LeaveDirectoryModel *source, QObject *parent = nullptr);
    ~LeaveDirectoryFilterModel() override;

    void setQuery(const QString &query);
    [[nodiscard]] QString query() const { return _needle; }
    // Matching people, the "all" row not counted.
    [[nodiscard]] int matchCount() const;

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    LeaveDirectoryModel *_source = nullptr;
    QString _needle;
};

} // namespace corvantile
