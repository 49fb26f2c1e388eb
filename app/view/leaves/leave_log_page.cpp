/*
 * Shows the leave log as one scrolling list whose first row carries the counts, filters, messages
 * and heading. The controller holds the state; taps on the chips change it or start a picker, and
 * the header sections and the list rows follow it separately. The rows come from one model that
 * lives as long as the page, emptied while a load runs and filled again when it ends. Pulling down
 * and the retry buttons share one refresh runner, which reloads the controller. Callbacks that may
 * outlive the controller hold it through a QPointer and do nothing once it is gone.
 */
#include "view/leaves/leave_log_page.h"

#include "controller/leaves/leave_log_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/leaves/leave_detail_sheet.h"
#include "view/leaves/leave_log_entry_delegate.h"
#include "view/leaves/leave_log_list_view.h"
#include "view/leaves/leave_log_model.h"
#include "view/leaves/leave_log_ui.h"
#include "view/leaves/leave_period_admin_sheet.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/live_section.h"
#include "widget/load_failure.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"
#include "widget/wrapped_label.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/observable_base.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/refresh_runner.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

// Fill and border of a selected status chip. The counts in the hero take other colours, so a
// change here does not reach them.
const QColor kApproved = AppColors::success();
const QColor kRejected = AppColors::error();
const QColor kCancelled = AppColors::bodyText();

