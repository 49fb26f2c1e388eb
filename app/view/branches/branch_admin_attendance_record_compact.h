#pragma once

#include <QColor>
#include <QFrame>

namespace corvantile {

// One recent day of an administrator's attendance: day and status, the total, and the two punches.
class BranchAdminAttendanceRecordCompact final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminAttendanceRecordCompact)

public:
    BranchAdminAttendanceRecordCompact(const QString &title, const QString &subtitle, const QColor &color,
        const QString &checkIn, const QString &checkOut, QWidget *parent = nullptr);
    ~BranchAdminAttendanceRecordCompact() override;
};

} // namespace corvantile
