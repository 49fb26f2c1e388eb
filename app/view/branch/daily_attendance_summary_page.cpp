/*
 * Builds the page that sums up one day's attendance: a card with a ring, charts and count tiles,
 * and a column with tabs, a search field, status chips and one row per employee. The figures and
 * rows come from a controller found in the registry, and taps and typing go back to it, so the
 * page itself keeps only widgets and scroll places. The controller may be null, in which case the
 * frame is still built but stays without data. The summary card and the list are filled by
 * callbacks, whereas tabs and chips are kept and restyled by _syncSegments.
 */
#include "view/branch/daily_attendance_summary_page.h"

#include "controller/attendance/daily_attendance_summary_controller.h"
#include "utils/app_colors.h"
#include "view/attendance/manager_attendance_actions.h"
#include "widget/asset_picture.h"
#include "widget/daily_summary_charts.h"
#include "widget/daily_summary_frame.h"
#include "widget/load_failure.h"
#include "widget/not_current_bar.h"
#include "widget/page_kit.h"
#include "widget/scroll_place.h"
#include "widget/summary_segment.h"
#include "widget/task_assignee_avatar.h"

#include "platform/bar_chart.h"
#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/pull_to_refresh.h"
#include "platform/refresh_runner.h"
#include "platform/shimmer_effect.h"
#include "platform/skeleton_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::DailyAttendanceSummaryPage

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;
using dailysummary::text;
using platform::px;
using Kind = AttendancePresenceKind;

namespace {

// Both colours are computed once during static initialization, so the AppColors functions behind
// them must work before a QApplication exists.
const QColor kPageBackground = AppColors::pageBackground();
const QColor kChipUnselected = AppColors::slateText();

// The dot on the avatar and the status text have separate colours because they differ for two
// kinds, onLeave and delegatePresent. The other kinds use one colour for both.
struct StatusColours
{
    QColor dot;
    QColor text;
};

StatusColours statusColours(Kind kind)
{
    switch (kind) {
    case Kind::onTime:
        return {AppColors::greenDark(), AppColors::greenDark()};
    case Kind::late:
        return {AppColors::late(), AppColors::late()};
    case Kind::absent:
        return {AppColors::redDark(), AppColors::redDark()};
    case Kind::onLeave:
        return {AppColors::sky(), AppColors::skyDark()};
    case Kind::delegatePresent:
        return {AppColors::primary(), AppColors::blueDark()};
    // Suspended leaves the switch and takes the colours returned after it, as would a value
    // outside the enum. Without a default label the compiler can warn when a new kind has no case.
    case Kind::suspended:
        break;
    }
    return {AppColors::error(), AppColors::error()};
}

// The position in this list is the chip's index, which is also what setChip receives: 0 is
// everyone, 1 present or departed, 2 absent or not departed, 3 late, 4 on leave, 5 suspended. Only
// 1 and 2 change with the side shown. The summary card and the tiles read 1 and 2 by position, so
// reordering the list would mislabel them.
QStringList chipLabels(bool departure)
{
    //: The chip of the day's departures that shows the employees who left.
    const QString departed = DailyAttendanceSummaryPage::tr("منصرف");
    //: The chip of the day's arrivals that shows the employees present.
    const QString arrived = DailyAttendanceSummaryPage::tr("حاضر");
    //: The chip of the day's departures that shows the employees who have not left.
    const QString notDeparted = DailyAttendanceSummaryPage::tr("لم ينصرف");
    //: The chip of the day's arrivals that shows the absent employees.
    const QString notArrived = DailyAttendanceSummaryPage::tr("غائب");
    const QString present = departure ? departed : arrived;
    const QString absent = departure ? notDeparted : notArrived;
    //: A text of the daily attendance summary page.
    return {DailyAttendanceSummaryPage::tr("الكل"), present, absent, DailyAttendanceSummaryPage::tr("متأخر"),
        //: A text of the daily attendance summary page.
        DailyAttendanceSummaryPage::tr("مجاز"), DailyAttendanceSummaryPage::tr("معلق")};
}

} // namespace

