#pragma once

#include "rules/manager_attendance_log_helpers.h"

#include <QColor>
#include <QFrame>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// The card of one attendance day: day and status, the day's total, check-in and check-out blocks and, for a
// manager (context and both callbacks given), the correction menu.
class EmployeeAttendanceDayRecordCard final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeAttendanceDayRecordCard)

public:
    using AddCallback = std::function<void(const QString &dayYmd, const QString &type, const QString &timeHhmm)>;
    using CancelCallback = std::function<void(const QString &dayYmd, const QString &type)>;

    struct Data
    {
        QString dayLabel;
        QString statusText;
        QColor statusColor;
        QString checkInText;
        QString checkOutText;
        //: A title of the employee attendance day record card.
        QString checkInTitle = EmployeeAttendanceDayRecordCard::tr("تسجيل الحضور");
        //: A title of the employee attendance day record card.
        QString checkOutTitle = EmployeeAttendanceDayRecordCard::tr("تسجيل الانصراف");
        QString noTotalText = EmployeeAttendanceDayRecordCard::tr("اجمالي: لا يوجد");
        std::optional<ManagerDayAttendanceContext> managerContext;
        std::optional<QString> busyKey;
        AddCallback onAdd;
        CancelCallback onCancel;
    };

    explicit EmployeeAttendanceDayRecordCard(Data data, QWidget *parent = nullptr);
    ~EmployeeAttendanceDayRecordCard() override;
};

} // namespace corvantile
