/*
 * Shows the branch's roster with a search field, filter chips, a paged list and the marks for
 * loading, empty and failed states. State flows one way: taps, typing, swipes and scrolling call
 * the roster controller, and its observables come back through the _sync functions, which bring
 * the widgets in line. The top part is thrown away and rebuilt when the language changes, while
 * the list, its model and the overlay stay. A filler asks for further pages while the list needs
 * them. The row menu runs as a coroutine that waits for a choice and then opens a page or starts
 * an action.
 */
#include "view/branch/branch_employees_tab.h"
#include "routes.h"
#include "widget/page_frame.h"

#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_roster_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/branch/branch_employee_row_delegate.h"
#include "view/branch/branch_employees_model.h"
#include "view/branch/branch_list_tab_parts.h"
#include "view/branch/employee_filter_chip.h"
#include "view/branch/employee_row_menu.h"
#include "view/employees/employee_profile_page_factory.h"
#include "widget/list_load_marks.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/paged_list_filler.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/monotonic_clock.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/view_environment.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

namespace {

// The position of a label is the index handed to setEmployeeFilter(), so the order and number must
// agree with the controller's filters. The list is made anew at each call, so a rebuilt top gets
// the current language.
QStringList filterLabels()
{
    //: A text of the branch employees tab.
    return {BranchEmployeesTab::tr("الكل"),
        //: The filter chip of the branch's employees that shows those present today.
        BranchEmployeesTab::tr("حاضر"),
        //: The filter chip of the branch's employees that shows those absent today.
        BranchEmployeesTab::tr("غائب"),
        //: A text of the branch employees tab.
        BranchEmployeesTab::tr("متأخر"),
        //: The filter chip of the branch's employees that shows those on leave today.
        BranchEmployeesTab::tr("مجاز"),
        //: The filter chip of the branch's employees that shows the suspended ones.
        BranchEmployeesTab::tr("معلق")};
}

} // namespace