// Pads with zeros to a fixed width: 5 March 2024 becomes "2024/03/05".
QString ymdSlashed(const QDate &day)
{
    return u"%1/%2/%3"_s.arg(day.year(), 4, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

// The number follows the counts in place: a new load does not build the hero again. Counts no answer gave read "—",
// never a zero.
QWidget *statPill(const QString &name, const QString &label, const LeaveLogController &c,
    qsizetype LeaveLogCounts::*count, const QColor &colour, QWidget *parent)
{
    auto *pill = new QWidget(parent);
    pill->setObjectName(name);
    QColor veil = AppColors::surface();
    veil.setAlphaF(0.92F);
    kit::paintCard(pill, {veil, QColor(), px(12), 0});
    auto *column = new QVBoxLayout(pill);
    column->setContentsMargins(px(8), px(6), px(8), px(6));
    column->setSpacing(0);
    // The same function gives the first text and each later one. It uses peek() and leaves the
    // updating to the connections below.
    const auto shown
        = [&c, count] { return c.listLoad.peek().isShown() ? QString::number(c.counts.peek().*count) : u"—"_s; };
    QLabel *number = passiveLabel(shown(), 20, QFont::Black, colour, pill);
    number->setObjectName(name + u"Count"_s);
    // Both sources are needed: the load state decides between dash and number, the counts give the
    // number. The casts bring them to one base type, which the braced list requires. The label is
    // the context of the connection, so the connection ends with the label when the hero is built
    // anew.
    for (const platform::ObservableBase *source : {static_cast<const platform::ObservableBase *>(&c.counts),
             static_cast<const platform::ObservableBase *>(&c.listLoad)})
        QObject::connect(
            source, &platform::ObservableBase::changed, number, [number, shown] { number->setText(shown()); });
    number->setAlignment(Qt::AlignCenter);
    column->addWidget(number);
    QColor faded = colour;
    faded.setAlphaF(0.85F);
    QLabel *caption = passiveLabel(label, 12, QFont::DemiBold, faded, pill);
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(false);
    column->addWidget(caption);
    return pill;
}

} // namespace

// Builds no widgets; that is left to build(). The controller and the model are children of the
// page and so outlast each rebuild of its content.
LeaveLogPage::LeaveLogPage(std::optional<LeavePickedEmployee> employee, QWidget *parent)
    : platform::View(parent)
    , _controller(new LeaveLogController(std::move(employee), this))
    , _model(new LeaveLogModel(this))
{
    setObjectName(u"leaveLogPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    // Pulling down and the retry buttons both run this task. It does nothing if the controller has
    // gone by the time it starts.
    _refresh = new platform::RefreshRunner(
        [controller = QPointer(_controller)]() -> QCoro::Task<> {
            if (controller)
                co_await controller->reload();
        },
        this);
    const LeaveLogController &c = *_controller;
    // Both signals lead to the same slot, since the rows depend on the entries and on whether a
    // load is running.
    connect(&c.shownEntries, &platform::ObservableBase::changed, this, &LeaveLogPage::_follow);
    connect(&c.loading, &platform::ObservableBase::changed, this, &LeaveLogPage::_follow);
    // The first load waits for the event loop, so it starts after the constructor has returned.
    // With the controller as context, the call is dropped if the controller is destroyed first.
    QTimer::singleShot(
        0, _controller, [controller = _controller] { platform::detach(controller, controller->reload()); });
}

// The entries the list shows: none while a load runs, the spinner standing in for them.
QList<LeaveLogEntry> LeaveLogPage::_rowsNow() const
{
    const LeaveLogController &c = *_controller;
    return c.loading.peek() ? QList<LeaveLogEntry>() : c.shownEntries.peek();
}

// The list's rows follow the entries, the filters and the loading state one by one; the header's parts rebuild on
// their own. The page is built again only for a language or size change.
void LeaveLogPage::_follow()
{
    // Before the page is built there is no list to update; _list() fills the model from _rowsNow()
    // itself.
    if (isBuilt())
        _model->followEntries(_rowsNow());
}

LeaveLogPage::~LeaveLogPage() = default;

// Takes the entry by value because the coroutine stays suspended while a sheet is open, and a
// reload in that time can replace the model's rows.
QCoro::Task<> LeaveLogPage::openEntry(LeaveLogEntry entry)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    // An approved leave opens the administration sheet for a user who may manage leaves. Every
    // other case falls through to the plain detail sheet.
    if (entry.isApproved() && LeaveLogController::canManageLeaves()) {
        QPointer<LeaveLogController> controller(_controller);
        // Handed to the sheet so that it can refresh this log. The page may be closed before it is
        // called, hence the guarded pointer.
        std::function<QCoro::Task<>()> reload = [controller]() -> QCoro::Task<> {
            if (controller)
                co_await controller->reload();
        };
        EmployeeLeavePeriodRow row = entry.toLeavePeriodRow();
        co_await showLeavePeriodAdminSheet(*navigator, std::move(row), std::move(reload));
        co_return;
    }
    // A rejected leave shows its rejection reason in the place of the note; if the reason is
    // absent or empty, the note is shown after all.
    const bool reason = entry.isRejected() && !entry.rejectionReason.value_or(QString()).isEmpty();
    LeaveDetailViewData detail {entry.employeeName, entry.jobTitle, LeaveLogUi::kindLabel(entry.leaveKind),
        LeaveLogUi::dateLine(entry), reason ? entry.rejectionReason : entry.note, entry.attachmentUrl, entry.isPaid,
        LeaveLogUi::statusLabel(entry)};
    co_await showLeaveDetailSheet(*navigator, std::move(detail));
}

// Reads no observable with get() here, so a new count reaches the pills through their own
// connections.
QWidget *LeaveLogPage::_heroHeader(QWidget *parent) const
{
    auto *box = new QWidget(parent);
    box->setObjectName(u"leaveLogHero"_s);
    box->setAttribute(Qt::WA_StyledBackground);
    QColor faded = AppColors::primary();
    faded.setAlphaF(0.82F);
    // A gradient has no piece of its own: the one sheet the page keeps.
    box->setStyleSheet(u"#leaveLogHero { border-radius: %1px; background: qlineargradient(x1:0, y1:0, x2:1, "
                       u"y2:1, stop:0 %2, stop:1 %3); }"_s.arg(px(18))
                           .arg(AppColors::primary().name(), faded.name(QColor::HexArgb)));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(16), px(14), px(16), px(14));
    column->setSpacing(px(8));
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(px(10));
    auto *icon = new QLabel(box);
    icon->setFixedSize(px(40), px(40));
    icon->setAlignment(Qt::AlignCenter);
    QColor glass = AppColors::surface();
    glass.setAlphaF(0.18F);
    kit::paintCard(icon, {glass, QColor(), px(12), 0});
    icon->setPixmap(assetIcon(u"event_note"_s, Qt::white, px(22), devicePixelRatioF()));
    titleRow->addWidget(icon);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(px(2));
    //: A label of the leave log page.
    titles->addWidget(passiveLabel(tr("سجل الإجازات"), 17, QFont::ExtraBold, Qt::white, box));
    titles->addWidget(passiveLabel(tr("معتمدة ومرفوضة وملغاة — مع فلترة بالموظف والتاريخ والحالة"), 12, QFont::Normal,
        QColor(255, 255, 255, 220), box));
    titleRow->addLayout(titles, 1);
    column->addLayout(titleRow);
    auto *pills = new QHBoxLayout;
    pills->setSpacing(px(8));
    pills->addWidget(
        //: A text of the leave log page.
        statPill(
            u"leaveLogApproved"_s, tr("معتمدة"), *_controller, &LeaveLogCounts::approved, AppColors::forest(), box),
        1);
    pills->addWidget(
        //: A text of the leave log page.
        statPill(u"leaveLogRejected"_s, tr("مرفوضة"), *_controller, &LeaveLogCounts::rejected, AppColors::failureText(),
            box),
        1);
    pills->addWidget(
        //: A text of the leave log page.
        statPill(
            u"leaveLogCancelled"_s, tr("ملغاة"), *_controller, &LeaveLogCounts::cancelled, AppColors::slateText(), box),
        1);
    column->addLayout(pills);
    return box;
}

