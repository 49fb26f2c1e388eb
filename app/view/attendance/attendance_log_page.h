#pragma once

#include "controller/attendance/branch_attendance_log_controller.h"

#include "platform/view.h"

#include <QColor>
#include <QPointer>

#include <memory>

class QLabel;
class QLayout;
class QPushButton;
class QStackedLayout;

namespace platform {
class RefreshRunner;
}

namespace corvantile {

class BranchAttendanceLogModel;
class ListLoadMarks;
class ScrollPlace;

// The branch's employees and administrators with this month's absent days; a tap opens the person's month log.
// Arabic only. The search filters in memory on every keystroke.
class AttendanceLogPage final : public platform::View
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

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QLayout *_headingRow(QWidget *parent);
    [[nodiscard]] QWidget *_listArea(QWidget *parent);
    [[nodiscard]] QWidget *_messageBox(QWidget *parent);
    // Puts the filtered rows, the count and the loading, failure, not-current or empty state into the widgets built
    // last.
    void _show();
    void _reload();
    void _open(const BranchAttendanceLogRow &row);

    BranchAttendanceLogController *_controller = nullptr;
    BranchAttendanceLogModel *_model = nullptr;
    ScrollPlace *_place = nullptr;
    // The pull's runner outlives a rebuild during its refresh.
    platform::RefreshRunner *_pull = nullptr;
    QPointer<QLabel> _heading;
    QPointer<QPushButton> _refresh;
    QPointer<QWidget> _busy;
    QPointer<QWidget> _areaHolder;
    QStackedLayout *_area = nullptr;
    QPointer<QLabel> _message;
    QPointer<QWidget> _notCurrent;
    QPointer<QWidget> _failureBox;
    std::unique_ptr<ListLoadMarks> _marks;
};

} // namespace corvantile