DailyAttendanceSummaryPage::DailyAttendanceSummaryPage(QWidget *parent)
    : platform::View(parent)
    , _controller(platform::ControllerRegistry::instance().find<DailyAttendanceSummaryController>())
    , _shimmer(dataSkeletonEffect(this))
    , _summaryPlace(new ScrollPlace(this))
    , _listPlace(new ScrollPlace(this))
{
    setObjectName(u"dailyAttendanceSummaryPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    // The refresh job holds its own weak pointer, so a refresh started after the controller is
    // gone finishes without loading.
    QPointer<DailyAttendanceSummaryController> controller = _controller;
    _refresh = new platform::RefreshRunner(
        [controller]() -> QCoro::Task<> {
            if (controller)
                co_await controller->loadFromApi();
        },
        this);
    // The segments stay and change their look, so the change is seen at once and can be animated.
    if (_controller) {
        // Until build has run, the tab and chip lists are empty, so a change that arrives earlier
        // finds nothing to restyle.
        connect(&_controller->arrivalTab, &platform::ObservableBase::changed, this,
            &DailyAttendanceSummaryPage::_syncSegments);
        connect(&_controller->selectedChip, &platform::ObservableBase::changed, this,
            &DailyAttendanceSummaryPage::_syncSegments);
    }
}

DailyAttendanceSummaryPage::~DailyAttendanceSummaryPage() = default;

void DailyAttendanceSummaryPage::build(QWidget *content)
{
    // The lists still point at the segments of an earlier build. Clearing them first keeps index i
    // equal to tab or chip i and keeps _syncSegments away from old widgets.
    _tabs.clear();
    _chips.clear();
    dailysummary::buildPage(
        content, tr("ملخص الحضور اليومي"), [this](QWidget *summary) { _buildSummaryCard(summary); },
        [this] { return _listColumn(); }, _summaryPlace);
}

platform::ShimmerEffect *DailyAttendanceSummaryPage::dataSkeletonEffect(QWidget *page)
{
    // The page owns the effect as its parent. The skeleton boxes of the summary card and of the
    // list share this one effect.
    auto *effect = new platform::ShimmerEffect(page);
    effect->setColours(AppColors::subtleBorder(), Qt::white);
    return effect;
}

ManagerDayAttendanceContext DailyAttendanceSummaryPage::dayContextForSummaryEmployee(
    const AttendanceSummaryEmployee &row, bool isDepartureTab, const QString &day)
{
    // Only onTime and late count as a record on the side shown. The other kinds, delegatePresent
    // among them, do not.
    const bool recorded = row.kind == Kind::onTime || row.kind == Kind::late;
    ManagerDayAttendanceContext context;
    context.employeeName = row.name;
    context.dayYmd = day;
    context.workStart = row.effectiveWorkStartTime;
    context.workEnd = row.effectiveWorkEndTime;
    context.isDelegate = row.isDelegate;
    // The side that is not shown is reported as recorded, so only the visible side can be open. An
    // absent employee on the arrivals tab gets hasCheckIn false, hasCheckOut true and checkInOnly;
    // an onTime one on the departures tab gets true for both and checkOutOnly.
    context.hasCheckIn = isDepartureTab || recorded;
    context.hasCheckOut = !isDepartureTab || recorded;
    context.menuMode
        = isDepartureTab ? ManagerAttendanceMenuMode::checkOutOnly : ManagerAttendanceMenuMode::checkInOnly;
    return context;
}

void DailyAttendanceSummaryPage::_buildSummaryCard(QWidget *content)
{
    QWidget *card = dailysummary::summaryCard(u"attendanceSummaryCard"_s, content);
    // The cast is unchecked, so summaryCard must go on giving its card a QVBoxLayout.
    // _buildRatioPanel and _buildTiles rely on the same.
    auto *inside = static_cast<QVBoxLayout *>(card->layout());
    if (!_controller)
        return;
    const LoadState &state = _controller->summaryLoad.get();
    // The retry function outlives this call inside the widgets that receive it, so it keeps a weak
    // pointer to the runner. It is the same runner the list uses for its own refresh.
    const QPointer<platform::RefreshRunner> refresh = _refresh;
    const auto retry = [refresh] {
        if (refresh)
            refresh->start();
    };
    const bool loading = _controller->isLoading.get();
    // A failure replaces the whole card only when no load is running. During a retry the code goes
    // on to the skeletons, even if the state still says failed.
    if (state.isFailed() && !loading) {
        // No figures stand for a load that failed.
        QWidget *failure = loadFailure(state.failure, retry, card);
        failure->setObjectName(u"attendanceSummaryLoadFailure"_s);
        inside->addWidget(failure);
        return;
    }
    // Stale data is still shown, with a bar above it that carries the failure and the retry.
    if (state.isStale())
        inside->addWidget(notCurrentBar(state.failure, retry, card));
    _buildRatioPanel(card, loading);
    if (loading) {
        dailysummary::skeletonTiles(inside, _shimmer, card);
        return;
    }
    const bool departure = _controller->isDepartureTab();
    const QStringList labels = chipLabels(departure);
    // With a headcount of zero the distribution and the bar chart are left out, while the tiles
    // below are still built.
    if (_controller->totalHeadcount() > 0) {
        //: A label of the daily attendance summary page.
        inside->addWidget(text(tr("توزيع الحالات"), 13, AppColors::secondaryText(), QFont::Bold, card));
        // Suspended employees have no entry here. They appear only as a tile of their own in
        // _buildTiles.
        const QList<DailySummaryCount> counts {{_controller->summaryPresent(), AppColors::success(), labels.at(1)},
            //: A text of the daily attendance summary page.
            {_controller->summaryLate(), AppColors::late(), tr("متأخر")},
            {_controller->summaryAbsent(), AppColors::error(), labels.at(2)},
            //: A text of the daily attendance summary page.
            {_controller->summaryOnLeave(), AppColors::skyDark(), tr("مجاز")}};
        inside->addWidget(dailysummary::distribution(counts, card));
        inside->addWidget(dailysummary::statusBarChart(counts, card));
    }
    _buildTiles(card);
}

void DailyAttendanceSummaryPage::_buildRatioPanel(QWidget *card, bool loading)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(px(14));
    static_cast<QVBoxLayout *>(card->layout())->addLayout(row);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(px(8));
    // While loading, the skeleton fills both layouts and no figure is read from the controller.
    if (loading) {
        dailysummary::skeletonRatio(row, lines, _shimmer, card);
        return;
    }
    const bool departure = _controller->isDepartureTab();
    row->addWidget(dailysummary::completionRing(_controller->percentRounded(), _controller->completionRate(), card));
    lines->addStretch();
    lines->addWidget(text(departure ? tr("نسبة الانصراف أو الإجازة") : tr("نسبة الحضور أو الإجازة"), 15,
        AppColors::titleText(), 800, card));
    const int total = _controller->totalHeadcount();
    // The left-to-right mark keeps the two numbers in order inside the Arabic sentence: 12 of 30
    // must read "12 / 30" from the left, and without the mark the right-to-left text could swap
    // them.
    const QString counted = dailysummary::kLeftToRightMark + QString::number(_controller->presentCount()) + u" / "_s
        + QString::number(total);
    const QString ratioText = departure ? tr("منصرف أو مجاز %1") : tr("حضور أو مجاز %1");
    // A total of zero gets the sentence for no active employees instead of a ratio such as 0 / 0.
    QLabel *ratio = text(total > 0 ? ratioText.arg(counted) : tr("لا موظفين نشطين اليوم"), 13, AppColors::bodyText(),
        QFont::Medium, card);
    ratio->setObjectName(u"attendanceRatioLine"_s);
    lines->addWidget(ratio);
    lines->addWidget(dailysummary::progressLine(_controller->completionRate(), card));
    lines->addStretch();
    row->addLayout(lines, 1);
}

