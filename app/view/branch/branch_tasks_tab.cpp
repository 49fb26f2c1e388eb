/*
 * Shows the branch's task board as a card list under a header, a filter bar and period chips, and
 * turns gestures into calls on the board controller. Changes of the board's observables run
 * through _syncRows(), which fills the model and then brings footer, overlay and page filler up to
 * date. Mouse events are caught on the list's viewport and end in the onCard methods. The
 * selection lives in _selectionMode and _selectedIds, and _syncSelection() must follow a change of
 * them so that model and header agree. Work that waits for an answer checks afterwards that the
 * tab and the board still exist.
 */
#include "view/branch/branch_tasks_tab.h"

#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_task_board_controller.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/branch/branch_list_tab_parts.h"
#include "view/branch/branch_task_card_delegate.h"
#include "view/branch/branch_tasks_model.h"
#include "view/branch/employee_delete_confirm_dialog.h"
#include "view/branch/task_employee_picker_source.h"
#include "view/branch/task_period_chip.h"
#include "view/tasks/task_details_page_factory.h"
#include "widget/asset_picture.h"
#include "widget/employee_picker_sheet.h"
#include "widget/list_load_marks.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/paged_list_filler.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/view_environment.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

namespace {

// A label's position is the number passed to setTaskFilter(): a tap on the third label sends 2.
// Reordering the labels therefore changes what each one asks for.
QStringList taskFilterLabels()
{
    //: A text of the branch tasks tab.
    return {BranchTasksTab::tr("الكل"),
        //: The chip of the tasks board that shows only overdue tasks.
        BranchTasksTab::tr("المتأخرة"),
        //: The chip of the tasks board that shows only the tasks in progress.
        BranchTasksTab::tr("قيد التنفيذ"),
        //: A text of the branch tasks tab.
        BranchTasksTab::tr("مكتملة")};
}

// As with the filter labels, the position is the value passed to setTaskPeriod().
QStringList taskPeriodLabels()
{
    //: A text of the branch tasks tab.
    return {BranchTasksTab::tr("اليوم"), BranchTasksTab::tr("آخر 3 أيام"),
        //: The period chip of the tasks board that shows this week's tasks.
        BranchTasksTab::tr("هذا الأسبوع"),
        //: A text of the branch tasks tab.
        BranchTasksTab::tr("هذا الشهر")};
}

QPushButton *iconButton(const QString &name, const QString &icon, const QColor &colour, QWidget *parent)
{
    return branchlisttab::squareIconButton(
        name, QIcon(assetIcon(icon, colour, px(22), parent->devicePixelRatioF())), parent);
}

MyText *text(const QString &value, double size, QColor colour, QFont::Weight weight, QWidget *parent)
{
    MyText::Style style;
    style.color = colour;
    style.fontWeight = weight;
    return new MyText(value, size, style, parent);
}

} // namespace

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
    // The filter sits on the viewport, not on the list, because an item view receives its mouse
    // events there.
    _list->viewport()->installEventFilter(this);
    _pull = new platform::PullToRefresh(
        _list, [this] { return _pullRefresh(); }, this);
    _pull->setColor(AppColors::primary());

    _overlay = new QWidget(_list->viewport());
    _overlay->setObjectName(u"tasksListOverlay"_s);
    // The overlay covers the whole viewport, so without this attribute it would take the presses
    // and wheel turns meant for the list.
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
    // A child of the viewport, so that it can be placed directly with the coordinates that
    // visualRect() answers.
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
    // The row is checked when the time is up: a press beside the rows stores -1 and one on the
    // footer stores its row, and neither starts a selection.
    connect(_longPress, &QTimer::timeout, this, [this] {
        if (!_model->isTaskRow(_pressedRow))
            return;
        _longPressed = true;
        onCardLongPress(_model->tasks().at(_pressedRow).id);
    });

    _pickerSource = new TaskEmployeePickerSource(board, this);
    _filler = new PagedListFiller(_list, kNearEndDistance, _fillerSource());
    // Only the footer and the overlay are refreshed here. Going through _syncPaging() would
    // schedule the filler again each time it settles.
    connect(_filler, &PagedListFiller::settled, this, [this] {
        _syncFooter();
        _syncOverlay();
    });
    _buildTop();
    column->addWidget(_top);
    column->addWidget(_notCurrent);
    column->addWidget(_pull, 1);

    connect(_list->verticalScrollBar(), &QScrollBar::valueChanged, this, &BranchTasksTab::_maybeLoadMore);
    // The top takes its texts once, when it is built, so it is built anew. The cards look up their
    // texts while painting and need only a repaint.
    connect(&platform::ViewEnvironment::instance(), &platform::ViewEnvironment::localeChanged, this, [this] {
        _rebuildTop();
        _marks->forget();
        _syncOverlay();
        _list->viewport()->update();
    });
    if (_board) {
        BranchTaskBoardController &c = *_board;
        // The observables have different types; the casts give the list one common element type. A
        // change of any of them rebuilds the rows from the board's present state, so the order in
        // which they change does not matter.
        for (platform::ObservableBase *watched :
            {static_cast<platform::ObservableBase *>(&c.tasks), static_cast<platform::ObservableBase *>(&c.taskFilter),
                static_cast<platform::ObservableBase *>(&c.taskPeriod),
                static_cast<platform::ObservableBase *>(&c.taskPeriodAnchorDate),
                static_cast<platform::ObservableBase *>(&c.taskEmployeeFilterId),
                static_cast<platform::ObservableBase *>(&c.tasksLoading),
                static_cast<platform::ObservableBase *>(&c.tasksLoad)})
            connect(watched, &platform::ObservableBase::changed, this, &BranchTasksTab::_syncRows);
        // The look of the filter items and of the employee chip is fixed when they are built, so
        // these two changes replace the whole top. The period chips can switch their own look and
        // stay in place.
        connect(&c.taskFilter, &platform::ObservableBase::changed, this, &BranchTasksTab::_rebuildTop);
        connect(&c.taskEmployeeFilterId, &platform::ObservableBase::changed, this, &BranchTasksTab::_rebuildTop);
        connect(&c.taskPeriod, &platform::ObservableBase::changed, this, [this] {
            for (int i = 0; i < _periodChips.size(); ++i)
                _periodChips.at(i)->setSelected(_board && i == _board->taskPeriod.peek());
        });
        connect(&c.tasksHasMore, &platform::ObservableBase::changed, this, &BranchTasksTab::_syncPaging);
        connect(&c.tasksLoadingMore, &platform::ObservableBase::changed, this, &BranchTasksTab::_syncPaging);
        connect(&c.tasksLoaded, &platform::ObservableBase::changed, this, [this] {
            // Only a change to false resumes the filler; a change to true is ignored here.
            if (_board && !_board->tasksLoaded.peek())
                _filler->resume();
        });
        // A reload that kept the rows replaces them with page 1 when it answers: the view may want more again.
        connect(&c.tasksLoad, &platform::ObservableBase::changed, _filler, &PagedListFiller::resume);
    }
    // The connections report later changes only, so the present state is fetched once by hand. It
    // comes last because it uses the model, the marks, the ring and the filler created above.
    _syncRows();
}

