#pragma once

#include <QPointer>
#include <QWidget>

class QListView;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace platform {
class ProgressRing;
class PullToRefresh;
} // namespace platform

namespace corvantile {

class EmployeeMyAttendanceController;
class EmployeeMyAttendanceModel;
class MyAttendanceRangeSwitch;

// "/employee/my-attendance": the signed-in employee's own check-ins and check-outs of this week, this month or
// one picked day, as a list that asks for the next 25 records 240 px before its end and can always be pulled.
class EmployeeMyAttendancePage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeMyAttendancePage)

public:
    static constexpr int kNextPageDistance = 240;

    explicit EmployeeMyAttendancePage(QWidget *parent = nullptr);
    ~EmployeeMyAttendancePage() override;

    [[nodiscard]] EmployeeMyAttendanceController *controller() const { return _controller; }
    [[nodiscard]] QListView *list() const { return _list; }
    [[nodiscard]] EmployeeMyAttendanceModel *model() const { return _model; }
    [[nodiscard]] platform::PullToRefresh *pull() const { return _pull; }
    [[nodiscard]] MyAttendanceRangeSwitch *rangeSwitch() const { return _switch; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _syncTop();
    void _syncBody();
    void _syncRows();
    void _syncLoadingMore();
    void _syncNotCurrent();
    void _onScroll();
    void _placeEmpty();

    EmployeeMyAttendanceController *_controller = nullptr;
    EmployeeMyAttendanceModel *_model = nullptr;
    QVBoxLayout *_column = nullptr;
    QPointer<QWidget> _appBar;
    QPointer<QWidget> _dayLine;
    MyAttendanceRangeSwitch *_switch = nullptr;
    QToolButton *_calendar = nullptr;
    QStackedWidget *_body = nullptr;
    QWidget *_errorPage = nullptr;
    QListView *_list = nullptr;
    platform::PullToRefresh *_pull = nullptr;
    QPointer<QWidget> _empty;
    QVBoxLayout *_listColumn = nullptr;
    QPointer<QWidget> _notCurrent;
};

} // namespace corvantile
