#include "view/branch/branch_tasks_tab.h"

#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_task_board_controller.h"
#include "utils/app_colors.h"
#include "view/branch/branch_list_tab_parts.h"
#include "view/branch/branch_task_card_delegate.h"
#include "view/branch/branch_tasks_model.h"
#include "view/branch/employee_delete_confirm_dialog.h"
#include "view/branch/task_employee_picker_source.h"
#include "view/branch/task_period_chip.h"
#include "widget/asset_picture.h"
#include "widget/employee_picker_sheet.h"
#include "widget/list_load_marks.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/paged_list_filler.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/view_environment.h"

#include <QIcon>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;

BranchTasksTab::BranchTasksTab(BranchHomeController *home, BranchTaskBoardController *board, QWidget *parent)
    : QWidget(parent)
    , _home(home)
    , _board(board)
{
    setObjectName(u"branchTasksTab"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::workspaceBackground());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, px(16), 0, 0);
    column->setSpacing(px(10));

    _model = new BranchTasksModel(this);
    _list = new QListView;
    _delegate = new BranchTaskCardDelegate(_list);
    branchlisttab::setUpCardList(_list, u"tasksList"_s);
    _list->setModel(_model);
    _list->setItemDelegate(_delegate);
    _list->viewport()->installEventFilter(this);
    _pull = new platform::PullToRefresh(
        _list, [this] { return _pullRefresh(); }, this);
    _pull->setColor(AppColors::primary());

    _overlay = new QWidget(_list->viewport());
    _overlay->setObjectName(u"tasksListOverlay"_s);
    _overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *overlayColumn = new QVBoxLayout(_overlay);
    overlayColumn->setAlignment(Qt::AlignCenter);
    _notCurrent = new QWidget(this);
    _notCurrent->setObjectName(u"tasksNotCurrent"_s);
    auto *notCurrentColumn = new QVBoxLayout(_notCurrent);
    notCurrentColumn->setContentsMargins(px(16), 0, px(16), 0);
    _marks = std::make_unique<ListLoadMarks>(_overlay, _notCurrent, u"tasksLoadFailure"_s, [this] {
        if (_board)
            _board->retryTasks();
    });
    _footerRing = new platform::ProgressRing(_list->viewport());
    _footerRing->setObjectName(u"tasksMoreRing"_s);
    _footerRing->setColor(AppColors::primary());
    _footerRing->setFixedSize(px(22), px(22));
    _footerRing->hide();

    _add = new QPushButton(this);
    _add->setObjectName(u"addTaskButton"_s);
    //: A name a screen reader reads of the branch tasks tab.
    _add->setAccessibleName(tr("إضافة مهمة"));
    _add->setToolTip(_add->accessibleName());
    _add->setCursor(Qt::PointingHandCursor);
    _add->setIcon(QIcon(assetIcon(u"playlist_add"_s, Qt::white, px(26), devicePixelRatioF())));
    _add->setIconSize(QSize(px(26), px(26)));
    _add->setFixedSize(px(56), px(56));
    kit::makeFilled(_add, AppColors::primary(), px(16));
    connect(_add, &QPushButton::clicked, this, &BranchTasksTab::_openAddTask);

    _longPress = new QTimer(this);
    _longPress->setSingleShot(true);
    _longPress->setInterval(kLongPressMs);
    connect(_longPress, &QTimer::timeout, this, [this] {
        if (!_model->isTaskRow(_pressedRow))
            return;
        _longPressed = true;
        onCardLongPress(_model->tasks().at(_pressedRow).id);
    });

    _pickerSource = new TaskEmployeePickerSource(board, this);
    _filler = new PagedListFiller(_list, kNearEndDistance, _fillerSource());
    connect(_filler, &PagedListFiller::settled, this, [this] {
        _syncFooter();
        _syncOverlay();
    });
    _buildTop();
    column->addWidget(_top);
    column->addWidget(_notCurrent);
    column->addWidget(_pull, 1);

    connect(_list->verticalScrollBar(), &QScrollBar::valueChanged, this, &BranchTasksTab::_maybeLoadMore);
    connect(&platform::ViewEnvironment::instance(), &platform::ViewEnvironment::localeChanged, this, [this] {
        _rebuildTop();
        _marks->forget();
        _syncOverlay();
        _list->viewport()->update();
    });
    if (_board) {
        BranchTaskBoardController &c = *_board;
        for (platform::ObservableBase *watched :
            {static_cast<platform::ObservableBase *>(&c.tasks), static_cast<platform::ObservableBase *>(&c.taskFilter),
                static_cast<platform::ObservableBase *>(&c.taskPeriod),
                static_cast<platform::ObservableBase *>(&c.taskPeriodAnchorDate),
                static_cast<platform::ObservableBase *>(&c.taskEmployeeFilterId),
                static_cast<platform::ObservableBase *>(&c.tasksLoading),
                static_cast<platform::ObservableBase *>(&c.tasksLoad)})
            connect(watched, &platform::ObservableBase::changed, this, &BranchTasksTab::_syncRows);
        connect(&c.taskFilter, &platform::ObservableBase::changed, this, &BranchTasksTab::_rebuildTop);
        connect(&c.taskEmployeeFilterId, &platform::ObservableBase::changed, this, &BranchTasksTab::_rebuildTop);
        connect(&c.taskPeriod, &platform::ObservableBase::changed, this, [this] {
            for (int i = 0; i < _periodChips.size(); ++i)
                _periodChips.at(i)->setSelected(_board && i == _board->taskPeriod.peek());
        });
        connect(&c.tasksHasMore, &platform::ObservableBase::changed, this, &BranchTasksTab::_syncPaging);
        connect(&c.tasksLoadingMore, &platform::ObservableBase::changed, this, &BranchTasksTab::_syncPaging);
        connect(&c.tasksLoaded, &platform::ObservableBase::changed, this, [this] {
            if (_board && !_board->tasksLoaded.peek())
                _filler->resume();
        });
        // A reload that kept the rows replaces them with page 1 when it answers: the view may want more again.
        connect(&c.tasksLoad, &platform::ObservableBase::changed, _filler, &PagedListFiller::resume);
    }
    _syncRows();
}