BranchTasksTab::~BranchTasksTab() = default;

// Overwrites _top without removing an earlier one and does not place the new one in the tab's
// layout. The constructor adds it, and _rebuildTop() swaps it in.
void BranchTasksTab::_buildTop()
{
    _top = new QWidget(this);
    _top->setObjectName(u"tasksTabTop"_s);
    auto *column = new QVBoxLayout(_top);
    column->setContentsMargins(px(16), 0, px(16), 0);
    column->setSpacing(px(10));
    column->addWidget(_buildHeader());
    auto *divider = new QWidget(_top);
    divider->setFixedHeight(1);
    kit::paintCard(divider, {AppColors::cardBorder(), QColor(), 0, 0});
    column->addWidget(divider);
    column->addWidget(_buildFilterBar());
    column->addWidget(_buildPeriodChips());
}

// In selection mode the close and delete buttons appear and the employee chip is left out; the
// calendar button is there in both modes. _top has to be set already, as it becomes the header's
// parent.
QWidget *BranchTasksTab::_buildHeader()
{
    auto *header = new QWidget(_top);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(8));
    if (_selectionMode) {
        QPushButton *close = iconButton(u"exitSelectionButton"_s, u"close"_s, AppColors::bodyText(), header);
        //: A tooltip of the branch tasks tab.
        close->setToolTip(tr("إلغاء التحديد"));
        // While tasks are being deleted this button is off, so that it cannot empty the selection
        // the deletion is working through.
        close->setEnabled(!_deleting);
        connect(close, &QPushButton::clicked, this, &BranchTasksTab::exitSelectionMode);
        row->addWidget(close);
    }
    _title = text(titleText(), 20, AppColors::appBarTitle(), QFont::ExtraBold, header);
    _title->setObjectName(u"tasksTabTitle"_s);
    row->addWidget(_title, 1);
    if (_selectionMode) {
        QPushButton *remove
            = iconButton(u"deleteSelectedButton"_s, u"delete_sweep"_s, AppColors::failureText(), header);
        //: A tooltip of the branch tasks tab.
        remove->setToolTip(tr("حذف المحدد"));
        remove->setEnabled(!_deleting);
        connect(remove, &QPushButton::clicked, this, [this] { platform::detach(this, deleteSelectedTasks()); });
        row->addWidget(remove);
    } else {
        // A missing id and one of blanks only both count as no filter, so the chip then stays grey
        // and has no clear button.
        const bool active = _board && !_board->taskEmployeeFilterId.peek().value_or(QString()).trimmed().isEmpty();
        auto *chip = new TapTile(header);
        chip->setObjectName(u"taskEmployeeFilterChip"_s);
        chip->setProperty("active", active);
        chip->setCursor(Qt::PointingHandCursor);
        kit::paintCard(chip, {AppColors::surface(), AppColors::border(), px(12), 1});
        auto *line = new QHBoxLayout(chip);
        line->setContentsMargins(px(10), px(8), px(10), px(8));
        line->setSpacing(px(6));
        auto *person = new QLabel(chip);
        person->setPixmap(assetIcon(
            u"person"_s, active ? AppColors::primary() : AppColors::mutedText(), px(18), devicePixelRatioF()));
        line->addWidget(person);
        //: A label of the branch tasks tab.
        line->addWidget(text(tr("الموظف"), 13, AppColors::secondaryText(), QFont::Bold, chip));
        auto *arrow = new QLabel(chip);
        arrow->setPixmap(assetIcon(u"chevron_down"_s, AppColors::bodyText(), px(16), devicePixelRatioF()));
        line->addWidget(arrow);
        if (active) {
            auto *clear = new QPushButton(chip);
            clear->setObjectName(u"clearTaskEmployeeFilter"_s);
            clear->setIcon(QIcon(assetIcon(u"close"_s, AppColors::bodyText(), px(14), devicePixelRatioF())));
            clear->setFixedSize(px(22), px(22));
            kit::makeOutlined(clear, {AppColors::subtleBorder(), QColor(), px(11), 0});
            connect(clear, &QPushButton::clicked, this, [this] {
                if (_board)
                    _board->clearTaskEmployeeFilter();
            });
            line->addWidget(clear);
        }
        connect(chip, &TapTile::tapped, this, [this] { platform::detach(this, pickEmployeeForTasks()); });
        row->addWidget(chip);
    }
    QPushButton *calendar = iconButton(u"taskAnchorDateButton"_s, u"calendar"_s, AppColors::primary(), header);
    //: A name a screen reader reads of the branch tasks tab.
    calendar->setAccessibleName(tr("اختيار يوم"));
    calendar->setToolTip(calendar->accessibleName());
    connect(calendar, &QPushButton::clicked, this, [this] {
        if (_board)
            platform::detach(_board, _board->pickTaskPeriodAnchorDate());
    });
    row->addWidget(calendar);
    return header;
}