BranchEmployeesTab::BranchEmployeesTab(BranchHomeController *home, BranchRosterController *roster, QWidget *parent)
    : QWidget(parent)
    , _home(home)
    , _roster(roster)
{
    setObjectName(u"branchEmployeesTab"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::workspaceBackground());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, px(16), 0, 0);
    column->setSpacing(px(10));

    _model = new BranchEmployeesModel(this);
    // Set before the model has rows, because a picture is scaled for the ratio known when it is
    // requested.
    _model->setDevicePixelRatio(devicePixelRatioF());
    _delegate = new BranchEmployeeRowDelegate(this);
    _list = new QListView;
    branchlisttab::setUpCardList(_list, u"employeesList"_s);
    _list->setModel(_model);
    _list->setItemDelegate(_delegate);
    _list->setUniformItemSizes(true);
    // The mouse and resize events of a list arrive at its viewport, not at the list. The filter is
    // active from here on, before _overlay exists, which is why eventFilter() tests for it.
    _list->viewport()->installEventFilter(this);
    _pull = new platform::PullToRefresh(
        _list, [this] { return _pullRefresh(); }, this);
    _pull->setColor(AppColors::primary());

    // A child of the viewport that stands in no layout: its geometry is set by hand, in
    // _syncOverlay() and when the viewport is resized. It lets the mouse through, so the list
    // beneath can still be dragged.
    _overlay = new QWidget(_list->viewport());
    _overlay->setObjectName(u"employeesListOverlay"_s);
    _overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *overlayColumn = new QVBoxLayout(_overlay);
    overlayColumn->setAlignment(Qt::AlignCenter);
    _overlayRing = new platform::ProgressRing(_overlay);
    _overlayRing->setObjectName(u"employeesLoadingRing"_s);
    _overlayRing->setColor(AppColors::primary());
    _overlayRing->setFixedSize(px(32), px(32));
    overlayColumn->addWidget(_overlayRing, 0, Qt::AlignHCenter);
    _notCurrent = new QWidget(this);
    _notCurrent->setObjectName(u"employeesNotCurrent"_s);
    auto *notCurrentColumn = new QVBoxLayout(_notCurrent);
    notCurrentColumn->setContentsMargins(px(16), 0, px(16), 0);
    // One place for a failure over an empty list and one for rows that are no longer current; the
    // callback is what a retry runs.
    _marks = std::make_unique<ListLoadMarks>(_overlay, _notCurrent, u"employeesLoadFailure"_s, [this] {
        if (_roster)
            _roster->retryRoster();
    });

    _footer = new platform::ProgressRing(this);
    _footer->setObjectName(u"employeesMoreRing"_s);
    _footer->setColor(AppColors::primary());
    _footer->setFixedSize(px(24), px(24));

    _filler = new PagedListFiller(_list, px(kNearEndDesignDistance), _fillerSource());
    // Both the empty message and the footer ring depend on whether the filler still wants more, so
    // both are checked again when it settles.
    connect(_filler, &PagedListFiller::settled, this, [this] {
        _syncOverlay();
        _syncFooter();
    });
    // Must follow the creation of the model, overlay, marks and filler: _buildTop() ends in
    // _syncRows(), which reaches all of them through _syncOverlay() and morePagesComing().
    _buildTop();
    column->addWidget(_top);
    column->addWidget(_notCurrent);
    column->addWidget(_pull, 1);
    column->addWidget(_footer, 0, Qt::AlignHCenter);
    column->addSpacing(px(6));

    connect(_delegate, &BranchEmployeeRowDelegate::rowTapped, this, &BranchEmployeesTab::_openProfile);
    connect(_delegate, &BranchEmployeeRowDelegate::menuRequested, this, &BranchEmployeesTab::openRowMenu);
    connect(_list->verticalScrollBar(), &QScrollBar::valueChanged, this, &BranchEmployeesTab::_onScroll);
    // The list needs no rebuild, only a repaint, because the delegate fetches the presence labels
    // as it paints.
    connect(&platform::ViewEnvironment::instance(), &platform::ViewEnvironment::localeChanged, this, [this] {
        QWidget *old = _top;
        _buildTop();
        // replaceWidget() hands back the layout item of the old widget, which the caller owns.
        // Deleting it leaves the widget itself alone, so that is released separately.
        delete layout()->replaceWidget(old, _top);
        old->deleteLater();
        _marks->forget();
        _syncOverlay();
        _list->viewport()->update();
    });
    if (_roster) {
        BranchRosterController &c = *_roster;
        connect(&c.filteredEmployees, &platform::ObservableBase::changed, this, &BranchEmployeesTab::_syncRows);
        // The controller names the rows it replaced, so the model can take just those. The flag
        // tells the next _syncRows() that the model has already followed, which saves comparing
        // the whole list.
        connect(&c, &BranchRosterController::filteredEmployeesRowsReplaced, this, [this](const QList<qsizetype> &rows) {
            _model->replaceRows(_roster->filteredEmployees.peek(), rows);
            _patchedRowsFollowed = true;
        });
        connect(&c.employees, &platform::ObservableBase::changed, this, &BranchEmployeesTab::_syncOverlay);
        connect(&c.employeesLoading, &platform::ObservableBase::changed, this, &BranchEmployeesTab::_syncOverlay);
        connect(&c.rosterLoad, &platform::ObservableBase::changed, this, &BranchEmployeesTab::_syncRows);
        connect(&c.employeeFilterIndex, &platform::ObservableBase::changed, this, &BranchEmployeesTab::_syncChips);
        // The cast gives the three observables, which differ in type, one common type to loop
        // over.
        for (platform::ObservableBase *paging : {static_cast<platform::ObservableBase *>(&c.employeesLoadingMore),
                 static_cast<platform::ObservableBase *>(&c.employeesHasMore),
                 static_cast<platform::ObservableBase *>(&c.employeesLoadedOnce)})
            connect(paging, &platform::ObservableBase::changed, this, &BranchEmployeesTab::_syncPaging);
        // The turn to true needs nothing more than _syncPaging(), connected above; the turn to
        // false also resumes the filler.
        connect(&c.employeesLoadedOnce, &platform::ObservableBase::changed, this, [this] {
            if (_roster && !_roster->employeesLoadedOnce.peek())
                _filler->resume();
        });
        // A reload that kept the rows replaces them with page 1 when it answers: the view may want more again.
        connect(&c.rosterLoad, &platform::ObservableBase::changed, _filler, &PagedListFiller::resume);
    }
    // The observables report changes, not their present value, so the first state has to be read
    // here.
    _syncRows();
    _syncFooter();
}