void DailyAttendanceSummaryPage::_buildTiles(QWidget *card)
{
    // Two tiles take their wording from the chip labels, so tile and chip use the same word for
    // the side shown.
    const QStringList labels = chipLabels(_controller->isDepartureTab());
    auto *grid = new QGridLayout;
    grid->setSpacing(px(10));
    grid->addWidget(dailysummary::countTile(QString::number(_controller->summaryPresent()), labels.at(1),
                        AppColors::greenDark(), AppColors::greenTint(), card),
        0, 0);
    //: A text of the daily attendance summary page.
    grid->addWidget(dailysummary::countTile(QString::number(_controller->summaryLate()), tr("متأخر"), AppColors::late(),
                        AppColors::lateBackground(), card),
        0, 1);
    grid->addWidget(dailysummary::countTile(QString::number(_controller->summaryAbsent()), labels.at(2),
                        AppColors::redDark(), AppColors::redTint(), card),
        1, 0);
    //: A text of the daily attendance summary page.
    grid->addWidget(dailysummary::countTile(QString::number(_controller->summaryOnLeave()), tr("مجاز"),
                        AppColors::skyDark(), AppColors::skyTint(), card),
        1, 1);
    // The suspended tile appears only when its count is above zero. It takes the third row and
    // spans both columns, so the two-by-two grid above keeps its shape.
    if (const int suspended = _controller->summarySuspended(); suspended > 0) {
        grid->addWidget(dailysummary::countTile(
                            //: A text of the daily attendance summary page.
                            QString::number(suspended), tr("معلق"), AppColors::error(), AppColors::redSoft(), card),
            2, 0, 1, 2);
    }
    static_cast<QVBoxLayout *>(card->layout())->addLayout(grid);
}

