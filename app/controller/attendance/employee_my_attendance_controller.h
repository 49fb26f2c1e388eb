#pragma once

#include "core/civil_date.h"
#include "model/attendance/attendance_list_result.h"
#include "model/attendance/attendance_list_row.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

namespace corvantile {

enum class MyAttendanceRange { week, month, day };

// The signed-in employee's own check-ins and check-outs of this week, this month or one picked day, 25 at a
// time. Owned by its page; every load takes a generation number and an answer of an older one is dropped, so
// a page of a range no longer shown never lands in the list.
class EmployeeMyAttendanceController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeMyAttendanceController)

public:
    static constexpr qint64 kPageSize = 25;

    explicit EmployeeMyAttendanceController(QObject *parent = nullptr);
    ~EmployeeMyAttendanceController() override;

    platform::Observable<bool> loading {true};
    // A first page failed with nothing shown.
    platform::Observable<std::optional<QString>> errorText;
    // A refresh failed; the rows shown stay, not current.
    platform::Observable<std::optional<QString>> notCurrentText;
    platform::Observable<bool> hasMore {true};
    platform::Observable<bool> loadingMore {false};
    platform::Observable<MyAttendanceRange> rangeMode {MyAttendanceRange::week};
    platform::Observable<std::optional<CivilDate>> pickedDay;

    [[nodiscard]] const QList<AttendanceListRow> &rows() const { return _rows; }
    [[nodiscard]] qint64 page() const { return _page; }

    // Has an open employee home read today's attendance first (a terminal may have recorded one), then loads page 1.
    QCoro::Task<> syncTerminalThenLoad();
    QCoro::Task<> loadFirstPage();
    // Page 1 again: the rows shown stay until the answer and through its failure.
    QCoro::Task<> refresh();
    // Only while another page may exist and nothing is loading.
    QCoro::Task<> loadNextPage();
    [[nodiscard]] bool canLoadNextPage() const;
    // The same mode does nothing; another one clears the picked day (unless it is day) and reloads.
    void setRangeMode(MyAttendanceRange mode);
    // The calendar from 1 January 2020 to the organisation's today; a chosen day shows that day alone.
    QCoro::Task<> pickDay();

    [[nodiscard]] std::pair<CivilDate, CivilDate> currentRange() const;
    [[nodiscard]] static CivilDate weekStartSunday(const CivilDate &date);
    [[nodiscard]] static CivilDate weekEndSaturday(const CivilDate &date);
    [[nodiscard]] static QString ymdApi(const CivilDate &date);
    // Without a usable "pages" a full page means more may follow; otherwise the page number tells.
    [[nodiscard]] static bool hasMoreAfter(const AttendanceListResult &answer);

Q_SIGNALS:
    // The rows were replaced (a first page, or a failed one that leaves none).
    void rowsReset();
    // count rows were added at the end, starting at first.
    void rowsAppended(int first, int count);

private:
    [[nodiscard]] QCoro::Task<AttendanceListResult> _fetch(qint64 page) const;
    [[nodiscard]] QCoro::Task<> _loadFirstPage(bool keepShown);

    QList<AttendanceListRow> _rows;
    qint64 _page = 1;
    quint64 _generation = 0;
};

} // namespace corvantile
