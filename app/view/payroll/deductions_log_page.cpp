/*
 * Builds the page from the controller's state and hands the user's actions back to it. build()
 * makes the bar, the summary and the list column anew each time, but the list and its pull wrapper
 * live as long as the page and are only placed again. Appended pages and selection changes
 * therefore go straight to the model and the live cards. Methods that build widgets read the state
 * with get(), slots and coroutines with peek(). Each dialog coroutine checks that the page still
 * exists before it goes on.
 */
#include "view/payroll/deductions_log_page.h"

#include "controller/payroll/deductions_log_controller.h"
#include "controller/show_alert.h"
#include "utils/app_colors.h"
#include "view/payroll/deductions_log_dialogs.h"
#include "view/payroll/deductions_log_entry.h"
#include "view/payroll/deductions_log_list.h"
#include "view/payroll/deductions_log_model.h"
#include "view/payroll/deductions_log_parts.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/granular_date_picker_dialog.h"
#include "widget/load_failure.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/refresh_runner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using deductions_log::text;
using platform::px;

namespace {

const QColor kDanger = AppColors::failureText();

QToolButton *barAction(const QString &objectName, const QString &icon, const QColor &colour, const QString &tooltip,
    bool enabled, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setEnabled(enabled);
    // An empty name leaves the button without an icon, which the select-all button uses to make
    // room for its ring.
    if (!icon.isEmpty())
        button->setIcon(QIcon(assetIcon(icon, colour, px(22), parent->devicePixelRatioF())));
    button->setIconSize(QSize(px(22), px(22)));
    button->setFixedSize(px(40), px(40));
    return button;
}

platform::ProgressRing *smallRing(const QString &objectName, int size, QWidget *parent)
{
    auto *ring = new platform::ProgressRing(parent);
    ring->setObjectName(objectName);
    ring->setColor(AppColors::primary());
    ring->setStrokeWidth(2);
    // The size is a design length and is scaled here, so callers pass it without px().
    ring->setFixedSize(px(size), px(size));
    return ring;
}

} // namespace

