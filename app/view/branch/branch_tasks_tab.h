#pragma once

#include "widget/paged_list_filler.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class QLabel;
class QListView;
class QPushButton;
class QTimer;

namespace platform {
class ProgressRing;
class PullToRefresh;
} // namespace platform

namespace corvantile {

class BranchHomeController;
class BranchTaskBoardController;
class BranchTaskCardDelegate;
class BranchTasksModel;
class ListLoadMarks;
class MyText;
class TaskPeriodChip;
class TaskEmployeePickerSource;

// The tasks tab of the branch home: the header (title, employee filter or selection actions, anchor day), the
// status filters, the period chips and the task cards, paged in near the end, with the floating add button.
// Selection mode (ids in the order selected, kept across filters and reloads) lives here.
class BranchTasksTab final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchTasksTab)

public:
    static constexpr int kNearEndDistance = 300;
    static constexpr int kLongPressMs = 500;

    BranchTasksTab(BranchHomeController *home, BranchTaskBoardController *board, QWidget *parent = nullptr);
    ~BranchTasksTab() override;

    [[nodiscard]] QListView *list() const { return _list; }
    [[nodiscard]] BranchTasksModel *model() const { return _model; }
    [[nodiscard]] BranchTaskCardDelegate *delegate() const { return _delegate; }
    [[nodiscard]] platform::PullToRefresh *pullToRefresh() const { return _pull; }
    [[nodiscard]] QString titleText() const;
    // The loading or empty line over the list; "" while cards show.
    [[nodiscard]] QString overlayText() const;
    // A page is on its way or the list is about to ask for one: an empty result is not final yet.
    [[nodiscard]] bool morePagesComing() const;
    [[nodiscard]] bool selectionMode() const { return _selectionMode; }
    [[nodiscard]] const QStringList &selectedIds() const { return _selectedIds; }
    [[nodiscard]] bool isDeleting() const { return _deleting; }
    [[nodiscard]] QList<TaskPeriodChip *> periodChips() const { return _periodChips; }

    // What a long press on a card, a tap on it and the delete button do (the pointer handling ends here).
    void onCardLongPress(const QString &taskId);
    void onCardTap(int row);
    void onCardDelete(int row);
    void exitSelectionMode();
    // The header's delete button in selection mode.
    [[nodiscard]] QCoro::Task<> deleteSelectedTasks();
    // The employee chip: the picker, then the filter set to the employee or cleared.
    [[nodiscard]] QCoro::Task<> pickEmployeeForTasks();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _buildTop();
    [[nodiscard]] QWidget *_buildHeader();
    [[nodiscard]] QWidget *_buildFilterBar();
    [[nodiscard]] QWidget *_buildPeriodChips();
    void _rebuildTop();
    [[nodiscard]] PagedListFiller::Source _fillerSource() const;
    void _syncRows();
    void _syncPaging();
    void _syncOverlay();
    void _syncFooter();
    void _syncSelection();
    void _maybeLoadMore();
    void _toggle(const QString &taskId);
    void _openAddTask();
    [[nodiscard]] QCoro::Task<> _pullRefresh();

    QPointer<BranchHomeController> _home;
    QPointer<BranchTaskBoardController> _board;
    QWidget *_top = nullptr;
    QList<TaskPeriodChip *> _periodChips;
    MyText *_title = nullptr;
    QListView *_list = nullptr;
    BranchTasksModel *_model = nullptr;
    BranchTaskCardDelegate *_delegate = nullptr;
    platform::PullToRefresh *_pull = nullptr;
    QWidget *_overlay = nullptr;
    MyText *_overlayText = nullptr;
    QWidget *_notCurrent = nullptr;
    std::unique_ptr<ListLoadMarks> _marks;
    platform::ProgressRing *_footerRing = nullptr;
    QPushButton *_add = nullptr;
    TaskEmployeePickerSource *_pickerSource = nullptr;
    PagedListFiller *_filler = nullptr;
    QTimer *_longPress = nullptr;
    int _pressedRow = -1;
    bool _longPressed = false;
    bool _selectionMode = false;
    QStringList _selectedIds;
    bool _deleting = false;
};

} // namespace corvantile