BranchTasksTab::~BranchTasksTab() = default;

QString BranchTasksTab::titleText() const
{
    if (!_selectionMode)
        //: A text of the branch tasks tab.
        return tr("ادارة المهام");
    if (_selectedIds.isEmpty())
        //: A text of the branch tasks tab.
        return tr("تحديد");
    //: A text of the branch tasks tab.
    return QString::number(_selectedIds.size()) + tr(" محدد");
}

QString BranchTasksTab::overlayText() const
{
    return _overlay->isVisible() && _overlayText ? _overlayText->text() : QString();
}

PagedListFiller::Source BranchTasksTab::_fillerSource() const
{
    PagedListFiller::Source source;
    // Nothing loaded yet is a first page still coming or one that failed, not a list to fill.
    source.hasMore = [this] { return _board && _board->tasksHasMore.peek() && !_board->tasks.peek().isEmpty(); };
    source.busy = [this] { return !_board || _board->tasksLoadingMore.peek(); };
    source.loadedCount = [this] { return _board ? _board->tasks.peek().size() : 0; };
    source.loadMore = [c = _board]() -> QCoro::Task<> {
        if (c)
            co_await c->loadMoreTasksIfNeeded();
    };
    return source;
}

bool BranchTasksTab::morePagesComing() const
{
    return _board && (_board->tasksLoadingMore.peek() || _filler->wantsMore());
}

void BranchTasksTab::_syncRows()
{
    if (!_board)
        return;
    _model->setTasks(_board->filteredTasks());
    _model->setSelection(_selectionMode, _selectedIds);
    _syncPaging();
}

void BranchTasksTab::_syncPaging()
{
    _syncFooter();
    _syncOverlay();
    _filler->schedule();
}