BranchEmployeesTab::~BranchEmployeesTab() = default;

// Runs once from the constructor and again at each change of language. It leaves the old top for
// the caller to remove and points _top, _search, _chips and _count at the new widgets.
void BranchEmployeesTab::_buildTop()
{
    // Read before _search is replaced, so that a half-typed search survives a change of language.
    const QString searchText = _search ? _search->text() : QString();
    _top = new QWidget(this);
    _top->setObjectName(u"employeesTabTop"_s);
    auto *column = new QVBoxLayout(_top);
    column->setContentsMargins(px(16), 0, px(16), 0);
    column->setSpacing(px(10));

    auto *header = new QHBoxLayout;
    MyText::Style titleStyle;
    titleStyle.color = AppColors::appBarTitle();
    titleStyle.fontWeight = QFont::ExtraBold;
    //: A text of the branch employees tab.
    auto *title = new MyText(tr("ادارة الموظفين"), 20, titleStyle, _top);
    title->setObjectName(u"employeesTabTitle"_s);
    header->addWidget(title, 1);
    QPushButton *add
        = branchlisttab::squareIconButton(u"addEmployeeButton"_s, QIcon(u":/assets/user-plus.svg"_s), _top);
    //: A name a screen reader reads of the branch employees tab.
    add->setAccessibleName(tr("إضافة موظف"));
    add->setToolTip(add->accessibleName());
    QPushButton *anchor
        = branchlisttab::squareIconButton(u"anchorDateButton"_s, QIcon(u":/assets/calendar-clock.svg"_s), _top);
    //: A name a screen reader reads of the branch employees tab.
    anchor->setAccessibleName(tr("اختيار يوم"));
    anchor->setToolTip(anchor->accessibleName());
    header->addWidget(add);
    header->addWidget(anchor);
    column->addLayout(header);
    connect(add, &QPushButton::clicked, this, [this] {
        if (_home)
            _home->onQuickAction(BranchQuickActionKey::addEmployee);
    });
    connect(anchor, &QPushButton::clicked, this, [this] {
        if (_roster)
            platform::detach(_roster, _roster->pickEmployeeAttendanceAnchorDate());
    });

    _search = new QLineEdit(_top);
    _search->setObjectName(u"employeeSearchField"_s);
    const QString hint = tr("بحث عن اسم موظف");
    _search->setPlaceholderText(hint);
    _search->setFont(appFontFor(hint, platform::pxFont(14)));
    // The field is laid out right to left, where AlignRight without AlignAbsolute would be
    // mirrored to the left. For the same reason the leading icon stands on the right.
    _search->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    _search->setLayoutDirection(Qt::RightToLeft);
    _search->setClearButtonEnabled(true);
    _search->addAction(QIcon(u":/assets/icons/search.svg"_s), QLineEdit::LeadingPosition);
    _search->setMinimumHeight(px(44));
    kit::makeField(_search, {AppColors::surface(), AppColors::border(), px(12), 1}, QMargins(px(8), 0, px(8), 0));
    kit::setTextColour(_search, AppColors::titleText());
    _search->setText(searchText);
    // textEdited is sent for the user's typing but not for setText(), so putting the old text back
    // above starts no new search.
    connect(_search, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (_roster)
            _roster->setEmployeeSearchQuery(text);
    });
    column->addWidget(_search);

    auto *chipsRow = new QWidget;
    chipsRow->setObjectName(u"employeeFilterRow"_s);
    auto *chipsLine = new QHBoxLayout(chipsRow);
    chipsLine->setContentsMargins(0, 0, 0, 0);
    chipsLine->setSpacing(px(8));
    // The old chips go with the old top, so their pointers are dropped, not deleted.
    _chips.clear();
    const int selected = _roster ? _roster->employeeFilterIndex.peek() : 0;
    const QStringList labels = filterLabels();
    for (int i = 0; i < labels.size(); ++i) {
        auto *chip = new EmployeeFilterChip(labels.at(i), i == selected, chipsRow);
        chip->setProperty("filterIndex", i);
        // A tap does not select the chip itself; the controller changes the filter, and
        // _syncChips() then marks the chip.
        connect(chip, &EmployeeFilterChip::tapped, this, [this, i] {
            if (_roster)
                _roster->setEmployeeFilter(i);
        });
        chipsLine->addWidget(chip);
        _chips.append(chip);
    }
    chipsLine->addStretch(1);
    auto *chipsScroll = new QScrollArea(_top);
    chipsScroll->setObjectName(u"employeeFilterScroll"_s);
    chipsScroll->setFrameShape(QFrame::NoFrame);
    chipsScroll->setWidgetResizable(true);
    chipsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kit::setSeeThroughWidget(chipsScroll, chipsRow);
    // Measured after the chips are in the row. A scroll area would otherwise claim a height of its
    // own that has nothing to do with them.
    chipsScroll->setFixedHeight(chipsRow->sizeHint().height());
    column->addWidget(chipsScroll);

    // The old count line belongs to the old top and is deleted with it; _syncRows() below makes a
    // new one in the new holder.
    _count = nullptr;
    auto *countHolder = new QWidget(_top);
    countHolder->setObjectName(u"employeesCountHolder"_s);
    auto *countLayout = new QVBoxLayout(countHolder);
    countLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(countHolder);
    _syncRows();
}

