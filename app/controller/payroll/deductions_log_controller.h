#pragma once

#include "core/load_state.h"
#include "model/leaves/leave_picked_employee.h"
#include "model/payroll/finance_movement.h"
#include "model/payroll/paginated_finance_movements.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// A year, optionally narrowed to a month and a day of it.
struct DeductionsCalendarFilter
{
    int year = 0;
    std::optional<int> month;
    std::optional<int> day;

    friend bool operator==(const DeductionsCalendarFilter &, const DeductionsCalendarFilter &) = default;
};

// The "created_from" and "created_to" days sent with a page request ("yyyy-MM-dd"); none: unbounded.
struct DeductionsDateRange
{
    std::optional<QString> from;
    std::optional<QString> to;

    friend bool operator==(const DeductionsDateRange &, const DeductionsDateRange &) = default;
};

// The manager's deductions log: pages of 25 narrowed by a period chip or a calendar pick and by one person, the
// people directory that names them, and a selection deleted in one request. Owned by its page.
// First-page loads are numbered: a first or next page (or a select-all page) asked for before a later filter
// change or refresh is dropped. Appended pages skip ids already listed. A refresh keeps the shown rows until its
// answer; when it fails they stay, marked as not current.
class DeductionsLogController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeductionsLogController)

public:
    static constexpr int kPageSize = 25;
    static constexpr int kPeriodCount = 5;
    static constexpr int kPeriodAll = 4;
    static constexpr int kPeriodThisMonth = 3;
    static constexpr int kPeriodToday = 0;

    explicit DeductionsLogController(QObject *parent = nullptr);
    ~DeductionsLogController() override;

    // Pure rules.
    [[nodiscard]] static DeductionsDateRange periodWindow(int index, QDate refDay, QDate refMonthStart);
    [[nodiscard]] static DeductionsDateRange calendarWindow(const std::optional<DeductionsCalendarFilter> &filter);
    // More pages: "page" below "pages" when the answer gives pages, else a full page of items.
    [[nodiscard]] static bool hasMoreAfter(const SalaryDeductionsPage &answer);
    // Rounded, sign dropped, "," between thousands, then " د.ع".
    [[nodiscard]] static QString formatIqd(double amount);
    [[nodiscard]] static QStringList periodLabels();
    [[nodiscard]] static QString calendarFilterLabel(const std::optional<DeductionsCalendarFilter> &filter);

    [[nodiscard]] QString periodLabel() const;
    [[nodiscard]] QString activeFilterLabel() const;
    [[nodiscard]] DeductionsDateRange apiDateRange() const;
    // "—" for an id without a name in the directory.
    [[nodiscard]] QString nameFor(const QString &employeeId) const;
    [[nodiscard]] bool selectionMode() const { return !selectedIds.peek().isEmpty(); }
    [[nodiscard]] bool allFilterItemsSelected() const;
    [[nodiscard]] const QList<FinanceMovement> &items() const { return _items; }
    [[nodiscard]] int page() const { return _page; }
    [[nodiscard]] QDate refDay() const { return _refDay; }
    [[nodiscard]] QDate refMonthStart() const { return _refMonthStart; }
    // The organisation's next year: the last year the calendar filter offers.
    [[nodiscard]] static int calendarMaxYear();
    // Where the calendar filter opens: the current pick, else the reference day's year.
    [[nodiscard]] int calendarInitialYear() const;
    // The scroll trigger may ask for the next page.
    [[nodiscard]] bool canLoadMore() const;

    platform::Observable<int> periodIndex {kPeriodAll};
    platform::Observable<std::optional<DeductionsCalendarFilter>> calendar;
    platform::Observable<std::optional<LeavePickedEmployee>> selectedEmployee;
    platform::Observable<bool> loading {true};
    platform::Observable<bool> loadingMore {false};
    // Set when page 1 failed with nothing shown.
    platform::Observable<std::optional<QString>> error;
    // Page 1 against the server: loading until it answers, then shown (not current after a failed refresh), or
    // failed with nothing shown.
    platform::Observable<LoadState> listLoad;
    platform::Observable<bool> hasMore {true};
    platform::Observable<qint64> total {0};
    // Sum of the amounts of the loaded deductions.
    platform::Observable<double> loadedAmount {0};
    platform::Observable<QHash<QString, QString>> namesById;
    platform::Observable<QList<LeavePickedEmployee>> directory;
    platform::Observable<QSet<QString>> selectedIds;
    platform::Observable<bool> selectingAll {false};
    platform::Observable<bool> deleting {false};

    // The directory, then page 1 again; shown rows stay until the answer.
    [[nodiscard]] QCoro::Task<> refresh();
    [[nodiscard]] QCoro::Task<> loadDirectory();
    [[nodiscard]] QCoro::Task<> loadFirstPage();
    [[nodiscard]] QCoro::Task<> loadNextPage();

    [[nodiscard]] QCoro::Task<> applyPeriodFilter(int index);
    // A pick sets the calendar filter and moves the reference days to it; none clears the calendar filter.
    [[nodiscard]] QCoro::Task<> applyCalendarPick(std::optional<DeductionsCalendarFilter> pick);
    [[nodiscard]] QCoro::Task<> clearCalendarFilterAndReload();
    // None: everybody.
    [[nodiscard]] QCoro::Task<> setEmployeeFilter(std::optional<LeavePickedEmployee> employee);

    void toggleSelection(const QString &id);
    void clearSelection();
    [[nodiscard]] QCoro::Task<> toggleSelectAll();
    // Asks through the prompts, then deletes every selected id in one request.
    [[nodiscard]] QCoro::Task<> deleteSelected();

Q_SIGNALS:
    void itemsReset();
    void itemsAppended(int first, int count);

private:
    void _beginFirstPage();
    // Page 1 for the current filters; keep: shown rows stay until the answer, and through its failure.
    [[nodiscard]] QCoro::Task<> _loadFirstPage(bool keep);
    // Appends the items not listed yet; their ids join the selection when select is set.
    void _append(const SalaryDeductionsPage &answer, bool select);
    void _setItems(QList<FinanceMovement> items);
    [[nodiscard]] std::optional<QString> _employeeId() const;
    [[nodiscard]] static std::optional<QString> _branchId();

    QList<FinanceMovement> _items;
    QSet<QString> _itemIds;
    int _page = 1;
    QDate _refDay;
    QDate _refMonthStart;
    quint64 _generation = 0;
    quint64 _directoryGeneration = 0;
};

} // namespace corvantile

Q_DECLARE_METATYPE(corvantile::DeductionsCalendarFilter)
