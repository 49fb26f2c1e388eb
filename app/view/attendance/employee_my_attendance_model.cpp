/*
 * Turns attendance records into display texts once, on arrival, and answers the view's role
 * queries from those stored entries. setRows replaces the list and appendRows extends it, both
 * through _entryOf. The type is kept raw and translated on request, so its label follows the
 * language while the time and position stay as first written. A row index past the entries is the
 * loading row.
 */
#include "view/attendance/employee_my_attendance_model.h"

#include "core/organization_timezone.h"
#include "utils/app_time_format.h"
#include "utils/row_text.h"
#include "view/attendance/employee_my_attendance_row_delegate.h"

#include <QTimeZone>

namespace corvantile {

using namespace Qt::StringLiterals;

EmployeeMyAttendanceModel::EmployeeMyAttendanceModel(QObject *parent)
    : PagedListModel(parent)
{ }

EmployeeMyAttendanceModel::~EmployeeMyAttendanceModel() = default;

QVariant EmployeeMyAttendanceModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    // With 25 entries, row 25 is the loading row and has no entry, so this must come before the
    // lookup in _entries.
    if (row >= _entries.size()) {
        if (role == Qt::AccessibleTextRole)
            return loadingRowText();
        return role == SpinnerRole ? QVariant(true) : QVariant();
    }
    const Entry &entry = _entries.at(row);
    switch (role) {
    case Qt::DisplayRole:
        return typeLabel(entry.type);
    case Qt::AccessibleTextRole:
        // The texts use the delegate's translation context, so what is read aloud matches what the
        // delegate paints.
        return rowText({typeLabel(entry.type), entry.when,
            entry.faceVerified ? EmployeeMyAttendanceRowDelegate::tr("تم التحقق من الوجه") : QString(),
            entry.position.isEmpty() ? QString()
                                     : EmployeeMyAttendanceRowDelegate::tr("موقع مسجّل: ") + entry.position});
    case TypeRole:
        return entry.type;
    case WhenRole:
        return entry.when;
    case FaceVerifiedRole:
        return entry.faceVerified;
    case PositionRole:
        return entry.position;
    case SpinnerRole:
        return false;
    default:
        return {};
    }
}

QHash<int, QByteArray> EmployeeMyAttendanceModel::roleNames() const
{
    QHash<int, QByteArray> names = PagedListModel::roleNames();
    names.insert(TypeRole, "type");
    names.insert(WhenRole, "when");
    names.insert(FaceVerifiedRole, "faceVerified");
    names.insert(PositionRole, "position");
    names.insert(SpinnerRole, "spinner");
    return names;
}

EmployeeMyAttendanceModel::Entry EmployeeMyAttendanceModel::_entryOf(const AttendanceListRow &row)
{
    // The order follows the fields of Entry, where position comes before faceVerified.
    return Entry {row.attendanceType, whenText(row), positionText(row), row.faceVerified};
}

void EmployeeMyAttendanceModel::setRows(const QList<AttendanceListRow> &rows)
{
    beginResetModel();
    _entries.clear();
    _entries.reserve(rows.size());
    for (const AttendanceListRow &row : rows)
        _entries.append(_entryOf(row));
    // Dropped inside the reset, so the view sees the new entries and the missing loading row as
    // one change.
    dropLoadingMoreRow();
    endResetModel();
}

void EmployeeMyAttendanceModel::appendRows(const QList<AttendanceListRow> &rows)
{
    if (rows.isEmpty())
        return;
    // New rows go in right after the entries and before a loading row: with 25 entries and 25
    // more, rows 25 to 49 are inserted. An empty list has returned already, because it would give
    // a last row below the first.
    const int first = int(_entries.size());
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    for (const AttendanceListRow &row : rows)
        _entries.append(_entryOf(row));
    endInsertRows();
}

QString EmployeeMyAttendanceModel::typeLabel(const QString &type)
{
    if (type == u"check_in"_s)
        //: A text of the employee my attendance model.
        return tr("تسجيل حضور");
    if (type == u"check_out"_s)
        //: A text of the employee my attendance model.
        return tr("تسجيل انصراف");
    return type;
}

QString EmployeeMyAttendanceModel::whenText(const AttendanceListRow &row)
{
    if (!row.timestamp.isValid())
        return {};
    const CivilDateTime wall = OrganizationTimezone::utcToOrgWallNaive(row.timestamp);
    // The wall clock time is labelled UTC as a neutral zone without daylight saving jumps; it is
    // no longer a UTC instant.
    const QDateTime wallTime(wall.date().toQDate(), wall.time(), QTimeZone::utc());
    return AppTimeFormat::ymdSlash(wallTime, false) + u" · "_s + AppTimeFormat::time12h(wallTime, false);
}

QString EmployeeMyAttendanceModel::positionText(const AttendanceListRow &row)
{
    // This tests for presence, not for zero, so a coordinate of 0 still counts. 33.3 and 44.4 give
    // "33.30000, 44.40000".
    if (!row.latitude || !row.longitude)
        return {};
    return QString::number(*row.latitude, 'f', 5) + u", "_s + QString::number(*row.longitude, 'f', 5);
}

} // namespace corvantile

#include "moc_employee_my_attendance_model.cpp"
