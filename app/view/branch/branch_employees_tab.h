#pragma once

#include "model/branch/branch_employee_item.h"
#include "widget/paged_list_filler.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>

class QLineEdit;
class QListView;
class QPushButton;

namespace platform {
class ProgressRing;
class PullToRefresh;
} // namespace platform

namespace corvantile {

class BranchEmployeeRowDelegate;
class BranchEmployeesModel;
class BranchHomeController;
class BranchRosterController;
class EmployeeFilterChip;
class ListLoadMarks;
class MyText;

// The employees tab of the branch home: header with the add and anchor-day buttons, the search field, the presence
// chips, the count line and the roster list (pull to refresh, paging near the end, swipe between filters).
class BranchEmployeesTab final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchEmployeesTab)

public:
    static constexpr double kSwipeMinVelocity = 250;
    static constexpr int kNearEndDesignDistance = 400;

    BranchEmployeesTab(BranchHomeController *home, BranchRosterController *roster, QWidget *parent = nullptr);
    ~BranchEmployeesTab() override;

    [[nodiscard]] QListView *list() const { return _list; }
    [[nodiscard]] BranchEmployeesModel *model() const { return _model; }
    [[nodiscard]] BranchEmployeeRowDelegate *delegate() const { return _delegate; }
    [[nodiscard]] platform::PullToRefresh *pullToRefresh() const { return _pull; }
    [[nodiscard]] QLineEdit *searchField() const { return _search; }
    [[nodiscard]] QList<EmployeeFilterChip *> chips() const { return _chips; }
    [[nodiscard]] bool isNearEndNotified() const { return _nearEndNotified; }
    // What the list area shows besides the rows: the loading text, the empty text, or "" for the rows.
    [[nodiscard]] QString overlayText() const;
    // A page is on its way or the list is about to ask for one: an empty result is not final yet.
    [[nodiscard]] bool morePagesComing() const;

    // The end of a horizontal drag with its velocity in px/s (positive: towards the right).
    void applySwipeVelocity(double velocity);
    // Opens the row menu of the row (as its three-dot button does).
    void openRowMenu(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _buildTop();
    void _syncRows();
    void _syncOverlay();
    void _syncChips();
    void _syncFooter();
    void _syncPaging();
    [[nodiscard]] PagedListFiller::Source _fillerSource() const;
    void _onScroll();
    void _openProfile(int row);
    [[nodiscard]] QCoro::Task<> _runMenu(BranchEmployeeItem item);
    void _onMenuChosen(const QString &value, const BranchEmployeeItem &item);
    [[nodiscard]] QCoro::Task<> _pullRefresh();
    [[nodiscard]] BranchRosterController *_actingController() const;

    QPointer<BranchHomeController> _home;
    QPointer<BranchRosterController> _roster;
    QWidget *_top = nullptr;
    QLineEdit *_search = nullptr;
    QList<EmployeeFilterChip *> _chips;
    MyText *_count = nullptr;
    QListView *_list = nullptr;
    BranchEmployeesModel *_model = nullptr;
    BranchEmployeeRowDelegate *_delegate = nullptr;
    platform::PullToRefresh *_pull = nullptr;
    QWidget *_overlay = nullptr;
    platform::ProgressRing *_overlayRing = nullptr;
    MyText *_overlayText = nullptr;
    QWidget *_notCurrent = nullptr;
    std::unique_ptr<ListLoadMarks> _marks;
    platform::ProgressRing *_footer = nullptr;
    PagedListFiller *_filler = nullptr;
    bool _nearEndNotified = false;
    // The model took a presence patch's rows already; the list change that follows needs no comparison.
    bool _patchedRowsFollowed = false;
    bool _dragging = false;
    bool _horizontalDrag = false;
    QPointF _dragFrom;
    std::chrono::milliseconds _dragStartedAt {0};
};

} // namespace corvantile