// Builds the employee and day chips from the current choice. The choice is read with get(), so
// changing it rebuilds this section with new labels and highlights.
QWidget *LeaveLogPage::_filterBar(QWidget *parent)
{
    LeaveLogController &c = *_controller;
    auto *box = new QWidget(parent);
    box->setObjectName(u"leaveLogFilters"_s);
    kit::paintCard(box, {AppColors::surface(), AppColors::sectionDivider(), px(16)});
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(14), px(12), px(14), px(12));
    column->setSpacing(px(8));
    //: A label of the leave log page.
    column->addWidget(passiveLabel(tr("الفلاتر الحالية"), 14, QFont::Bold, AppColors::appBarTitle(), box));
    auto *chips = new QHBoxLayout;
    chips->setSpacing(px(8));
    QPointer<LeaveLogController> controller(_controller);
    // Makes one chip. An empty clear function means no cross is added, which is how a filter that
    // is not set goes without one. The lambda captures by reference and is called only within this
    // function.
    const auto chip = [&](const QString &name, const QString &icon, const QString &label, bool selected,
                          std::function<void()> tap, std::function<void()> clear) {
        auto *tile = new TapTile(box);
        tile->setObjectName(name);
        tile->setProperty("selected", selected);
        tile->setCursor(Qt::PointingHandCursor);
        kit::paintCard(tile,
            {selected ? AppColors::primary() : AppColors::pageBackground(),
                selected ? AppColors::primary() : AppColors::border(), px(18), 1});
        auto *line = new QHBoxLayout(tile);
        line->setContentsMargins(px(10), px(6), px(10), px(6));
        line->setSpacing(px(6));
        auto *glyph = new QLabel(tile);
        glyph->setPixmap(
            assetIcon(icon, selected ? QColor(Qt::white) : AppColors::primary(), px(16), devicePixelRatioF()));
        // Lets a press on the icon reach the tile beneath it.
        glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(glyph);
        const QFont font = appFontFor(label, platform::pxFont(13), QFont::DemiBold);
        // A label wider than 140 units ends in an ellipsis, so a long employee name cannot push
        // the other chips away. It is measured with the same size and weight as it is drawn.
        QLabel *caption = passiveLabel(QFontMetrics(font).elidedText(label, Qt::ElideRight, px(140)), 13,
            QFont::DemiBold, selected ? QColor(Qt::white) : AppColors::titleText(), tile);
        caption->setObjectName(name + u"Label"_s);
        caption->setWordWrap(false);
        line->addWidget(caption);
        if (clear) {
            auto *cross = new TapTile(tile);
            cross->setObjectName(name + u"Clear"_s);
            // Uses the full label, so a name cut short in the chip can still be read in the
            // tooltip.
            cross->setAccessibleName(tr("إزالة التصفية: %1").arg(label));
            cross->setToolTip(cross->accessibleName());
            cross->setCursor(Qt::PointingHandCursor);
            auto *crossLayout = new QHBoxLayout(cross);
            crossLayout->setContentsMargins(0, 0, 0, 0);
            auto *crossIcon = new QLabel(cross);
            crossIcon->setPixmap(assetIcon(
                u"close"_s, selected ? QColor(Qt::white) : AppColors::bodyText(), px(14), devicePixelRatioF()));
            crossIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
            crossLayout->addWidget(crossIcon);
            connect(cross, &TapTile::tapped, this, std::move(clear));
            line->addWidget(cross);
        }
        connect(tile, &TapTile::tapped, this, std::move(tap));
        chips->addWidget(tile);
    };
    const std::optional<LeavePickedEmployee> person = c.selectedEmployee.get();
    const std::optional<QDate> day = c.selectedDay.get();
    // Shared by the first chip and by the cross of the employee chip, so both ways back to all
    // employees act the same.
    const auto everybody = [controller] {
        if (controller)
            controller->showEverybody();
    };
    //: A chip of the leave log page.
    chip(u"leaveLogChipAll"_s, u"group"_s, tr("الكل"), !person, everybody, {});
    chip(
        //: A chip of the leave log page.
        u"leaveLogChipEmployee"_s, u"person"_s, person ? person->name : tr("حسب الموظف"), person.has_value(),
        [controller] {
            if (controller)
                platform::detach(controller, controller->pickEmployee());
        },
        person ? std::function<void()>(everybody) : std::function<void()>());
    // Tapping the chip opens the day picker again even when a day is set; only the cross removes
    // the day.
    chip(
        u"leaveLogChipDay"_s, u"calendar"_s, day ? ymdSlashed(*day) : tr("التاريخ: كل الأيام"), day.has_value(),
        [controller] {
            if (controller)
                platform::detach(controller, controller->pickDay());
        },
        day ? std::function<void()>([controller] {
            if (controller)
                controller->selectedDay.set(std::nullopt);
        })
            : std::function<void()>());
    chips->addStretch(1);
    column->addLayout(chips);
    return box;
}