DeductionsLogPage::DeductionsLogPage(QWidget *parent)
    : platform::View(parent)
    , _controller(new DeductionsLogController(this))
    , _model(new DeductionsLogModel(this))
{
    setObjectName(u"deductionsLogPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    // A guarded pointer, since the action may be called when the controller is gone; it then ends
    // without doing anything.
    QPointer<DeductionsLogController> controller(_controller);
    _refresh = new platform::RefreshRunner(
        [controller]() -> QCoro::Task<> {
            if (controller)
                co_await controller->refresh();
        },
        this);
    _list = new DeductionsLogList(
        _model, [this](const FinanceMovement &movement) { return _makeEntry(movement); }, this);
    _pull = new platform::PullToRefresh(_list, _refresh, this);
    _pull->setObjectName(u"deductionsLogPull"_s);
    _pull->setColor(AppColors::primary());
    // Hidden until _listBody places it; as a child outside every layout it would otherwise lie
    // over the page's corner.
    _pull->hide();

    connect(_controller, &DeductionsLogController::itemsReset, this, [this] {
        // The model is filled here and not in build(), which runs for many other reasons and would
        // then reset the list and lose its cards each time.
        _model->setMovements(_controller->items());
        scheduleRebuild();
    });
    connect(_controller, &DeductionsLogController::itemsAppended, this,
        [this](int first, int count) { _model->append(_controller->items().mid(first, count)); });
    connect(&_controller->loadingMore, &platform::ObservableBase::changed, this,
        [this] { _model->setLoadingMore(_controller->loadingMore.peek()); });
    connect(&_controller->selectedIds, &platform::ObservableBase::changed, this, &DeductionsLogPage::_syncSelection);
    connect(_list, &DeductionsLogList::nearEnd, this, [this] {
        // nearEnd comes again at each scroll step close to the end, so the controller is asked
        // each time whether a further page may be requested.
        if (_controller->canLoadMore())
            platform::detach(_controller, _controller->loadNextPage());
    });
    // The first load waits for the next event loop turn, when the constructor has finished. With
    // the controller as context, the call is dropped if the controller is destroyed before that.
    QTimer::singleShot(0, _controller, [controller] {
        if (controller)
            platform::detach(controller, controller->refresh());
    });
}

DeductionsLogPage::~DeductionsLogPage() = default;

// The list calls this whenever a row comes into reach without a card. A card that scrolls away is
// destroyed with its state, so the selection and the mode are taken from the controller again
// here.
DeductionsLogEntry *DeductionsLogPage::_makeEntry(const FinanceMovement &movement)
{
    QPointer<DeductionsLogController> controller(_controller);
    platform::RefreshAction reload = [controller]() -> QCoro::Task<> {
        if (controller)
            co_await controller->refresh();
    };
    // Made without a parent: the list takes the card over when it sets it on the row.
    auto *entry = new DeductionsLogEntry(movement, _controller->nameFor(movement.employeeId), std::move(reload));
    // The id is trimmed because the entry reports its trimmed id when toggled, and that is what
    // the selection is compared with. There is no animation, as a card scrolled back into view has
    // not just been chosen.
    entry->setSelected(_controller->selectedIds.peek().contains(movement.id.trimmed()), false);
    entry->setSelectionMode(_controller->selectionMode());
    connect(entry, &DeductionsLogEntry::toggleRequested, _controller, &DeductionsLogController::toggleSelection);
    return entry;
}

// Brings the live cards in line with the chosen ids, with animation. Rows without a card are
// passed over, since _makeEntry gives them the right state when they come into reach.
void DeductionsLogPage::_syncSelection()
{
    const QSet<QString> &ids = _controller->selectedIds.peek();
    for (int row = 0; row < _model->rowCount(); ++row) {
        if (DeductionsLogEntry *entry = _list->entryAt(row)) {
            entry->setSelected(ids.contains(entry->movementId()));
            // The mode lasts while at least one id is chosen. Once the last one is dropped, a
            // plain click no longer toggles a card, and it takes a long press or Ctrl to start
            // again.
            entry->setSelectionMode(!ids.isEmpty());
        }
    }
}

void DeductionsLogPage::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    // Only crossing the limit calls for a rebuild, as the layouts handle other widths themselves.
    // _wide is what the last build() used.
    if ((event->size().width() >= kWideBodyWidth) != _wide)
        scheduleRebuild();
}

// Shows the filter dialog with a snapshot of the current filters and then carries out the one
// action it closed with. Choosing a person or a date opens a second dialog after the first has
// closed.
QCoro::Task<> DeductionsLogPage::openFilterDialog()
{
    platform::Navigator *navigator = platform::Navigator::current();
    // While a load is running the filters stay as they are; _listColumn likewise gives the filter
    // card no action then.
    if (!navigator || _controller->loading.peek())
        co_return;
    // The page may be destroyed while the dialog is open. After the wait no member may be touched
    // until this pointer has been checked.
    QPointer self(this);
    DeductionsFilterDialogState state;
    if (const std::optional<LeavePickedEmployee> &person = _controller->selectedEmployee.peek())
        state.personName = person->name;
    state.calendarLabel = DeductionsLogController::calendarFilterLabel(_controller->calendar.peek());
    state.periodIndex = _controller->periodIndex.peek();
    state.periodLabels = DeductionsLogController::periodLabels();
    const std::optional<DeductionsFilterChoice> choice
        = co_await deductions_log::showFilterDialog(*navigator, std::move(state));
    // Closing the dialog without a choice leaves every filter alone and loads nothing.
    if (!self || !choice)
        co_return;
    switch (choice->action) {
    case DeductionsFilterChoice::Action::person:
        co_await pickPerson();
        break;
    case DeductionsFilterChoice::Action::date:
        co_await openCalendarPicker();
        break;
    case DeductionsFilterChoice::Action::clearDate:
        co_await _controller->clearCalendarFilterAndReload();
        break;
    case DeductionsFilterChoice::Action::period:
        co_await _controller->applyPeriodFilter(choice->period);
        break;
    }
}