void BranchTasksTab::_syncOverlay()
{
    if (!_board)
        return;
    const LoadState &state = _board->tasksLoad.peek();
    const bool failed = _marks->sync(state);
    const bool loading
        = !failed && (state.isLoading() || _board->tasksLoading.peek()) && _board->tasks.peek().isEmpty();
    QString message;
    if (loading)
        message = tr("جارٍ تحميل المهام...");
    else if (!failed && _model->tasks().isEmpty() && !morePagesComing())
        message = tr("لا توجد مهام بهذه النتائج");
    if (!_overlayText || _overlayText->text() != message) {
        delete _overlayText;
        MyText::Style style;
        style.color = AppColors::bodyText();
        style.textAlign = Qt::AlignHCenter;
        _overlayText = new MyText(message, 14, style, _overlay);
        _overlayText->setObjectName(u"tasksListMessage"_s);
        _overlay->layout()->addWidget(_overlayText);
    }
    _overlay->setGeometry(_list->viewport()->rect());
    _overlay->setVisible(!message.isEmpty() || failed);
}

void BranchTasksTab::_syncFooter()
{
    if (!_board)
        return;
    const bool loading = morePagesComing();
    const bool more = _board->tasksHasMore.peek();
    const bool cards = !_model->tasks().isEmpty();
    // Without cards the row stands for the pages still to come; the loading text of a first load covers it.
    const bool firstLoad = _board->tasksLoading.peek() && _board->tasks.peek().isEmpty();
    _model->setFooter(firstLoad || (!loading && (!cards || !more)) ? BranchTasksModel::Footer::none
            : loading                                              ? BranchTasksModel::Footer::loading
                                                                   : BranchTasksModel::Footer::hint);
    const QRect footer = _list->visualRect(_model->index(_model->rowCount() - 1));
    _footerRing->setVisible(_model->footer() == BranchTasksModel::Footer::loading && footer.isValid());
    if (footer.isValid())
        _footerRing->move(footer.center().x() - _footerRing->width() / 2, footer.top() + px(8));
}

void BranchTasksTab::_maybeLoadMore()
{
    if (!_board)
        return;
    _filler->resume();
    const QScrollBar *bar = _list->verticalScrollBar();
    if (std::max(0, bar->maximum() - bar->value()) >= kNearEndDistance)
        return;
    // Fire and forget: a failed page shows nothing and the next scroll asks again.
    platform::detach(_board, [](QPointer<BranchTaskBoardController> c) -> QCoro::Task<> {
        if (!c)
            co_return;
        try {
            co_await c->loadMoreTasksIfNeeded();
        } catch (const std::exception &) { }
    }(_board));
}

bool BranchTasksTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != _list->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        _overlay->setGeometry(_list->viewport()->rect());
        _add->move(px(20), height() - _add->height() - px(20));
        _add->raise();
        _syncFooter();
        break;
    case QEvent::Wheel:
        _maybeLoadMore();
        break;
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            _pressedRow = _list->indexAt(mouse->position().toPoint()).row();
            _longPressed = false;
            _longPress->start();
        }
        break;
    }
    case QEvent::MouseMove:
        _maybeLoadMore();
        break;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        _longPress->stop();
        if (mouse->button() != Qt::LeftButton || _longPressed)
            return true;
        const QModelIndex index = _list->indexAt(mouse->position().toPoint());
        if (!_model->isTaskRow(index.row()) || index.row() != _pressedRow)
            return true;
        const QRect row = _list->visualRect(index);
        if (!_selectionMode && BranchTaskCardDelegate::deleteButtonRect(row).contains(mouse->position().toPoint()))
            onCardDelete(index.row());
        else if (BranchTaskCardDelegate::cardRect(row).contains(mouse->position().toPoint()))
            onCardTap(index.row());
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

QCoro::Task<> BranchTasksTab::_pullRefresh()
{
    QPointer<BranchTaskBoardController> board = _board;
    QCoro::Task<> head = branchlisttab::refreshBranchHead(_home);
    co_await std::move(head);
    if (board)
        co_await board->refreshTasksPaging();
}

} // namespace corvantile

#include "moc_branch_tasks_tab.cpp"