// The four chips are alternatives: the one whose value equals the current filter is filled and
// gets a check mark. Tapping one only sets the filter, and reading that filter with get() makes
// the section rebuild with the new highlight.
QWidget *LeaveLogPage::_statusRow(QWidget *parent)
{
    const LeaveLogStatusFilter current = _controller->statusFilter.get();
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(px(8));
    QPointer<LeaveLogController> controller(_controller);
    const auto chip = [&](const QString &name, const QString &label, LeaveLogStatusFilter value, const QColor &colour) {
        const bool selected = value == current;
        auto *tile = new TapTile(row);
        tile->setObjectName(name);
        tile->setProperty("selected", selected);
        tile->setCursor(Qt::PointingHandCursor);
        kit::paintCard(
            tile, {selected ? colour : AppColors::surface(), selected ? colour : AppColors::border(), px(16), 1});
        auto *inner = new QHBoxLayout(tile);
        inner->setContentsMargins(px(12), px(6), px(12), px(6));
        inner->setSpacing(px(4));
        if (selected) {
            auto *check = new QLabel(tile);
            check->setPixmap(assetIcon(u"task_alt"_s, Qt::white, px(14), devicePixelRatioF()));
            check->setAttribute(Qt::WA_TransparentForMouseEvents);
            inner->addWidget(check);
        }
        QLabel *caption = passiveLabel(label, 13, selected ? QFont::Bold : QFont::Normal,
            selected ? QColor(Qt::white) : AppColors::titleText(), tile);
        caption->setWordWrap(false);
        inner->addWidget(caption);
        connect(tile, &TapTile::tapped, this, [controller, value] {
            if (controller)
                controller->statusFilter.set(value);
        });
        line->addWidget(tile);
    };
    //: A chip of the leave log page.
    chip(u"leaveLogStatusAll"_s, tr("كل الحالات"), LeaveLogStatusFilter::all, AppColors::primary());
    //: A chip of the leave log page.
    chip(u"leaveLogStatusApproved"_s, tr("معتمدة"), LeaveLogStatusFilter::approved, kApproved);
    //: A chip of the leave log page.
    chip(u"leaveLogStatusRejected"_s, tr("مرفوضة"), LeaveLogStatusFilter::rejected, kRejected);
    //: A chip of the leave log page.
    chip(u"leaveLogStatusCancelled"_s, tr("ملغاة"), LeaveLogStatusFilter::cancelled, kCancelled);
    line->addStretch(1);
    return row;
}

