#pragma once

#include "model/attendance/attendance_list_row.h"
#include "widget/paged_list_model.h"

#include <QList>

namespace corvantile {

// The rows of the own attendance list, with their texts written once when they arrive; while a further page
// loads, one more row at the end stands for its spinner.
class EmployeeMyAttendanceModel final : public PagedListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeMyAttendanceModel)

public:
    enum Role {
        TypeRole = Qt::UserRole + 1, // the raw type text
        WhenRole, // "yyyy/MM/dd · h:mm ص" on the organisation's clock
        FaceVerifiedRole,
        PositionRole, // "lat, lng" with 5 decimals, empty without both
        SpinnerRole, // true on the loading-more row
    };

    explicit EmployeeMyAttendanceModel(QObject *parent = nullptr);
    ~EmployeeMyAttendanceModel() override;

    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void setRows(const QList<AttendanceListRow> &rows);
    void appendRows(const QList<AttendanceListRow> &rows);
    [[nodiscard]] int recordCount() const { return int(_entries.size()); }

    // The chip text of a type: the two known types in the language, any other text as it came.
    [[nodiscard]] static QString typeLabel(const QString &type);
    [[nodiscard]] static QString whenText(const AttendanceListRow &row);
    [[nodiscard]] static QString positionText(const AttendanceListRow &row);

protected:
    [[nodiscard]] int loadedRowCount() const override { return recordCount(); }

private:
    struct Entry
    {
        QString type;
        QString when;
        QString position;
        bool faceVerified = false;
    };
    [[nodiscard]] static Entry _entryOf(const AttendanceListRow &row);

    QList<Entry> _entries;
};

} // namespace corvantile