QCoro::Task<> DeductionsLogPage::pickPerson()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    QPointer self(this);
    std::optional<LeavePickedEmployee> person;
    // A copy, so the people offered stay the same while the picker is open, even if the
    // controller's directory changes.
    const QList<LeavePickedEmployee> directory = _controller->directory.peek();
    if (directory.isEmpty()) {
        //: A notice's title of the deductions log page.
        showAlert(tr("تنبيه"), tr("لا يوجد موظفون أو مدراء فروع متاحون"));
    } else {
        person = co_await deductions_log::pickPerson(*navigator, directory);
        if (!self)
            co_return;
    }
    // Reached from both branches: with an empty directory the person is still none, and the
    // controller is called with that.
    co_await _controller->setEmployeeFilter(std::move(person));
}

QCoro::Task<> DeductionsLogPage::openCalendarPicker()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    QPointer self(this);
    const std::optional<DeductionsCalendarFilter> current = _controller->calendar.peek();
    // Month and day are preset only from a filter already set. The year comes from the controller
    // in either case, as the picker needs one to start with.
    const std::optional<int> month = current ? current->month : std::nullopt;
    const std::optional<int> day = current ? current->day : std::nullopt;
    const std::optional<GranularDatePickResult> result = co_await GranularDatePickerDialog::show(
        *navigator, _controller->calendarInitialYear(), month, day, DeductionsLogController::calendarMaxYear());
    if (!self || !result)
        co_return;
    // Stays empty when the picker was cleared or gave no year, and the controller then gets no
    // calendar filter. Otherwise month and day may be missing: 2024 with month 3 and no day is
    // passed on as just that.
    std::optional<DeductionsCalendarFilter> pick;
    if (!result->cleared && result->year)
        pick = DeductionsCalendarFilter {*result->year, result->month, result->day};
    co_await _controller->applyCalendarPick(pick);
}

// With nothing chosen the bar has its title and the back button. As soon as one deduction is
// chosen, the title turns into the count and three actions appear: choose or drop all, delete, and
// clear the choice.
QWidget *DeductionsLogPage::_appBar(QWidget *parent)
{
    DeductionsLogController &c = *_controller;
    const qsizetype selected = c.selectedIds.get().size();
    const bool selectingAll = c.selectingAll.get();
    const bool loading = c.loading.get();
    const bool deleting = c.deleting.get();
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    QPointer<DeductionsLogController> controller(_controller);
    if (selected > 0) {
        // Read for the select-all state: the total and the loaded rows decide it.
        (void)c.total.get();
        (void)c.loadedAmount.get();
        // Decides the icon and the text of the toggle, so the same button drops the choice once
        // everything the filter matches is chosen.
        const bool all = c.allFilterItemsSelected();
        //: The app bar button of the deductions log that chooses every deduction shown.
        const QString selectAllText = tr("تحديد الكل");
        QToolButton *toggle = barAction(u"deductionsSelectAll"_s,
            selectingAll ? QString() : (all ? u"deselect"_s : u"select_all"_s), AppColors::appBarTitle(),
            //: A text of the deductions log page.
            all ? tr("إلغاء التحديد", "deselect all") : selectAllText, !selectingAll && !loading, parent);
        if (selectingAll) {
            auto *ring = smallRing(u"deductionsSelectAllBusy"_s, 18, toggle);
            // The ring is in no layout. The button already has its fixed size, so the centre can
            // be worked out now: a ring of 18 in a button of 40 sits at 11.
            ring->move((toggle->width() - ring->width()) / 2, (toggle->height() - ring->height()) / 2);
        }
        connect(toggle, &QToolButton::clicked, _controller, [controller] {
            if (controller)
                platform::detach(controller, controller->toggleSelectAll());
        });
        // Disabled while select-all is still adding to the choice, so that a half-finished choice
        // is not deleted, and while a deletion runs, so that a second click does not start
        // another.
        QToolButton *remove = barAction(
            //: A text of the deductions log page.
            u"deductionsDeleteSelected"_s, u"delete"_s, kDanger, tr("حذف المحدد"), !selectingAll && !deleting, parent);
        connect(remove, &QToolButton::clicked, _controller, [controller] {
            if (controller)
                platform::detach(controller, controller->deleteSelected());
        });
        // Also disabled during select-all, which would otherwise go on choosing after the user has
        // cleared.
        QToolButton *clear = barAction(u"deductionsClearSelection"_s, u"close"_s, AppColors::appBarTitle(),
            //: A text of the deductions log page.
            tr("إلغاء التحديد"), !selectingAll, parent);
        connect(clear, &QToolButton::clicked, _controller, &DeductionsLogController::clearSelection);
        bar.actions = {toggle, remove, clear};
    }
    //: The title of the deductions log while no deduction is chosen.
    const QString logTitle = tr("سجل الخصومات");
    const QString title = selected > 0 ? tr("تم تحديد %1").arg(QString::number(selected)) : logTitle;
    return new CorvantileAppBar(title, bar, parent);
}