QAbstractScrollArea *LeaveLogPage::_list(QWidget *header, QWidget *parent)
{
    // The order below matters. The model gets its header row first, then the list gets the model,
    // and only then the header is placed, because setHeader() returns without doing anything when
    // the list has no log model with a header row.
    auto *list = new LeaveLogListView(parent);
    list->setObjectName(u"leaveLogList"_s);
    list->setFrameShape(QFrame::NoFrame);
    // The header is one tall row; scrolling by item would jump over it in a single step.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    // The card's hover colour depends on the mouse-over state, which needs mouse moves without a
    // pressed button.
    list->setMouseTracking(true);
    kit::seeThrough(list);
    list->setItemDelegate(new LeaveLogEntryDelegate(list));
    // This resets the model, which would drop a header widget already in place, so it is done here
    // and not for later updates.
    _model->setEntries(_rowsNow(), true);
    list->setModel(_model);
    list->setHeader(header);
    connect(list, &QListView::clicked, this, [this](const QModelIndex &index) {
        // A click on the free space of the header row arrives here as well and must not reach
        // entryAt(), which has no entry for row 0.
        if (index.isValid() && index.row() < _model->rowCount() && !_model->isHeaderRow(index.row()))
            platform::detach(this, openEntry(_model->entryAt(index.row())));
    });
    return list;
}

// The spinner while a load runs, or the empty text when no entry is shown (the error alone says enough).
QWidget *LeaveLogPage::_emptyState(QWidget *parent)
{
    const LeaveLogController &c = *_controller;
    auto *body = new QWidget(parent);
    body->setObjectName(u"leaveLogEmptyBody"_s);
    auto *inner = new QVBoxLayout(body);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(px(10));
    // All of these are read before the branches, so the section depends on each of them whichever
    // branch it takes.
    const bool loading = c.loading.get();
    const bool error = c.error.get().has_value();
    const bool nothingShown = c.shownEntries.get().isEmpty();
    // A load that failed shows its failure view instead of "none".
    const bool failed = c.listLoad.get().isFailed();
    // Loading comes first: the list is emptied during a load, and without this order the empty
    // text would flash up each time.
    if (loading) {
        auto *ring = new platform::ProgressRing(body);
        ring->setObjectName(u"leaveLogSpinner"_s);
        ring->setColor(AppColors::primary());
        ring->setFixedSize(px(32), px(32));
        inner->addSpacing(px(4));
        inner->addWidget(ring, 0, Qt::AlignHCenter);
        inner->addSpacing(px(18));
    } else if (nothingShown && !error && !failed) {
        auto *icon = new QLabel(body);
        icon->setPixmap(assetIcon(u"inbox"_s, AppColors::emptyStateIcon(), px(56), devicePixelRatioF()));
        icon->setAlignment(Qt::AlignCenter);
        inner->addSpacing(px(4));
        inner->addWidget(icon);
        // A picked day decides the text even when an employee is picked too; only without a day
        // does the text depend on the employee.
        const QString message = c.selectedDay.get() ? tr("لا توجد إجازات في التاريخ المحدّد ضمن العرض الحالي.")
            : !c.selectedEmployee.get() ? tr("لا توجد إجازات مسجّلة في النطاق المعروض لهذا الفرع.")
                                        : tr("لا توجد إجازات مسجّلة لهذا الموظف في النطاق المعروض.");
        QLabel *shownMessage = passiveLabel(message, 14, QFont::DemiBold, AppColors::mutedText(), body);
        shownMessage->setObjectName(u"leaveLogEmpty"_s);
        shownMessage->setAlignment(Qt::AlignCenter);
        inner->addWidget(shownMessage);
        inner->addSpacing(px(18));
    }
    return body;
}

// Puts the app bar above the list and gives the list all the remaining height. The header is made
// first, as _list() places it in the first row, and the pull-to-refresh widget wraps the finished
// list.
void LeaveLogPage::build(QWidget *content)
{
    fillBackground(content, AppColors::pageBackground());
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    //: A text of the leave log page.
    page->addWidget(new CorvantileAppBar(tr("سجل الإجازات"), bar, content));

    QAbstractScrollArea *scroller = _list(_header(content), content);
    auto *pull = new platform::PullToRefresh(scroller, _refresh, content);
    pull->setObjectName(u"leaveLogPull"_s);
    pull->setColor(AppColors::primary());
    auto *listHolder = new QWidget(content);
    auto *listLayout = new QHBoxLayout(listHolder);
    // The side margins are on the holder, outside the list, so the cards and the header share the
    // same edges.
    listLayout->setContentsMargins(px(16), 0, px(16), 0);
    listLayout->addWidget(pull);
    page->addWidget(listHolder, 1);
}