QWidget *BranchTasksTab::_buildFilterBar()
{
    auto *bar = new QWidget;
    bar->setObjectName(u"taskFilterBar"_s);
    auto *line = new QHBoxLayout(bar);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(px(22));
    // Without a board the first label counts as selected. A number outside the labels would mark
    // none of them.
    const int selected = _board ? _board->taskFilter.peek() : 0;
    const QStringList labels = taskFilterLabels();
    for (int i = 0; i < labels.size(); ++i) {
        auto *item = new TapTile(bar);
        item->setObjectName(u"taskFilter"_s);
        item->setProperty("filterIndex", i);
        item->setProperty("selected", i == selected);
        item->setCursor(Qt::PointingHandCursor);
        auto *stack = new QVBoxLayout(item);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->setSpacing(px(4));
        MyText *label = text(labels.at(i), 14, i == selected ? AppColors::primary() : AppColors::slateMuted(),
            i == selected ? QFont::Bold : QFont::Medium, item);
        // The label lets the mouse through, so that a tap on the words reaches the tile beneath.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        stack->addWidget(label);
        auto *underline = new QWidget(item);
        underline->setFixedHeight(px(2));
        // The items not selected keep a transparent line of the same height, so all labels stay
        // level.
        kit::paintCard(underline, {i == selected ? AppColors::primary() : QColor(Qt::transparent), QColor(), 0, 0});
        stack->addWidget(underline);
        connect(item, &TapTile::tapped, this, [this, i] {
            if (_board)
                _board->setTaskFilter(i);
        });
        line->addWidget(item);
    }
    line->addStretch(1);
    auto *scroll = new QScrollArea(_top);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kit::setSeeThroughWidget(scroll, bar);
    // The height is taken from the content once the items are in it. With both scroll bars off, a
    // narrow tab can still scroll the bar sideways.
    scroll->setFixedHeight(bar->sizeHint().height());
    return scroll;
}

