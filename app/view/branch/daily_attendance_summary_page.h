#pragma once

#include "model/attendance/attendance_summary_employee.h"
#include "rules/manager_attendance_log_helpers.h"

#include "platform/view.h"

#include <QPointer>

class QLineEdit;
class QScrollArea;

namespace platform {
class RefreshRunner;
class ShimmerEffect;
} // namespace platform

namespace corvantile {

class DailyAttendanceSummaryController;
class ScrollPlace;
class SummarySegment;

// Today's arrivals and departures of the branch: the summary column (ratio, distribution, chart, counts) beside
// the searchable, filterable list whose rows carry the manager's add or cancel menu. Arabic only.
class DailyAttendanceSummaryPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DailyAttendanceSummaryPage)

public:
    explicit DailyAttendanceSummaryPage(QWidget *parent = nullptr);
    ~DailyAttendanceSummaryPage() override;

    // The loading shimmer of the daily summaries: base subtleBorder, highlight white, one sweep every 2 seconds.
    [[nodiscard]] static platform::ShimmerEffect *dataSkeletonEffect(QWidget *page);
    // The correction context of a row on the given tab and day.
    [[nodiscard]] static ManagerDayAttendanceContext dayContextForSummaryEmployee(
        const AttendanceSummaryEmployee &row, bool isDepartureTab, const QString &day);

    [[nodiscard]] QLineEdit *searchField() const { return _search; }
    [[nodiscard]] QScrollArea *list() const { return _list; }
    [[nodiscard]] const QList<SummarySegment *> &chips() const { return _chips; }
    [[nodiscard]] const QList<SummarySegment *> &tabs() const { return _tabs; }

protected:
    void build(QWidget *content) override;

private:
    void _buildSummaryCard(QWidget *content);
    void _buildRatioPanel(QWidget *card, bool loading);
    void _buildTiles(QWidget *card);
    void _buildList(QWidget *content);
    [[nodiscard]] QWidget *_listColumn();
    [[nodiscard]] QWidget *_rowCard(const AttendanceSummaryEmployee &row, QWidget *parent);
    [[nodiscard]] QWidget *_menuButton(const AttendanceSummaryEmployee &row, QWidget *parent);
    [[nodiscard]] QWidget *_skeletonRow(QWidget *parent);
    void _syncSegments();

    QPointer<DailyAttendanceSummaryController> _controller;
    platform::ShimmerEffect *_shimmer = nullptr;
    platform::RefreshRunner *_refresh = nullptr;
    ScrollPlace *_summaryPlace = nullptr;
    ScrollPlace *_listPlace = nullptr;
    QLineEdit *_search = nullptr;
    QScrollArea *_list = nullptr;
    QList<SummarySegment *> _tabs;
    QList<SummarySegment *> _chips;
};

} // namespace corvantile
