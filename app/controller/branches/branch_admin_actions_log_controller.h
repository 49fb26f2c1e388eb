#pragma once

#include "core/civil_date.h"
#include "core/json_reader.h"
#include "core/load_state.h"
#include "model/branches/branch_admin_action_log_row.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// The log of the branch administrators' actions by day, week or month, narrowed to one administrator by e-mail.
// Loads are numbered: only the one started last writes, and nothing writes after the controller is gone.
class BranchAdminActionsLogController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminActionsLogController)

public:
    static inline const QString kToday = u"today"_s;

    explicit BranchAdminActionsLogController(QObject *parent = nullptr);
    ~BranchAdminActionsLogController() override;

    platform::Observable<bool> isLoading {true};
    platform::Observable<bool> isLoadingMore {false};
    platform::Observable<std::optional<QString>> errorText;
    platform::Observable<QList<BranchAdminActionLogRow>> items;
    // What the list shows: a refresh that fails keeps the rows, marked as not current.
    platform::Observable<LoadState> listLoad;
    platform::Observable<CivilDate> anchorDay;
    platform::Observable<std::optional<QString>> branchAdminEmailFilter;
    platform::Observable<QString> branchAdminFilterLabel;
    // The period last tapped; "today" at every opening, so a pull or a retry loads the period shown.
    platform::Observable<QString> lastActionsLogPeriod {kToday};

    // Page 1 of the period; with a filter set, further pages follow until a row matches or they end.
    QCoro::Task<> load(QString period);
    // The period and day shown again (a pull, a retry): the rows stay until the answer, and through a failure.
    QCoro::Task<> refresh();
    // The next page, when there is one and no load runs; a failed page stops paging until the next load.
    QCoro::Task<> loadMore();
    [[nodiscard]] bool hasMorePages() const { return _page < _pages; }

    [[nodiscard]] QList<BranchAdminActionLogRow> visibleItems() const;
    void setBranchAdminFilter(std::optional<QString> email, const QString &label);
    void clearBranchAdminFilter();
    void setAnchorDay(CivilDate day);

    // The calendar, then a load of the period shown for the day picked.
    QCoro::Task<> pickDate();
    // Fetches the branch's administrators afresh, then asks for one (or all) in the picker dialog.
    QCoro::Task<> openBranchAdminFilter();

    // "تعديل مهمة: label" (the entity id when the label is blank).
    [[nodiscard]] static QString actionTitle(const BranchAdminActionLogRow &row);
    // Two-space indent, keys in the order received, non-ASCII kept.
    [[nodiscard]] static QString prettyJson(const json::Json &value);
    // {"before": …, "after": …}, null for an absent side.
    [[nodiscard]] static QString detailsJson(const BranchAdminActionLogRow &row);

private:
    [[nodiscard]] bool _matches(const BranchAdminActionLogRow &row) const;
    QCoro::Task<> _fetchUntilMatch();
    QCoro::Task<> _load(QString period, bool keepRows);

    quint64 _generation = 0;
    qint64 _page = 0;
    qint64 _pages = 0;
};

} // namespace corvantile