QWidget *BranchTasksTab::_buildPeriodChips()
{
    auto *row = new QWidget;
    row->setObjectName(u"taskPeriodRow"_s);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(px(8));
    // The chips of an earlier top are deleted along with it. The handler for period changes walks
    // this list, so it must hold only the chips built now.
    _periodChips.clear();
    const int selected = _board ? _board->taskPeriod.peek() : 0;
    const QStringList labels = taskPeriodLabels();
    for (int i = 0; i < labels.size(); ++i) {
        auto *chip = new TaskPeriodChip(labels.at(i), i == selected, row);
        connect(chip, &TaskPeriodChip::tapped, this, [this, i] {
            if (_board)
                _board->setTaskPeriod(i);
        });
        line->addWidget(chip);
        _periodChips.append(chip);
    }
    line->addStretch(1);
    auto *scroll = new QScrollArea(_top);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kit::setSeeThroughWidget(scroll, row);
    scroll->setFixedHeight(row->sizeHint().height());
    return scroll;
}

void BranchTasksTab::_rebuildTop()
{
    QWidget *old = _top;
    _buildTop();
    // replaceWidget() hands back the layout item of the old widget, which the caller owns; the
    // widget itself is not deleted by it.
    delete layout()->replaceWidget(old, _top);
    // The deletion is put off because the call can come from a button inside the old top: the
    // close button, for example, gets here through exitSelectionMode() while its click is still
    // being handled.
    old->deleteLater();
}

QString BranchTasksTab::titleText() const
{
    if (!_selectionMode)
        //: A text of the branch tasks tab.
        return tr("ادارة المهام");
    // Selection mode without ids comes about after a finished bulk deletion, which empties the
    // selection and leaves the mode on.
    if (_selectedIds.isEmpty())
        //: A text of the branch tasks tab.
        return tr("تحديد");
    //: A text of the branch tasks tab.
    return QString::number(_selectedIds.size()) + tr(" محدد");
}

QString BranchTasksTab::overlayText() const
{
    // isVisible() is also false while a parent is hidden, so a tab that is not on screen answers
    // an empty text.
    return _overlay->isVisible() && _overlayText ? _overlayText->text() : QString();
}