// The counts, the filters, the status chips, the progress bar, the error, the heading and the spinner or the empty
// text: the top of the list.
// Each part of the header is rebuilt on its own from what it reads, so that a chip rebuilds its row alone.
QWidget *LeaveLogPage::_header(QWidget *parent)
{
    auto *top = new QWidget(parent);
    top->setObjectName(u"leaveLogTop"_s);
    auto *column = new QVBoxLayout(top);
    column->setContentsMargins(0, px(12), 0, px(6));
    column->setSpacing(px(10));
    // Wraps one part in a LiveSection, which calls the part again when something it read has
    // changed. The order of the calls below is the order from top to bottom.
    const auto section = [top, column](std::function<QWidget *(QWidget *)> part) {
        column->addWidget(new LiveSection(
            [part = std::move(part)](QWidget *content) {
                auto *holder = new QVBoxLayout(content);
                holder->setContentsMargins(0, 0, 0, 0);
                holder->addWidget(part(content));
            },
            top));
    };
    section([this](QWidget *content) { return _heroHeader(content); });
    section([this](QWidget *content) { return _filterBar(content); });
    section([this](QWidget *content) { return _statusRow(content); });
    section([this](QWidget *content) { return _listState(content); });
    section([this](QWidget *content) { return _emptyState(content); });
    return top;
}

// The progress bar, the error and the heading over the entries.
QWidget *LeaveLogPage::_listState(QWidget *parent)
{
    // The values are read at the top, so this section rebuilds for a load, an error or a change of
    // the entries.
    const bool loading = _controller->loading.get();
    const std::optional<QString> error = _controller->error.get();
    const QList<LeaveLogEntry> shown = _controller->filteredEntries();
    auto *top = new QWidget(parent);
    auto *column = new QVBoxLayout(top);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(10));
    if (loading) {
        QProgressBar *progress = kit::busyBar(top, AppColors::border(), AppColors::primary());
        progress->setObjectName(u"leaveLogProgress"_s);
        progress->setFixedHeight(px(3));
        column->addWidget(progress);
    }
    const LoadState &state = _controller->listLoad.get();
    const QPointer<platform::RefreshRunner> refresh = _refresh;
    // Starts the same runner as pulling down, so both kinds of reload take one path.
    const auto retry = [refresh] {
        if (refresh)
            refresh->start();
    };
    // Entries that are still shown but not current get a bar above them, also during a load. A
    // failed load gets the larger failure view, which is held back while a new attempt runs.
    if (state.isStale()) {
        column->addWidget(notCurrentBar(state.failure, retry, top));
    } else if (state.isFailed() && !loading) {
        QWidget *failure = loadFailure(state.failure, retry, top);
        failure->setObjectName(u"leaveLogLoadFailure"_s);
        column->addWidget(failure);
    }
    if (error) {
        QLabel *box = passiveLabel(*error, 13, QFont::DemiBold, AppColors::failureText(), top);
        box->setObjectName(u"leaveLogError"_s);
        // The page runs right to left, where a plain AlignRight would be mirrored to the left;
        // AlignAbsolute keeps the text on the right.
        box->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        kit::paintCard(box, {AppColors::roseBackground(), AppColors::roseBorder(), px(12)});
        box->setContentsMargins(px(10) + 1, px(10) + 1, px(10) + 1, px(10) + 1);
        // A bordered label keeps half an x of room on its text's side.
        box->setIndent(box->fontMetrics().horizontalAdvance(u'x') / 2);
        column->addWidget(box);
    }
    // The heading counts the filtered entries, so it is left out while a load has emptied the list
    // and when there is nothing to count. With a picked day and 3 entries it uses the filter
    // wording with 3 in the brackets.
    if (!loading && !shown.isEmpty()) {
        const bool dayPicked = _controller->selectedDay.peek().has_value();
        //: The heading of the leave log's list with its count, while no day is picked.
        const QString logHeading = tr("السجل (%1)");
        QLabel *heading = passiveLabel((dayPicked ? tr("مطابقة الفلتر (%1)") : logHeading).arg(shown.size()), 15,
            QFont::Bold, AppColors::appBarTitle(), top);
        heading->setObjectName(u"leaveLogHeading"_s);
        column->addWidget(heading);
    }
    return top;
}

} // namespace corvantile

#include "moc_leave_log_page.cpp"