// Also empty while the tab itself is hidden, because isVisible() takes the parents into account.
QString BranchEmployeesTab::overlayText() const
{
    return _overlay->isVisible() && _overlayText ? _overlayText->text() : QString();
}

// Brings the model, the count line and the overlay in line with the filtered list. It can be
// called at any time after the top is built, and repeating it without a change rebuilds nothing.
void BranchEmployeesTab::_syncRows()
{
    if (!_roster)
        return;
    const QList<BranchEmployeeItem> &rows = _roster->filteredEmployees.peek();
    // Read and cleared in one step, so one patch excuses one call; a flag left standing would hide
    // a later, different list.
    const bool followed = std::exchange(_patchedRowsFollowed, false);
    // Lists that share their data are equal, which is a quick way out. After a patch the model may
    // hold a list of its own; setEmployees() then compares the rows and finds nothing to report.
    if (!followed && (_model->employees().size() != rows.size() || !_model->employees().isSharedWith(rows)))
        _model->setEmployees(rows);
    if (auto *holder = _top->findChild<QWidget *>(u"employeesCountHolder"_s)) {
        // A count before page 1 answered would read as an empty branch.
        holder->setVisible(_roster->rosterLoad.peek().isShown());
        const QString text = tr("قائمة الموظفين (") + QString::number(rows.size()) + u")"_s;
        // The label is replaced when its text changes, say from 12 employees to 13, or when it
        // stands in another holder. Deleting a null pointer is allowed, so the first call needs no
        // case of its own.
        if (!_count || _count->parentWidget() != holder || _count->text() != text) {
            delete _count;
            MyText::Style style;
            style.color = AppColors::appBarTitle();
            style.fontWeight = QFont::Bold;
            _count = new MyText(text, 15, style, holder);
            _count->setObjectName(u"employeesCountLine"_s);
            holder->layout()->addWidget(_count);
        }
    }
    _syncOverlay();
}

