#pragma once

#include "controller/attendance/branch_attendance_log_controller.h"

#include <QColor>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedLayout;

namespace corvantile {

class BranchAttendanceLogModel;

// The branch's employees and administrators with this month's absent days; a tap opens the person's month log.
// Arabic only. The search filters in memory on every keystroke.
class AttendanceLogPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AttendanceLogPage)

public:
    explicit AttendanceLogPage(QWidget *parent = nullptr);
    ~AttendanceLogPage() override;

    [[nodiscard]] BranchAttendanceLogController &controller() const { return *_controller; }

    struct Pill
    {
        QString text;
        QColor textColor;
        QColor fill;
        QColor border; // transparent: none
    };
    [[nodiscard]] static Pill absencePill(qint64 absentWorkdays);

private:
    void _show();
    void _open(const BranchAttendanceLogRow &row);

    BranchAttendanceLogController *_controller = nullptr;
    BranchAttendanceLogModel *_model = nullptr;
    QLineEdit *_search = nullptr;
    QLabel *_heading = nullptr;
    QPushButton *_refresh = nullptr;
    QWidget *_busy = nullptr;
    QStackedLayout *_area = nullptr;
    QListView *_list = nullptr;
    QLabel *_message = nullptr;
    QPushButton *_retry = nullptr;
};

} // namespace corvantile