QWidget *DailyAttendanceSummaryPage::_listColumn()
{
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(10));
    //: A label of the daily attendance summary page.
    column->addWidget(text(tr("سجل اليوم"), 16, AppColors::titleText(), 800, box));
    column->addWidget(text(tr("حالة الوصول والانصراف لموظفي الفرع اليوم"), 13, AppColors::bodyText(), 500, box));

    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    // The loop index is the tab's value in the controller: 0 for arrivals and 1 for departures.
    // _syncSegments compares against the same index, so the order of creation matters.
    for (int i = 0; i < 2; ++i) {
        //: The tab of the day's attendance summary that shows the arrivals.
        const QString arrivals = tr("الوصول");
        //: The tab of the day's attendance summary that shows the departures.
        const QString departures = tr("الانصراف");
        auto *tab = new SummarySegment(i == 0 ? arrivals : departures, AppColors::bodyText(), box);
        tab->setObjectName(u"attendanceSideTab"_s);
        connect(tab, &SummarySegment::tapped, this, [this, i] {
            if (_controller)
                _controller->setArrivalTab(i);
        });
        _tabs.append(tab);
        tabs->addWidget(tab, 1);
    }
    column->addLayout(tabs);

    _search = new QLineEdit(box);
    _search->setObjectName(u"attendanceSummarySearch"_s);
    _search->setPlaceholderText(tr("بحث عن اسم موظف"));
    // In a right-to-left layout Qt mirrors AlignRight to the left. AlignAbsolute turns that off,
    // so the text stays at the physical right edge.
    _search->setAlignment(Qt::AlignAbsolute | Qt::AlignRight);
    _search->addAction(
        QIcon(assetIcon(u"search"_s, AppColors::mutedText(), px(18), devicePixelRatioF())), QLineEdit::LeadingPosition);
    QFont searchFont = _search->font();
    searchFont.setPixelSize(platform::pxFont(14));
    _search->setFont(searchFont);
    kit::makeField(
        _search, {kPageBackground, AppColors::cardBorder(), px(12), 1}, QMargins(px(8), px(8), px(8), px(8)));
    // The query comes back from the controller, so a rebuilt page keeps what was typed. Setting it
    // before the connection below means the restored text is not reported as new typing.
    if (_controller)
        _search->setText(_controller->searchQuery.peek());
    connect(_search, &QLineEdit::textChanged, this, [this](const QString &typed) {
        if (_controller)
            _controller->setSearchQuery(typed);
    });
    column->addWidget(_search);

    auto *chips = new QHBoxLayout;
    chips->setSpacing(px(6));
    // Chips start without a label, and _syncSegments gives them one. It reads chipLabels by chip
    // index, so raising kChipCount needs an equally long list there.
    for (int i = 0; i < DailyAttendanceSummaryController::kChipCount; ++i) {
        auto *chip = new SummarySegment(QString(), kChipUnselected, box);
        chip->setObjectName(u"attendanceStatusChip"_s);
        connect(chip, &SummarySegment::tapped, this, [this, i] {
            if (_controller)
                _controller->setChip(i);
        });
        _chips.append(chip);
        chips->addWidget(chip, 1);
    }
    column->addLayout(chips);
    // This must follow both loops, since it labels the chips and marks the current tab and chip.
    // The connections made in the constructor bring only later changes.
    _syncSegments();

    // The stretch of 1 given to the list below lets it take the spare height, while the heading,
    // tabs, search, chips and link keep their own.
    _list = dailysummary::scrollArea(box);
    _list->setObjectName(u"attendanceSummaryList"_s);
    column->addWidget(dailysummary::refreshingList(
                          _list, [this](QWidget *content) { _buildList(content); }, _refresh, _listPlace),
        1);

    auto *link = new QPushButton(tr("عرض سجلات الحضور الكاملة"), box);
    link->setObjectName(u"viewFullRecordsLink"_s);
    link->setCursor(Qt::PointingHandCursor);
    link->setIcon(QIcon(assetIcon(u"open_in_new"_s, AppColors::primary(), px(16), devicePixelRatioF())));
    QFont linkFont = link->font();
    linkFont.setBold(true);
    link->setFont(linkFont);
    kit::makeTextButton(link, AppColors::primary());
    connect(link, &QPushButton::clicked, this, [this] {
        if (_controller)
            _controller->onViewFullRecords();
    });
    column->addWidget(link, 0, Qt::AlignHCenter);
    return box;
}