PagedListFiller::Source BranchTasksTab::_fillerSource() const
{
    PagedListFiller::Source source;
    // Nothing loaded yet is a first page still coming or one that failed, not a list to fill.
    source.hasMore = [this] { return _board && _board->tasksHasMore.peek() && !_board->tasks.peek().isEmpty(); };
    // A missing board counts as busy, which keeps the filler from asking for pages.
    source.busy = [this] { return !_board || _board->tasksLoadingMore.peek(); };
    // Counts the loaded tasks, not the shown rows: a page whose tasks are all filtered out still
    // raises the number.
    source.loadedCount = [this] { return _board ? _board->tasks.peek().size() : 0; };
    source.loadMore = [c = _board]() -> QCoro::Task<> {
        if (c)
            co_await c->loadMoreTasksIfNeeded();
    };
    return source;
}

// True while a page is being fetched and also while the filler still wants one, so the time
// between two pages does not look like the end of the list.
bool BranchTasksTab::morePagesComing() const
{
    return _board && (_board->tasksLoadingMore.peek() || _filler->wantsMore());
}

void BranchTasksTab::_syncRows()
{
    if (!_board)
        return;
    // The rows go in first: the selection is announced for the new rows, and _syncPaging() reads
    // the model to choose footer and message.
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

// Chooses what lies over the list. The loading text needs a board without any loaded task, while
// the text for no results goes by the filtered rows. With 20 tasks loaded and none passing the
// filter, it appears only when no further page is coming; until then the footer alone shows that
// loading goes on.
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
    // The label is replaced only when its text changes, so the frequent calls do not rebuild it
    // for nothing.
    if (!_overlayText || _overlayText->text() != message) {
        delete _overlayText;
        MyText::Style style;
        style.color = AppColors::bodyText();
        style.textAlign = Qt::AlignHCenter;
        _overlayText = new MyText(message, 14, style, _overlay);
        _overlayText->setObjectName(u"tasksListMessage"_s);
        _overlay->layout()->addWidget(_overlayText);
    }
    // The overlay is in no layout of the viewport, so its size is set by hand, here and when the
    // viewport is resized.
    _overlay->setGeometry(_list->viewport()->rect());
    // After a failure the message is empty, yet the overlay stays visible because the load marks
    // were given it to work in.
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
    // With five cards and more pages to come, the row shows the hint while idle and the loading
    // state during a fetch; once no page is left it shows nothing. Without cards the hint is never
    // chosen.
    _model->setFooter(firstLoad || (!loading && (!cards || !more)) ? BranchTasksModel::Footer::none
            : loading                                              ? BranchTasksModel::Footer::loading
                                                                   : BranchTasksModel::Footer::hint);
    // The ring is a widget of its own and not part of the painted row, so it is moved to the row's
    // middle, 8 units below its top. An invalid rectangle hides it.
    const QRect footer = _list->visualRect(_model->index(_model->rowCount() - 1));
    _footerRing->setVisible(_model->footer() == BranchTasksModel::Footer::loading && footer.isValid());
    if (footer.isValid())
        _footerRing->move(footer.center().x() - _footerRing->width() / 2, footer.top() + px(8));
}

