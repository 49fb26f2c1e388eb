#pragma once

#include "model/leaves/leave_picked_employee.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace corvantile {

// The leave directory as a list, optionally led by the row for everybody ("الكل"), with each entry's name and
// role label kept lower-cased for the search.
class LeaveDirectoryModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveDirectoryModel)

public:
    enum Role { IdRole = Qt::UserRole + 1, RoleLabelRole, ImageUrlRole, AllRowRole };

    struct AllRow
    {
        QString title;
        QString subtitle;
    };

    explicit LeaveDirectoryModel(std::optional<AllRow> allRow = {}, QObject *parent = nullptr);
    ~LeaveDirectoryModel() override;

    void setEntries(QList<LeavePickedEmployee> entries);
    [[nodiscard]] const QList<LeavePickedEmployee> &entries() const { return _entries; }
    [[nodiscard]] bool hasAllRow() const { return _allRow.has_value(); }
    [[nodiscard]] bool isAllRow(int row) const { return _allRow && row == 0; }
    // The entry of a list row; nullptr for the "all" row.
    [[nodiscard]] const LeavePickedEmployee *entryAt(int row) const;
    [[nodiscard]] QStringView lowerName(int row) const;
    [[nodiscard]] QStringView lowerRoleLabel(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    [[nodiscard]] int _offset() const { return _allRow ? 1 : 0; }

    std::optional<AllRow> _allRow;
    QList<LeavePickedEmployee> _entries;
    QStringList _lowerNames;
    QStringList _lowerRoles;
};

} // namespace corvantile
