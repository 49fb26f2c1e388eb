#pragma once

#include "core/civil_date.h"
#include "model/payroll/finance_movement.h"
#include "rules/own_finance_range.h"

#include "platform/observable.h"

#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

struct EmployeeRewardsDeductionsState
{
    // 0 bonuses, 1 deductions.
    int segment = 0;
    OwnFinanceRangeMode rangeMode = OwnFinanceRangeMode::week;
    std::optional<CivilDate> pickedDay;
    std::optional<QString> employeeId;
    QList<FinanceMovement> items;
    qint64 page = 1;
    // The server's count for the kind and range.
    qint64 total = 0;
    bool hasMore = true;
    bool bootstrapping = true;
    bool reloading = false;
    bool loadingMore = false;
    // A load failed with nothing shown.
    std::optional<QString> error;
    // A refresh failed; the items shown stay, not current.
    std::optional<QString> notCurrent;
};

// The signed-in employee's own bonuses or deductions of this week, this month or one picked day, 25 at a time.
// Every first page starts a new choice; an answer of an earlier choice, first or next page, is dropped.
class EmployeeRewardsDeductionsController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeRewardsDeductionsController)

public:
    static constexpr qint64 kPageSize = 25;

    explicit EmployeeRewardsDeductionsController(QObject *parent = nullptr);
    ~EmployeeRewardsDeductionsController() override;

    // Schedules bootstrap() for the next turn of the event loop.
    void start();
    // Finds the own employee record, then loads the first page.
    [[nodiscard]] QCoro::Task<> bootstrap();
    // The first page of the choice in force; what was shown goes at once.
    [[nodiscard]] QCoro::Task<> loadFirstPage();
    // The first page again: what is shown stays until the answer and through its failure.
    [[nodiscard]] QCoro::Task<> refresh();
    // Appends the next page unless one is loading, a first page is loading or nothing more may follow.
    [[nodiscard]] QCoro::Task<> loadNextPage();
    // The segment or the week or month already in force does nothing; the day mode always reloads.
    void setSegment(int index);
    void setRangeMode(OwnFinanceRangeMode mode);
    // The calendar from 1 January 2020 to the organisation's today; a picked day always reloads.
    [[nodiscard]] QCoro::Task<> pickCalendarDay();

    // The range in force on the organisation's today, read anew at each call.
    [[nodiscard]] CivilDateRange currentRange() const;
    // The magnitudes of the loaded amounts.
    [[nodiscard]] double sumLoaded() const;

    platform::Observable<EmployeeRewardsDeductionsState> state;

private:
    [[nodiscard]] QCoro::Task<> _loadFirstPage(bool keepShown);
    quint64 _choice = 0;
};

} // namespace corvantile