// Decides between four states: failed, loading, empty, or rows to show. Failure wins over loading,
// and loading over empty, so at most one of the two texts is set.
void BranchEmployeesTab::_syncOverlay()
{
    if (!_roster || !_overlay)
        return;
    const BranchRosterController &c = *_roster;
    const LoadState &state = c.rosterLoad.peek();
    const bool failed = state.isFailed();
    // Looks at all loaded employees, not the filtered ones: a reload over existing rows leaves
    // them in view without the ring.
    const bool loading = !failed && (state.isLoading() || c.employeesLoading.peek()) && c.employees.peek().isEmpty();
    // With more pages on the way, "no results" would be premature: a filter that matches nobody on
    // page 1 may match someone on page 2.
    const bool empty = !loading && !failed && c.filteredEmployees.peek().isEmpty() && !morePagesComing();
    _marks->sync(state);
    QString text;
    if (loading)
        text = tr("جارٍ تحميل الموظفين...");
    else if (empty)
        text = tr("لا يوجد موظفون بهذه النتائج");
    _overlayRing->setVisible(loading);
    if (!_overlayText || _overlayText->text() != text) {
        delete _overlayText;
        MyText::Style style;
        style.color = AppColors::bodyText();
        style.textAlign = Qt::AlignHCenter;
        _overlayText = new MyText(text, 14, style, _overlay);
        _overlayText->setObjectName(u"employeesListMessage"_s);
        _overlay->layout()->addWidget(_overlayText);
    }
    _overlay->setGeometry(_list->viewport()->rect());
    // A failure has no text here but still needs the overlay visible, since one of its marks is
    // placed in it.
    _overlay->setVisible(!text.isEmpty() || failed);
}

void BranchEmployeesTab::_syncChips()
{
    const int selected = _roster ? _roster->employeeFilterIndex.peek() : 0;
    for (int i = 0; i < _chips.size(); ++i)
        _chips.at(i)->setSelected(i == selected);
}

void BranchEmployeesTab::_syncFooter()
{
    // Needs loaded rows, because an empty list has the ring of the overlay instead. A page the
    // filler is about to ask for counts as well, so the ring does not blink off between two pages.
    const bool busy = _roster && !_roster->employees.peek().isEmpty()
        && ((_roster->employeesHasMore.peek() && _roster->employeesLoadingMore.peek()) || _filler->wantsMore());
    _footer->setVisible(busy);
}

void BranchEmployeesTab::_syncPaging()
{
    _syncOverlay();
    _syncFooter();
    _filler->schedule();
}

// Answers the filler's questions from the controller at the moment it asks, so no paging state is
// copied here.
PagedListFiller::Source BranchEmployeesTab::_fillerSource() const
{
    PagedListFiller::Source source;
    // Nothing loaded yet is a first page still coming or one that failed, not a list to fill.
    source.hasMore
        = [this] { return _roster && _roster->employeesHasMore.peek() && !_roster->employees.peek().isEmpty(); };
    // A missing controller counts as busy, so that nothing is started. So does a first page that
    // has not answered yet, since further pages follow on from it.
    source.busy = [this] {
        return !_roster || _roster->employeesLoadingMore.peek() || _roster->employeesLoading.peek()
            || !_roster->employeesLoadedOnce.peek();
    };
    source.loadedCount = [this] { return _roster ? _roster->employees.peek().size() : 0; };
    // A lambda's captures live in the closure, not in the coroutine's frame; c is therefore read
    // before the first suspension and must not be used after the co_await.
    source.loadMore = [c = _roster]() -> QCoro::Task<> {
        if (c)
            co_await c->loadMoreEmployeesIfNeeded();
    };
    return source;
}

bool BranchEmployeesTab::morePagesComing() const
{
    return _roster && (_roster->employeesLoadingMore.peek() || _filler->wantsMore());
}

// Tells the controller once per approach to the end, not at each scroll step. If the distance came
// to 300 pixels, reaching 280 before the end would notify, 100 would not, and going back to 320
// would arm it again. A list too short to scroll never gets here; the filler covers that case.
void BranchEmployeesTab::_onScroll()
{
    if (!_roster)
        return;
    _roster->notifyEmployeesTabScrollActivity();
    _filler->resume();
    const QScrollBar *bar = _list->verticalScrollBar();
    const int remaining = bar->maximum() - bar->value();
    if (remaining >= px(kNearEndDesignDistance)) {
        _nearEndNotified = false;
        return;
    }
    if (_nearEndNotified)
        return;
    _nearEndNotified = true;
    _roster->notifyEmployeesScrollNearEnd();
}