QWidget *DeductionsLogPage::_summary(QWidget *parent) const
{
    DeductionsLogController &c = *_controller;
    // While further pages exist the amount covers only what is loaded, and says so.
    //: The label of the deductions log's total once every deduction is loaded.
    const QString totalLabel = tr("إجمالي المبلغ");
    const QString amountLabel = c.hasMore.get() ? tr("مجموع المبالغ المعروضة") : totalLabel;
    // Before an answer the figures are not known: rings while it is asked, dashes after it failed, never zeros.
    std::optional<QString> count;
    std::optional<QString> amount;
    // A failure goes before loading. While loading without a failure neither branch runs, so both
    // figures stay empty and the panel is told that they are not known yet.
    if (c.error.get()) {
        count = u"—"_s;
        amount = u"—"_s;
    } else if (!c.loading.get()) {
        count = QString::number(c.total.get());
        amount = DeductionsLogController::formatIqd(c.loadedAmount.get());
    }
    return deductions_log::insightsPanel(count, amountLabel, amount, c.periodLabel(), parent);
}

QWidget *DeductionsLogPage::_listColumn(QWidget *parent)
{
    DeductionsLogController &c = *_controller;
    const bool loading = c.loading.get();
    const bool failed = c.error.get().has_value();
    const qint64 total = c.total.get();
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(10));
    QPointer<DeductionsLogPage> self(this);
    // Stays an empty function while loading, so the card has nothing to call.
    std::function<void()> openFilter;
    if (!loading)
        openFilter = [self] {
            if (self)
                platform::detach(self, self->openFilterDialog());
        };
    column->addWidget(deductions_log::filterCard(
        //: A text of the deductions log page.
        tr("فلترة"), c.activeFilterLabel(), c.calendar.get().has_value(), loading, std::move(openFilter), box));
    // Left out when there is nothing to count. The heading below follows a different rule: a total
    // of 0 after a good answer still shows as (0).
    if (!loading && !failed && !c.items().isEmpty()) {
        //: The line of the deductions log before the number of deductions it holds.
        QLabel *count
            = text(tr("إجمالي السجلات: ") + QString::number(total), 12, QFont::DemiBold, AppColors::bodyText(), box);
        count->setObjectName(u"deductionsRecordsLine"_s);
        column->addWidget(count);
    }
    auto *headingRow = new QHBoxLayout;
    // The count shows once page 1 answered.
    //: The heading of the deductions list while its count is not known.
    const QString plainHeading = tr("قائمة الخصومات");
    //: The heading of the deductions list before its count, in brackets.
    const QString countedHeading = tr("قائمة الخصومات (") + QString::number(total) + u')';
    const QString headingText = loading || failed ? plainHeading : countedHeading;
    QLabel *heading = text(headingText, 15, QFont::ExtraBold, AppColors::appBarTitle(), box);
    heading->setObjectName(u"deductionsListHeading"_s);
    headingRow->addWidget(heading, 1);
    // The ring takes the reload button's place, so no second reload can be started from here while
    // one is running.
    if (loading) {
        headingRow->addWidget(smallRing(u"deductionsHeadingBusy"_s, 18, box));
    } else {
        //: The reload button beside the deductions list's heading.
        const QString refreshText = tr("إعادة المحاولة");
        QToolButton *refresh
            = barAction(u"deductionsRefresh"_s, u"sync"_s, AppColors::primary(), refreshText, true, box);
        // The pull gesture, the bar for stale rows and the failure view all start this same
        // runner.
        connect(refresh, &QToolButton::clicked, _refresh, &platform::RefreshRunner::start);
        headingRow->addWidget(refresh);
    }
    column->addLayout(headingRow);
    // Rows a refresh could not renew stay, marked as not current.
    if (const LoadState &state = c.listLoad.get(); state.isStale())
        column->addWidget(notCurrentBar(
            state.failure,
            [self] {
                if (self)
                    self->_refresh->start();
            },
            box));
    column->addWidget(_listBody(box), 1);
    return box;
}