// Runs on scrolling, on wheel turns and on mouse moves, so one gesture can call it many times.
void BranchTasksTab::_maybeLoadMore()
{
    if (!_board)
        return;
    _filler->resume();
    const QScrollBar *bar = _list->verticalScrollBar();
    // The rest of the way down is maximum minus value: 2000 and 1900 leave 100. A list that fits
    // its viewport has a maximum of 0 and so counts as being at its end.
    if (std::max(0, bar->maximum() - bar->value()) >= kNearEndDistance)
        return;
    // Fire and forget: a failed page shows nothing and the next scroll asks again.
    platform::detach(_board, [](QPointer<BranchTaskBoardController> c) -> QCoro::Task<> {
        // The guarded pointer arrives as a parameter because a coroutine keeps its parameters,
        // while a capture would vanish with the temporary lambda. It is empty if the board has
        // been destroyed.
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
        // The button floats over the list outside the layout, 20 units from the left and bottom
        // edges. In a tab 800 high, a button of 56 is placed at 724. It is raised so that the list
        // does not cover it.
        _add->move(px(20), height() - _add->height() - px(20));
        _add->raise();
        _syncFooter();
        break;
    case QEvent::Wheel:
        // At the end of the list a wheel turn no longer changes the scroll bar's value, so the
        // scroll bar's signal stays silent and only this call asks for the next page.
        _maybeLoadMore();
        break;
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            _pressedRow = _list->indexAt(mouse->position().toPoint()).row();
            // Cleared on each left press, or the release of this click would be swallowed because
            // of an earlier long press.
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
        // Stopped first, so that a short tap does not turn into a long press after the finger is
        // up.
        _longPress->stop();
        // The release that ends a long press must not count as a tap: it would toggle the card
        // just selected, empty the selection and leave the mode at once.
        if (mouse->button() != Qt::LeftButton || _longPressed)
            return true;
        const QModelIndex index = _list->indexAt(mouse->position().toPoint());
        // A tap counts only if it ends on the row where it began, and the footer row never does.
        if (!_model->isTaskRow(index.row()) || index.row() != _pressedRow)
            return true;
        const QRect row = _list->visualRect(index);
        // The button lies inside the card, so it is tested first. In selection mode it is not
        // drawn, and a click at its place selects the card like any other. Clicks in the margin
        // around the card do nothing.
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

// Taking out the last id also ends selection mode: from two selected cards, the first tap leaves
// one and the second leads back to the normal header.
void BranchTasksTab::_toggle(const QString &taskId)
{
    if (_selectedIds.contains(taskId)) {
        _selectedIds.removeAll(taskId);
        if (_selectedIds.isEmpty())
            _selectionMode = false;
    } else {
        _selectedIds.append(taskId);
    }
    _syncSelection();
}

void BranchTasksTab::onCardLongPress(const QString &taskId)
{
    const QString id = taskId.trimmed();
    if (id.isEmpty())
        return;
    // The long press that starts the mode replaces whatever was selected; later ones toggle their
    // card just as a tap does.
    if (!_selectionMode) {
        _selectionMode = true;
        _selectedIds = {id};
        _syncSelection();
        return;
    }
    _toggle(id);
}

// In selection mode a tap toggles the card. Otherwise it opens the task's details, which needs a
// current navigator; without one the tap has no effect.
void BranchTasksTab::onCardTap(int row)
{
    if (!_model->isTaskRow(row))
        return;
    const BranchTaskItem &item = _model->tasks().at(row);
    if (_selectionMode) {
        const QString id = item.id.trimmed();
        if (!id.isEmpty())
            _toggle(id);
        return;
    }
    if (platform::Navigator *navigator = platform::Navigator::current())
        platform::detach(
            navigator, navigator->pushPage(taskDetailsPage(), taskDetailsArguments(item.id, item.assigneeName)));
}

// The board gets the whole job for a single card, prompt included. For several cards the prompt
// and the loop are in deleteSelectedTasks().
void BranchTasksTab::onCardDelete(int row)
{
    if (_selectionMode || !_board || !_model->isTaskRow(row))
        return;
    platform::detach(_board, _board->confirmAndDeleteTask(_model->tasks().at(row)));
}

void BranchTasksTab::exitSelectionMode()
{
    _selectionMode = false;
    _selectedIds.clear();
    _syncSelection();
}

// Rebuilds the top along with the model, because the title shows the number of selected cards and
// the buttons depend on the mode.
void BranchTasksTab::_syncSelection()
{
    _model->setSelection(_selectionMode, _selectedIds);
    _rebuildTop();
}

QCoro::Task<> BranchTasksTab::deleteSelectedTasks()
{
    // The loop works on a copy, since _selectedIds shrinks with each deletion.
    const QStringList ids = _selectedIds;
    platform::Navigator *navigator = platform::Navigator::current();
    if (ids.isEmpty() || _deleting || !_board || !navigator)
        co_return;
    QPointer self(this);
    const QString count = QString::number(ids.size());
    //: The title of the prompt that deletes the chosen tasks of the tasks board.
    auto *dialog
        = new EmployeeDeleteConfirmDialog(tr("حذف المهام"), tr("هل أنت متأكد من حذف %1 مهمة؟").arg(count), nullptr);
    QPointer<platform::Navigator> nav(navigator);
    // The dialog only reports its answer; closing it with that value is what lets the wait below
    // go on. The navigator is guarded because it may be gone by then.
    connect(dialog, &EmployeeDeleteConfirmDialog::answered, dialog, [nav, dialog](bool remove) {
        if (nav)
            nav->closeOverlay(dialog, remove);
    });
    const QVariant answer = co_await navigator->showDialog(dialog);
    // Only a true boolean goes on. A dialog closed without an answer can yield an empty value,
    // which ends the deletion here before anything has changed.
    if (!self || answer.metaType() != QMetaType::fromType<bool>() || !answer.toBool())
        co_return;
    _deleting = true;
    // Rebuilt for _deleting to take effect: the header reads it when it creates the close and
    // delete buttons.
    _rebuildTop();
    QPointer<BranchTaskBoardController> c = _board;
    try {
        // The tasks are deleted one after another, and the first failure ends the loop. If b fails
        // among a, b and c, then a is gone, c was not tried, and b and c stay selected.
        for (const QString &id : ids) {
            co_await c->deleteTaskDirect(id);
            // The tab or the board may have been destroyed during the wait, so both are checked
            // before a member is used again.
            if (!self || !c)
                co_return;
            // Each id leaves the selection once its own deletion succeeded, so a retry goes on from the failure.
            _selectedIds.removeAll(id);
        }
        _deleting = false;
        _selectedIds.clear();
        _syncSelection();
        co_await c->refreshTasksPaging(true);
        if (!self)
            co_return;
        //: A notice's title of the branch tasks tab.
        showAlert(tr("تم"), tr("تم حذف %1 مهمة").arg(count));
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        // The mode is left as it was. A failure of the refresh after the loop arrives here too,
        // with the selection already empty.
        _deleting = false;
        _syncSelection();
        showAlert(displayMessage(e));
    }
}

QCoro::Task<> BranchTasksTab::pickEmployeeForTasks()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator || !_board)
        co_return;
    QPointer self(this);
    EmployeePickerSheet::Options options;
    //: A text of the branch tasks tab.
    options.texts = {tr("اختيار الموظف"),
        //: The button that closes the sheet picking the employee whose tasks the tasks board shows.
        tr("إغلاق"), tr("بحث عن موظف"), tr("جارٍ تحميل الموظفين..."), tr("لا يوجد موظفون في هذا الفرع."),
        tr("لا يوجد نتائج"), tr("الكل"), tr("عرض كل المهام")};
    const std::optional<EmployeePickerOption> picked
        = co_await EmployeePickerSheet::pick(*navigator, _pickerSource, std::move(options));
    // The sheet can stay open for long, so the tab and its board are checked again before the
    // choice is applied.
    if (!self || !_board)
        co_return;
    // An empty result removes the employee filter; it does not keep the previous one.
    if (picked)
        _board->setTaskEmployeeFilter(picked->id, picked->name);
    else
        _board->clearTaskEmployeeFilter();
}

void BranchTasksTab::_openAddTask()
{
    if (_home)
        _home->onQuickAction(BranchQuickActionKey::addTask);
}

QCoro::Task<> BranchTasksTab::_pullRefresh()
{
    // The board is held in the coroutine itself, because the tab may be gone once the head has
    // been refreshed. _home is read before the first wait, and no member is used after it. The
    // tasks are reloaded only when the head is done.
    QPointer<BranchTaskBoardController> board = _board;
    QCoro::Task<> head = branchlisttab::refreshBranchHead(_home);
    co_await std::move(head);
    if (board)
        co_await board->refreshTasksPaging();
}

} // namespace corvantile

#include "moc_branch_tasks_tab.cpp"
