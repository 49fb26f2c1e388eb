#pragma once

#include "core/load_state.h"

#include "core/civil_date.h"
#include "model/branch/branch_employee_month_rankings.h"
#include "platform/observable.h"
#include "service_layer/branches_api_service.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// One branch's ranking for one month, in the server's order. The branch comes only from the route argument
// ("branch_id", else "branchId"); the month starts at the organisation's current one.
class EmployeeOfMonthController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeOfMonthController)

public:
    static inline const QString kBranchIdMissing = u"branch_id missing"_s;

    explicit EmployeeOfMonthController(QVariant argument, QObject *parent = nullptr);
    ~EmployeeOfMonthController() override;

    platform::Observable<int> year;
    platform::Observable<int> month;
    platform::Observable<bool> loading {true};
    // A failed reload of the shown month keeps its ranking, marked as not current; another month starts from
    // loading.
    platform::Observable<LoadState> rankingLoad;
    platform::Observable<std::optional<BranchEmployeeMonthRankings>> ranking;

    // Trimmed "branch_id", or "branchId" when "branch_id" is absent or null; none when blank or not a map.
    [[nodiscard]] static std::optional<QString> branchIdFrom(const QVariant &argument);
    // Day 1 of the month of the organisation's wall clock now.
    [[nodiscard]] static CivilDate organisationMonthStart();
    [[nodiscard]] bool canGoNextMonth() const;

    QCoro::Task<> load();
    // delta -1 or +1; never past the organisation's current month, without a lower limit.
    void shiftMonth(int delta);
    // Asks the month picker; a picked month reloads, also when it is the shown one.
    QCoro::Task<> pickMonth();

private:
    QVariant _argument;
    BranchesApiService _branches;
    quint64 _loadTicket = 0;
    // The year and month of the ranking shown.
    std::pair<int, int> _shownMonth;
};

} // namespace corvantile