// The first state that applies decides: loading, then failure, then an empty result, then the
// list. Only the last one places _pull; in the others it stays hidden under the page, where
// build() has put it.
QWidget *DeductionsLogPage::_listBody(QWidget *parent)
{
    DeductionsLogController &c = *_controller;
    if (c.loading.get()) {
        auto *holder = new QWidget(parent);
        auto *line = new QVBoxLayout(holder);
        line->addStretch(1);
        line->addWidget(smallRing(u"deductionsLoading"_s, 32, holder), 0, Qt::AlignHCenter);
        line->addStretch(1);
        return holder;
    }
    if (const std::optional<QString> &error = c.error.get()) {
        // The retry action guards the runner itself, since that is all it uses.
        QPointer<platform::RefreshRunner> refresh(_refresh);
        QWidget *failure = loadFailure(
            *error,
            [refresh] {
                if (refresh)
                    refresh->start();
            },
            parent);
        failure->setObjectName(u"deductionsLoadFailure"_s);
        return failure;
    }
    if (c.items().isEmpty()) {
        // PullToRefresh works on a scroll area, so the notice sits in one and an empty result can
        // be pulled to reload like the list.
        auto *scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        auto *body = new QWidget;
        body->setObjectName(u"deductionsEmptyBody"_s);
        auto *inner = new QVBoxLayout(body);
        inner->setContentsMargins(px(16), px(32), px(16), px(32));
        QLabel *empty = text(tr("لا توجد خصومات مطابقة للفلتر."), 14, QFont::DemiBold, AppColors::mutedText(), body);
        empty->setObjectName(u"deductionsEmpty"_s);
        empty->setAlignment(Qt::AlignCenter);
        inner->addWidget(empty);
        inner->addStretch(1);
        // setWidget switches the body's background fill on, so switching it off has to come after
        // this.
        scroll->setWidget(body);
        // The body shows the area's background.
        body->setAutoFillBackground(false);
        // This wrapper belongs to the content and goes with it, unlike _pull, which is used again.
        auto *pull = new platform::PullToRefresh(scroll, _refresh, parent);
        pull->setObjectName(u"deductionsEmptyPull"_s);
        pull->setColor(AppColors::primary());
        return pull;
    }
    _pull->setParent(parent);
    // Changing the parent hides a widget, so it has to be shown again each time it is placed.
    _pull->show();
    return _pull;
}

void DeductionsLogPage::build(QWidget *content)
{
    // The list outlives the content it sits in; it is placed again below when the list is shown.
    _pull->hide();
    // A widget is destroyed along with its parent, so the list must be back under the page before
    // the content that held it goes.
    _pull->setParent(this);
    // Noted for resizeEvent, which compares later widths with the layout chosen here.
    _wide = width() >= kWideBodyWidth;
    fillBackground(content, AppColors::pageBackground());
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(_appBar(content));
    auto *body = new QWidget(content);
    body->setObjectName(u"deductionsLogBody"_s);
    // The two layout classes are different pointer types, so one side is cast to the common base
    // to let the conditional compile.
    QBoxLayout *layout = _wide ? static_cast<QBoxLayout *>(new QHBoxLayout(body)) : new QVBoxLayout(body);
    layout->setContentsMargins(px(16), px(12), px(16), px(8));
    layout->setSpacing(px(14));
    QWidget *summary = _summary(body);
    // In the wide form the summary is a side panel of fixed width, held at the top by the stretch
    // below it. Being added first, it stands on the right, as the page runs from right to left.
    if (_wide) {
        summary->setFixedWidth(px(kPanelWidth));
        auto *side = new QVBoxLayout;
        side->addWidget(summary);
        side->addStretch(1);
        layout->addLayout(side);
    } else {
        layout->addWidget(summary);
    }
    // The stretch gives the list column all the space that the summary leaves, in width when wide
    // and in height when narrow.
    layout->addWidget(_listColumn(body), 1);
    page->addWidget(body, 1);
}

} // namespace corvantile

#include "moc_deductions_log_page.cpp"