// Takes pixels per second, positive to the right. The chips run right to left, so the next one
// lies to the left and a swipe to the right brings it in. There is no wrap-around: a step below 0
// or past the last filter is dropped.
void BranchEmployeesTab::applySwipeVelocity(double velocity)
{
    if (!_roster || std::abs(velocity) < kSwipeMinVelocity)
        return;
    const int next = _roster->employeeFilterIndex.peek() + (velocity >= 0 ? 1 : -1);
    if (next >= 0 && next < BranchRosterController::kEmployeeFilterCount)
        _roster->setEmployeeFilter(next);
}

// Watches the viewport for sideways swipes without taking presses or moves from the list; just the
// release that ends a swipe is consumed.
bool BranchEmployeesTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _list->viewport()) {
        if (event->type() == QEvent::Resize && _overlay)
            _overlay->setGeometry(_list->viewport()->rect());
        // Null for an event that is not a mouse event, which the switch then sends to its default
        // branch.
        const auto *mouse = dynamic_cast<const QMouseEvent *>(event);
        switch (mouse ? event->type() : QEvent::None) {
        case QEvent::MouseButtonPress:
            if (mouse->button() == Qt::LeftButton) {
                _dragging = true;
                _horizontalDrag = false;
                _dragFrom = mouse->position();
                _dragStartedAt = platform::MonotonicClock::now();
            }
            break;
        case QEvent::MouseMove:
            if (_dragging) {
                // The move must exceed the slop and be more sideways than vertical; (30, 10) can
                // qualify, (30, 40) cannot. Once set, the mark holds until the next press, even if
                // the pointer drifts back.
                const QPointF moved = mouse->position() - _dragFrom;
                if (std::abs(moved.x()) > platform::PullToRefresh::kDragSlop
                    && std::abs(moved.x()) > std::abs(moved.y()))
                    _horizontalDrag = true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (_dragging && mouse->button() == Qt::LeftButton) {
                _dragging = false;
                if (_horizontalDrag) {
                    // At least one millisecond is assumed, so that a release within the same tick
                    // does not divide by zero. 240 pixels in 200 ms give 0.2 s and so 1200 pixels
                    // per second.
                    const double seconds = static_cast<double>(std::max<qint64>(
                                               1, (platform::MonotonicClock::now() - _dragStartedAt).count()))
                        / 1000.0;
                    // The speed may be too low to change the filter, but the release is consumed
                    // all the same.
                    applySwipeVelocity((mouse->position().x() - _dragFrom.x()) / seconds);
                    // A swipe is no tap on the row under it.
                    return true;
                }
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BranchEmployeesTab::_openProfile(int row)
{
    // The row number comes with a signal, so it is checked against the model before itemAt(),
    // which requires a valid row.
    if (!_roster || row < 0 || row >= _model->rowCount())
        return;
    const BranchEmployeeItem &item = _model->itemAt(row);
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    // Copies what the page needs, because item refers into the model's list, which the next update
    // may replace.
    EmployeeProfileArguments arguments {item.id, _roster->branchId(), item.name, item.jobTitle};
    platform::detach(navigator, navigator->pushPage(employeeProfilePage(std::move(arguments))));
}

void BranchEmployeesTab::openRowMenu(int row)
{
    if (row < 0 || row >= _model->rowCount())
        return;
    platform::detach(this, _runMenu(_model->itemAt(row)));
}

// The item is taken by value: the roster may change while the menu is open, and the choice must
// still apply to the employee it was opened for.
QCoro::Task<> BranchEmployeesTab::_runMenu(BranchEmployeeItem item)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    // The tab may be destroyed during the wait for the dialog, so it is tested before the first
    // use of a member afterwards.
    QPointer self(this);
    auto *menu = new EmployeeRowMenu(item);
    QPointer<platform::Navigator> nav(navigator);
    // The menu does not act on a choice itself; the value closes the overlay and comes back as the
    // result of showDialog() below.
    connect(menu, &EmployeeRowMenu::chosen, menu, [nav, menu](const QString &value) {
        if (nav)
            nav->closeOverlay(menu, value);
    });
    platform::OverlayOptions options;
    options.dialogMaxWidth = 300;
    const QVariant chosen = co_await navigator->showDialog(menu, options);
    // The type is compared because toString() would turn a result without a value into an empty
    // string. A menu closed without a choice ends here.
    if (!self || chosen.metaType() != QMetaType::fromType<QString>())
        co_return;
    _onMenuChosen(chosen.toString(), item);
}

// A registered controller takes precedence over the one the tab was given, which serves when none
// is registered.
BranchRosterController *BranchEmployeesTab::_actingController() const
{
    auto &registry = platform::ControllerRegistry::instance();
    if (registry.isRegistered<BranchRosterController>())
        return registry.find<BranchRosterController>();
    return _roster;
}

// Maps the value of a menu entry to a page or to an action of the controller. A value that matches
// none of the branches does nothing.
void BranchEmployeesTab::_onMenuChosen(const QString &value, const BranchEmployeeItem &item)
{
    BranchRosterController *c = _actingController();
    platform::Navigator *navigator = platform::Navigator::current();
    if (!c || !navigator)
        return;
    const QString branchId = c->branchId().trimmed();
    // A blank branch id is left out altogether, so the page finds no key instead of an empty one.
    const auto withBranch = [&branchId](QVariantMap arguments) {
        if (!branchId.isEmpty())
            arguments.insert(u"branch_id"_s, branchId);
        return arguments;
    };
    // An empty map is passed as an invalid variant, that is, as a route without arguments; the
    // leaves page is opened this way.
    const auto open = [navigator](const QString &route, const QVariantMap &arguments) {
        platform::detach(navigator, navigator->push(route, arguments.isEmpty() ? QVariant() : QVariant(arguments)));
    };
    if (value == u"edit"_s) {
        // Editing and copying open the same page. The key decides which it is: employee_id for the
        // employee to edit, copy_from_employee_id for the one to copy from.
        open(routes::branchAddEmployee, withBranch({{u"employee_id"_s, item.id}}));
    } else if (value == u"permissions"_s) {
        open(routes::branchEmployeeAccountPermissions, {{u"employee_id"_s, item.id}});
    } else if (value == u"finance"_s) {
        // The picture key is present even without a picture and then holds an invalid variant.
        open(routes::branchEmployeeFinancialProfile,
            {{u"employee_id"_s, item.id}, {u"name"_s, item.name}, {u"role"_s, item.jobTitle},
                {u"profile_image_url"_s, item.profileImageUrl ? QVariant(*item.profileImageUrl) : QVariant()}});
    } else if (value == u"copy"_s) {
        open(routes::branchAddEmployee, withBranch({{u"copy_from_employee_id"_s, item.id}}));
    } else if (value == u"transfer"_s) {
        platform::detach(c, c->transferEmployeeWithBranchPicker(item));
    } else if (value == u"activate"_s) {
        // Activating and suspending are one call with opposite flags.
        platform::detach(c, c->setEmployeeActiveState(true, item));
    } else if (value == u"suspend"_s) {
        platform::detach(c, c->setEmployeeActiveState(false, item));
    } else if (value == u"delete"_s) {
        platform::detach(c, c->deleteEmployeeWithConfirm(item));
    } else if (value == u"vacation"_s) {
        open(routes::branchLeaves, {});
    }
}

// The branch head is refreshed first and the roster after it, so the pull lasts until both are
// done. The controller is held by a guarded local pointer because it may go away during the first
// wait, and no member of the tab is touched after that.
QCoro::Task<> BranchEmployeesTab::_pullRefresh()
{
    QPointer<BranchRosterController> roster = _roster;
    QCoro::Task<> head = branchlisttab::refreshBranchHead(_home);
    co_await std::move(head);
    if (roster)
        co_await roster->refreshEmployeesPaging();
}

} // namespace corvantile

#include "moc_branch_employees_tab.cpp"