void DailyAttendanceSummaryPage::_syncSegments()
{
    if (!_controller)
        return;
    // Tab 1 selects the departure wording. With tab 1 and chip 2 current, the second tab is marked
    // and the third chip is marked and reads as not departed.
    const int tab = _controller->arrivalTab.peek();
    for (int i = 0; i < _tabs.size(); ++i)
        _tabs.at(i)->setSelected(i == tab);
    const QStringList labels = chipLabels(tab == 1);
    for (int i = 0; i < _chips.size(); ++i) {
        _chips.at(i)->setLabel(labels.at(i));
        _chips.at(i)->setSelected(i == _controller->selectedChip.peek());
    }
}

void DailyAttendanceSummaryPage::_buildList(QWidget *content)
{
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, px(4), 0, px(4));
    column->setSpacing(px(12));
    if (!_controller)
        return;
    // Loading is tested first, so rows from an earlier load give way to six placeholders while a
    // new one runs.
    if (_controller->isLoading.get()) {
        for (int i = 0; i < 6; ++i)
            column->addWidget(_skeletonRow(content));
    } else if (const QList<AttendanceSummaryEmployee> rows = _controller->filteredEmployees(); rows.isEmpty()) {
        // After a failed load the summary card holds the failure view: no "none" text here.
        if (_controller->summaryLoad.get().isFailed()) {
            column->addStretch();
            return;
        }
        // This text serves both a day without employees and a search or chip that matches none of
        // them.
        QLabel *empty = text(tr("لا توجد نتائج"), 14, AppColors::bodyText(), 500, content);
        empty->setObjectName(u"attendanceSummaryEmpty"_s);
        empty->setAlignment(Qt::AlignCenter);
        column->addSpacing(px(40));
        column->addWidget(empty);
    } else {
        (void)_controller->workDate.get();
        (void)_controller->busyEmployeeId.get();
        // The two reads above drop their values. _menuButton looks at both with peek(), so get()
        // is used here to tie the list to a change of the day or of the busy employee.
        for (const AttendanceSummaryEmployee &row : rows)
            column->addWidget(_rowCard(row, content));
    }
    // The stretch at the end takes the spare height, so a few rows stay at the top instead of
    // spreading out.
    column->addStretch();
}

QWidget *DailyAttendanceSummaryPage::_rowCard(const AttendanceSummaryEmployee &row, QWidget *parent)
{
    QWidget *card = dailysummary::card(u"attendanceRowCard"_s, parent);
    card->setProperty("employeeId", row.employeeId);
    auto *line = new QHBoxLayout(card);
    line->setContentsMargins(px(12), px(10), px(12), px(10));
    line->setSpacing(px(12));
    auto *avatar = new TaskAssigneeAvatar(row.name, row.profileImageUrl, 22, card);
    auto *dot = new QWidget(avatar);
    const int dotSide = px(12);
    dot->setObjectName(u"statusDot"_s);
    dot->setFixedSize(dotSide, dotSide);
    // A radius of half the side makes the square a circle: a side of 12 gives 6. The border in the
    // surface colour sets the dot apart from the picture.
    kit::paintCard(dot, {statusColours(row.kind).dot, AppColors::surface(), dotSide / 2, 2});
    // The dot is placed by hand at the avatar's lower left: with a height of 44 and a dot of 12
    // its top is at 32. The coordinates are physical and are not mirrored by the right-to-left
    // layout. The 44 must follow if the avatar's size changes.
    dot->move(0, px(44) - dotSide);
    line->addWidget(avatar);
    auto *who = new QVBoxLayout;
    who->setSpacing(px(2));
    who->addWidget(text(row.name, 14, AppColors::titleText(), 700, card));
    who->addWidget(text(row.jobTitle, 12, AppColors::bodyText(), 500, card));
    line->addLayout(who, 1);
    auto *when = new QVBoxLayout;
    when->setSpacing(px(2));
    QLabel *time = text(row.timeLabel, 13, AppColors::secondaryText(), 700, card);
    time->setObjectName(u"attendanceRowTime"_s);
    // As with the search field, AlignAbsolute prevents mirroring, so time and status both line up
    // at the physical left.
    time->setAlignment(Qt::AlignAbsolute | Qt::AlignLeft);
    when->addWidget(time);
    QLabel *status = text(row.statusLabelAr(), 12, statusColours(row.kind).text, 700, card);
    status->setObjectName(u"attendanceRowStatus"_s);
    status->setAlignment(Qt::AlignAbsolute | Qt::AlignLeft);
    when->addWidget(status);
    line->addLayout(when);
    line->addWidget(_menuButton(row, card));
    return card;
}

QWidget *DailyAttendanceSummaryPage::_menuButton(const AttendanceSummaryEmployee &row, QWidget *parent)
{
    const QString day = _controller->workDate.peek().trimmed();
    // No menu is offered for leave or suspension, when the row allows neither adding nor
    // cancelling, or when the day is blank, since the menu's context needs a date. A fixed empty
    // square takes the button's place in the row.
    if (row.kind == Kind::onLeave || row.kind == Kind::suspended || (!row.canAddRecord() && !row.canCancelRecord())
        || day.isEmpty()) {
        auto *empty = new QWidget(parent);
        empty->setObjectName(u"managerMenuEmpty"_s);
        empty->setFixedSize(px(36), px(36));
        return empty;
    }
    const ManagerDayAttendanceContext context = dayContextForSummaryEmployee(row, _controller->isDepartureTab(), day);
    // The button is told which day is busy, and gets one only if this row's employee is the busy
    // one. If the busy id is 7, row 7 passes the day and the other rows pass nullopt.
    const std::optional<QString> busy
        = _controller->busyEmployeeId.peek() == row.employeeId ? std::optional<QString>(day) : std::nullopt;
    // The callbacks run long after this call, so they hold a weak controller pointer and a copy of
    // the row. A reference would dangle, because the rows live in a list local to _buildList.
    QPointer<DailyAttendanceSummaryController> controller = _controller;
    return managerAttendanceDayMenuButton(
        busy, context,
        [controller, row](const QString &, const QString &time) {
            if (controller)
                platform::detach(controller, controller->addManagerAttendance(row, time));
        },
        [controller, row](const QString &) {
            if (controller)
                platform::detach(controller, controller->cancelManagerAttendance(row));
        },
        parent);
}

QWidget *DailyAttendanceSummaryPage::_skeletonRow(QWidget *parent)
{
    QWidget *card = dailysummary::card(u"attendanceSkeletonRow"_s, parent);
    auto *line = new QHBoxLayout(card);
    // Margins and spacing repeat those of _rowCard, so content moves little when real rows replace
    // the placeholders. Change them in both places.
    line->setContentsMargins(px(12), px(10), px(12), px(10));
    line->setSpacing(px(12));
    auto *avatar = new platform::SkeletonBox(_shimmer, -1, card);
    avatar->setFixedSize(px(44), px(44));
    line->addWidget(avatar);
    auto *who = new QVBoxLayout;
    // Two bars stand for the name and the job title, and the single bar added after them stands
    // for the time and status column.
    for (const int width : {140, 100}) {
        auto *bar = new platform::SkeletonBox(_shimmer, px(6), card);
        bar->setFixedSize(px(width), px(12));
        who->addWidget(bar);
    }
    line->addLayout(who, 1);
    auto *status = new platform::SkeletonBox(_shimmer, px(6), card);
    status->setFixedSize(px(70), px(12));
    line->addWidget(status);
    return card;
}

} // namespace corvantile

#include "moc_daily_attendance_summary_page.cpp"
