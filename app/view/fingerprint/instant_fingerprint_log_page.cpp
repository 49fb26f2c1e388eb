/*
 * Shows one day of instant fingerprint requests and redraws that view from the controller's
 * observables. The constructor creates the controller and queues the first load; build() sets up
 * the frame once and hands the body to a LiveSection, which runs _buildLog(). That method reads
 * the load state and picks between skeletons, a failure view, an empty notice and the request
 * tiles. User actions go the other way: the calendar, the retry buttons and the filter segments
 * call the controller, and its observables bring the change back to the screen. The widgets made
 * in _buildLog() hold no state of their own, so they can be replaced at each rebuild.
 */
#include "view/fingerprint/instant_fingerprint_log_page.h"

#include "controller/fingerprint/instant_fingerprint_log_controller.h"
#include "core/organization_timezone.h"
#include "core/resolved_upload_url.h"
#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/cached_net_image.h"
#include "widget/icon_label.h"
#include "widget/live_section.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/scroll_place.h"

#include "platform/completion_ring.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/refresh_runner.h"
#include "platform/shimmer_effect.h"
#include "platform/skeleton_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantile {

using namespace Qt::StringLiterals;
using platform::px;

namespace {

// The default of 0 for maxLines sets no ellipsis, so the text may wrap; with 1, as for names in a
// tile, a longer text is cut with an ellipsis.
MyText *label(
    const QString &text, double size, const QColor &colour, QFont::Weight weight, QWidget *parent, int maxLines = 0)
{
    MyText::Style style;
    style.color = colour;
    style.fontWeight = weight;
    style.maxLines = maxLines;
    if (maxLines > 0)
        style.overflow = MyText::Overflow::Ellipsis;
    return new MyText(text, size, style, parent);
}

// The name becomes the object name, by which the widget can be found. The border width is not
// passed, so paintCard's own default applies.
QWidget *card(const QString &name, QWidget *parent, const QColor &background = Qt::white)
{
    auto *box = new QWidget(parent);
    box->setObjectName(name);
    kit::paintCard(box, {background, AppColors::cardBorder(), px(16)});
    return box;
}

// Builds one of the three count tiles of the summary. A single tint gives both colours: a
// translucent form for the background and a darkened one for the icon, so a caller picks one
// colour per status.
QWidget *miniStat(
    const QString &name, const QString &icon, const QColor &tint, int count, const QString &caption, QWidget *parent)
{
    // A copy is made because the icon below still needs the opaque tint.
    QColor pale = tint;
    pale.setAlphaF(0.22F);
    QWidget *tile = card(name, parent, pale);
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(px(10), px(10), px(10), px(10));
    column->setSpacing(px(4));
    // The third argument of mix is the share of the second colour, so the icon is the tint moved
    // 35 % towards black and stands out on its pale tile.
    column->addWidget(iconLabel(icon, AppColors::mix(tint, Qt::black, 0.35), px(20), tile), 0, Qt::AlignHCenter);
    auto *number = label(QString::number(count), 18, AppColors::titleText(), QFont::Bold, tile);
    // The number's object name derives from the tile's: statMissed gives statMissedCount.
    number->setObjectName(name + u"Count"_s);
    column->addWidget(number, 0, Qt::AlignHCenter);
    column->addWidget(label(caption, 12, AppColors::secondaryText(), QFont::Medium, tile, 1), 0, Qt::AlignHCenter);
    return tile;
}

} // namespace

// The controller, the shimmer effect and the scroll place are children of the page and are
// destroyed with it. The first load is queued rather than called, so the constructor returns
// before any loading starts; the queued call has the page as its context and is dropped if the
// page is gone by then.
InstantFingerprintLogPage::InstantFingerprintLogPage(const QVariant &argument, QWidget *parent)
    : platform::View(parent)
    , _controller(new InstantFingerprintLogController(argument, this))
    , _shimmer(new platform::ShimmerEffect(this))
    , _place(new ScrollPlace(this))
{
    setObjectName(u"instantFingerprintLogPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    // A guarded pointer, because the runner may call back when the controller no longer exists;
    // the check in the lambda then makes the refresh end at once.
    QPointer controller(_controller);
    _refresh = new platform::RefreshRunner(
        [controller]() -> QCoro::Task<> {
            if (controller)
                co_await controller->pullToRefresh();
        },
        this);
    // After the first frame.
    QMetaObject::invokeMethod(
        this, [this] { platform::detach(_controller, _controller->load()); }, Qt::QueuedConnection);
}

InstantFingerprintLogPage::~InstantFingerprintLogPage() = default;

// Sets up what stays for the life of the content: the title, the calendar action, the refresh
// runner and the scroll place. What depends on loaded data sits in the LiveSection, so new data
// replaces the log and leaves the frame and the calendar button alone.
void InstantFingerprintLogPage::build(QWidget *content)
{
    PageFrame::Options options;
    //: Stays Arabic in the Kurdish interface too.
    options.title = tr("سجل البصمة الفورية");
    options.actions = {_calendarButton(content)};
    options.refreshRunner = _refresh;
    options.place = _place;
    const PageFrame frame(content, options);
    frame.scroll()->setObjectName(u"logScroll"_s);
    auto *section = new LiveSection([this](QWidget *log) { _buildLog(log); }, frame.body());
    section->setObjectName(u"logBody"_s);
    frame.column()->addWidget(section);
}

// Lives outside the LiveSection, so it follows the controller through explicit connections instead
// of being rebuilt.
QWidget *InstantFingerprintLogPage::_calendarButton(QWidget *parent)
{
    auto *calendar = new QToolButton(parent);
    calendar->setObjectName(u"calendarButton"_s);
    //: A tooltip of the instant fingerprint log page.
    calendar->setToolTip(tr("اختيار التاريخ"));
    calendar->setAccessibleName(calendar->toolTip());
    calendar->setAutoRaise(true);
    calendar->setIcon(QIcon(assetIcon(u"calendar"_s, AppColors::primary(), px(22), devicePixelRatioF())));
    calendar->setIconSize(QSize(px(22), px(22)));
    // The button is enabled when neither a load nor a refresh is running, so a new day cannot be
    // picked from here while the previous request is still under way. The values are read with
    // peek() since the connections below do the listening.
    const auto enableCalendar
        = [this, calendar] { calendar->setEnabled(!_controller->loading.peek() && !_controller->refreshing.peek()); };
    // The signals report later changes, so the starting state has to be applied by hand.
    enableCalendar();
    // The button is the context object: the connection ends with it, and the lambda's pointer to
    // it is not used afterwards.
    connect(&_controller->loading, &platform::ObservableBase::changed, calendar, enableCalendar);
    connect(&_controller->refreshing, &platform::ObservableBase::changed, calendar, enableCalendar);
    connect(calendar, &QToolButton::clicked, this, [this] { platform::detach(_controller, _controller->pickDate()); });
    return calendar;
}

// Chooses what the page shows. While loading, the summary and the tiles are both skeletons; while
// refreshing, the summary card keeps its figures and just the tiles shimmer. After a failure the
// summary is left out and the failure view takes the list's place. The filter bar is added in all
// these cases.
void InstantFingerprintLogPage::_buildLog(QWidget *content)
{
    const InstantFingerprintLogController &c = *_controller;
    const bool loading = c.loading.get();
    const bool refreshing = c.refreshing.get();
    const LoadState &state = c.logLoad.get();
    const QList<InstantFingerprintLogItem> visible = c.visibleItems();
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(px(16), px(16), px(16), px(24));
    column->setSpacing(px(14));
    // Shared by the stale bar and the failure view, so both buttons take the same path as the pull
    // gesture. The guarded pointer covers a press that arrives after the controller is gone.
    const auto retry = [controller = QPointer(_controller)] {
        if (controller)
            platform::detach(controller, controller->pullToRefresh());
    };
    // A running load or refresh overrides an earlier failure, so pressing retry replaces the
    // failure view with skeletons while the new attempt runs.
    const bool failed = state.isFailed() && !loading && !refreshing;
    // A stale state is not a failure here: the bar with the reason and a retry goes above the
    // content, which stays visible.
    if (state.isStale())
        column->addWidget(notCurrentBar(state.failure, retry, content));
    // No summary stands for a day that failed to load: its ring would read 0 %.
    if (!failed)
        column->addWidget(loading ? _summarySkeleton(content) : _summaryCard(content));
    column->addWidget(_filterBar(content));
    if (failed) {
        QWidget *failure = loadFailure(state.failure, retry, content);
        failure->setObjectName(u"instantLogLoadFailure"_s);
        column->addWidget(failure);
    } else if (!loading && !refreshing && c.items.get().isEmpty()) {
        // This branch tests the day's unfiltered items, because the text speaks of the whole day.
        // A filter that matches none of them leads to the list branch instead.
        auto *empty = new QWidget(content);
        empty->setObjectName(u"logEmpty"_s);
        auto *stack = new QVBoxLayout(empty);
        stack->setSpacing(px(10));
        stack->addWidget(iconLabel(u"inbox"_s, AppColors::mutedText(), px(48), empty), 0, Qt::AlignHCenter);
        stack->addWidget(
            label(
                //: Stays Arabic in the Kurdish interface too.
                tr("لا توجد طلبات بصمة فورية في هذا اليوم"), 14, AppColors::bodyText(), QFont::Medium, empty),
            0, Qt::AlignHCenter);
        column->addSpacing(px(24));
        column->addWidget(empty);
    } else {
        auto *list = new QVBoxLayout;
        list->setSpacing(px(10));
        const bool shimmering = loading || refreshing;
        // One widget per visible item in either case, so eight visible items give eight skeletons
        // and then, if the answer has as many, eight tiles at the same places.
        for (const InstantFingerprintLogItem &item : visible)
            list->addWidget(shimmering ? _skeletonTile(content) : _tile(item, content));
        column->addLayout(list);
    }
    // Takes up the spare height, so a short list stays at the top instead of being spread over the
    // page.
    column->addStretch(1);
}

// Builds the card from one copy of the summary. ringLook() turns it into the colour, the fraction
// and the percentage together, so the arc and the number inside it come from the same counts.
QWidget *InstantFingerprintLogPage::_summaryCard(QWidget *parent) const
{
    const InstantFingerprintLogSummary summary = _controller->summary.get();
    const InstantFingerprintLogController::RingLook ring = InstantFingerprintLogController::ringLook(summary);
    QWidget *box = card(u"summaryCard"_s, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(16), px(16), px(16), px(16));
    column->setSpacing(px(14));
    auto *top = new QHBoxLayout;
    top->setSpacing(px(12));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(6));
    texts->addWidget(label(
        //: A label of the instant fingerprint log page.
        //: Stays Arabic in the Kurdish interface too.
        tr("نسبة المسجّلين"), 17, AppColors::titleText(), QFont::Black, box));
    texts->addWidget(label(
        //: Stays Arabic in the Kurdish interface too.
        tr("من إجمالي طلبات هذا اليوم"), 12.5, AppColors::bodyText(), QFont::Normal, box));
    auto *pill = new QWidget(box);
    pill->setObjectName(u"datePill"_s);
    kit::paintCard(pill, {AppColors::selectedBackground(), QColor(), px(12), 0});
    auto *pillRow = new QHBoxLayout(pill);
    pillRow->setContentsMargins(px(10), px(4), px(10), px(4));
    pillRow->setSpacing(px(6));
    pillRow->addWidget(iconLabel(u"calendar_today"_s, AppColors::primary(), px(16), pill));
    // The day shown and today's date are both passed in, and today comes from
    // OrganizationTimezone, so the label is not tied to the device's own time zone.
    auto *date = label(InstantFingerprintLogController::dateLabel(
                           _controller->workDay.get(), OrganizationTimezone::orgTodayDateOnly()),
        12.5, AppColors::primary(), QFont::Bold, pill);
    date->setObjectName(u"dateLabel"_s);
    pillRow->addWidget(date);
    // Without Qt::AlignAbsolute, Qt mirrors this alignment: in the page's right-to-left direction
    // AlignLeft places the pill at the right, under the start of the texts.
    texts->addWidget(pill, 0, Qt::AlignLeft);
    top->addLayout(texts, 1);

    auto *ringWidget = new platform::CompletionRing(box);
    ringWidget->setObjectName(u"summaryRing"_s);
    ringWidget->setDiameter(px(kRingDiameter));
    ringWidget->setStrokeWidth(px(9));
    ringWidget->setColours(ring.colour, AppColors::subtleBorder());
    ringWidget->setFraction(ring.fraction);
    // The ring widget doubles as the parent of its own texts. The stretches above and below them
    // are equal, which centres the percentage and its caption vertically within the circle.
    auto *inside = new QVBoxLayout(ringWidget);
    inside->setSpacing(0);
    inside->addStretch(1);
    // Left to right, so that the sign stays after the number.
    auto *percent = label(
        QChar(0x200E) + QString::number(ring.percent) + u'%', 18, AppColors::titleText(), QFont::Black, ringWidget);
    percent->setObjectName(u"ringPercent"_s);
    inside->addWidget(percent, 0, Qt::AlignHCenter);
    inside->addWidget(label(
                          //: A label of the instant fingerprint log page.
                          //: Stays Arabic in the Kurdish interface too.
                          tr("مسجّل"), 11, AppColors::bodyText(), QFont::Medium, ringWidget),
        0, Qt::AlignHCenter);
    inside->addStretch(1);
    top->addWidget(ringWidget, 0, Qt::AlignVCenter);
    column->addLayout(top);

    auto *stats = new QHBoxLayout;
    stats->setSpacing(px(10));
    // The three tiles are added with a stretch of 1, so they share the width however long their
    // captions are.
    stats->addWidget(miniStat(u"statCompleted"_s, u"check_circle"_s, AppColors::emeraldBorder(), summary.completed,

                         //: A text of the instant fingerprint log page.
                         //: Stays Arabic in the Kurdish interface too.
                         tr("مسجّل"), box),
        1);
    stats->addWidget(miniStat(u"statMissed"_s, u"cancel"_s, AppColors::redLight(), summary.missed,
                         //: A text of the instant fingerprint log page.
                         //: Stays Arabic in the Kurdish interface too.
                         tr("لم يسجّل"), box),
        1);
    stats->addWidget(miniStat(u"statPending"_s, u"hourglass"_s, AppColors::amberBorder(), summary.pending,

                         //: A text of the instant fingerprint log page.
                         //: Stays Arabic in the Kurdish interface too.
                         tr("قيد الانتظار"), box),
        1);
    column->addLayout(stats);
    return box;
}

// Stands in for _summaryCard() during a load. It repeats that card's margins, spacing and ring
// diameter, so the content below moves little when the real card arrives. The skeletons all use
// the page's one shimmer effect rather than one each.
QWidget *InstantFingerprintLogPage::_summarySkeleton(QWidget *parent) const
{
    QWidget *box = card(u"summarySkeleton"_s, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(16), px(16), px(16), px(16));
    column->setSpacing(px(14));
    auto *top = new QHBoxLayout;
    auto *lines = new QVBoxLayout;
    lines->setSpacing(px(8));
    // The three bars stand for the title, the line under it and the date pill, with the last one
    // the shortest.
    for (const int width : {150, 190, 70}) {
        auto *line = new platform::SkeletonBox(_shimmer, px(6), box);
        line->setFixedSize(px(width), px(14));
        lines->addWidget(line, 0, Qt::AlignLeft);
    }
    top->addLayout(lines, 1);
    auto *ring = new platform::SkeletonBox(_shimmer, -1, box);
    ring->setFixedSize(px(kRingDiameter), px(kRingDiameter));
    top->addWidget(ring);
    column->addLayout(top);
    auto *stats = new QHBoxLayout;
    stats->setSpacing(px(10));
    // One block for each of the completed, missed and pending tiles.
    for (int i = 0; i < 3; ++i) {
        auto *stat = new platform::SkeletonBox(_shimmer, px(14), box);
        stat->setFixedHeight(px(84));
        stats->addWidget(stat, 1);
    }
    column->addLayout(stats);
    return box;
}

// The position of a caption is also the filter's value: 0 shows all, 1 the registered and 2 the
// not registered. Reordering the captions would therefore change what a press selects. Pending
// requests are counted in the summary but have no segment here.
QWidget *InstantFingerprintLogPage::_filterBar(QWidget *parent) const
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(u"filterBar"_s);
    kit::paintCard(bar, {AppColors::surface(), AppColors::cardBorder(), px(14), 1});
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(px(4), px(4), px(4), px(4));
    row->setSpacing(px(4));
    const QStringList captions = {//: Stays Arabic in the Kurdish interface too.
        //: A text of the instant fingerprint log page.
        tr("الكل"),
        //: A text of the instant fingerprint log page.
        //: Stays Arabic in the Kurdish interface too.
        tr("مسجّل"),
        //: A text of the instant fingerprint log page.
        //: Stays Arabic in the Kurdish interface too.
        tr("لم يسجّل")};
    // Reading the filter during the build ties the highlight to the controller: a press calls
    // selectFilter(), and the rebuilt bar then paints the new segment.
    const int chosen = _controller->statusFilter.get();
    for (int i = 0; i < captions.size(); ++i) {
        auto *segment = new QPushButton(captions.at(i), bar);
        segment->setObjectName(u"filterSegment%1"_s.arg(i));
        segment->setCursor(Qt::PointingHandCursor);
        segment->setFixedHeight(px(38));
        const bool on = i == chosen;
        if (on)
            kit::paintCard(segment, {AppColors::primary(), QColor(), px(10), 0});
        kit::makeTextButton(segment, on ? AppColors::surface() : AppColors::bodyText());
        kit::setTextFont(segment, platform::pxFont(14), QFont::Bold);
        QPointer controller(_controller);
        // The handler holds the index and a guarded controller pointer but nothing of the button,
        // since a press can lead to the bar being replaced.
        connect(segment, &QPushButton::clicked, _controller, [controller, i] {
            if (controller)
                controller->selectFilter(i);
        });
        row->addWidget(segment, 1);
    }
    return bar;
}

// Builds a request's row: stripe, avatar, texts and status pill. statusStyle() supplies the label
// and the colours once, so the stripe, the avatar's frame and the pill agree on the status.
QWidget *InstantFingerprintLogPage::_tile(const InstantFingerprintLogItem &item, QWidget *parent) const
{
    const auto style = InstantFingerprintLogController::statusStyle(item.status);
    QWidget *tile = card(u"logTile"_s, parent);
    // The request's id travels with the widget, so a tile can be matched to its request although
    // the tiles share one object name.
    tile->setProperty("requestId", item.id);
    auto *outer = new QHBoxLayout(tile);
    outer->setContentsMargins(0, 0, px(12), 0);
    outer->setSpacing(px(12));
    auto *stripe = new QWidget(tile);
    stripe->setFixedWidth(px(4));
    kit::paintCard(stripe, {style.accent, QColor(), px(2), 0});
    // The stripe runs along the start edge: on the right in a right-to-left layout.
    outer->addWidget(stripe);

    const int side = px(50);
    auto *avatar = new QWidget(tile);
    avatar->setObjectName(u"logAvatar"_s);
    avatar->setFixedSize(side, side);
    QColor frame = style.accent;
    frame.setAlphaF(0.25F);
    kit::paintCard(avatar, {AppColors::selectedBackground(), frame, px(12), 2});
    auto *avatarLayout = new QVBoxLayout(avatar);
    avatarLayout->setContentsMargins(px(2), px(2), px(2), px(2));
    // An address that cannot be resolved gives no value, and the person icon is shown instead.
    if (const std::optional<QString> url = resolvedUploadUrl(item.profileImageUrl)) {
        CachedNetImage::Options options;
        // The picture sits two units inside the frame on each side: 50 - 4 = 46 for its size, and
        // 12 - 2 = 10 for its corners, so its curve runs parallel to the frame's.
        options.cornerRadius = px(10);
        avatarLayout->addWidget(new CachedNetImage(*url, QSize(side - px(4), side - px(4)), options, avatar));
    } else {
        avatarLayout->addWidget(iconLabel(u"person"_s, AppColors::primary(), px(26), avatar), 0, Qt::AlignCenter);
    }
    outer->addWidget(avatar, 0, Qt::AlignVCenter);

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, px(12), 0, px(12));
    texts->setSpacing(px(4));
    auto *name = label(item.employeeName, 15, AppColors::titleText(), QFont::Bold, tile, 1);
    name->setObjectName(u"logName"_s);
    texts->addWidget(name);
    // A missing title and one made of spaces both end up empty here, and the line is then left out
    // rather than kept as a gap.
    const QString job = item.jobTitle.value_or(QString()).trimmed();
    if (!job.isEmpty()) {
        auto *jobLine = label(job, 12.5, AppColors::bodyText(), QFont::Normal, tile, 1);
        jobLine->setObjectName(u"logJobTitle"_s);
        texts->addWidget(jobLine);
    }
    auto *meta = new QHBoxLayout;
    meta->setSpacing(px(4));
    meta->addWidget(iconLabel(u"timer"_s, AppColors::bodyText(), px(14), tile));
    meta->addWidget(label(
        //: Stays Arabic in the Kurdish interface too.
        tr("المدة: %1 د").arg(QString::number(item.durationMinutes)), 12, AppColors::bodyText(), QFont::Normal, tile));
    meta->addSpacing(px(10));
    meta->addWidget(iconLabel(u"clock"_s, AppColors::bodyText(), px(14), tile));
    auto *time = label(
        InstantFingerprintLogController::timeHm(item.createdAt), 12, AppColors::bodyText(), QFont::Normal, tile);
    time->setObjectName(u"logTime"_s);
    meta->addWidget(time);
    meta->addStretch(1);
    texts->addLayout(meta);
    // The texts take the spare width and the pill keeps its own, so a long name is shortened
    // before it can push the status out.
    outer->addLayout(texts, 1);

    auto *pill = new QWidget(tile);
    pill->setObjectName(u"logStatusPill"_s);
    kit::paintCard(pill, {style.background, QColor(), px(12), 0});
    auto *pillRow = new QHBoxLayout(pill);
    pillRow->setContentsMargins(px(10), px(4), px(10), px(4));
    auto *status = label(style.label, 12, style.text, QFont::Bold, pill);
    status->setObjectName(u"logStatus"_s);
    pillRow->addWidget(status);
    outer->addWidget(pill, 0, Qt::AlignVCenter);
    return tile;
}

// Follows the layout of _tile(): a square of 50 for the avatar, three bars for the name, job title
// and time line, and a block for the status pill. It takes no item, because nothing of the request
// is shown while the list shimmers.
QWidget *InstantFingerprintLogPage::_skeletonTile(QWidget *parent) const
{
    QWidget *tile = card(u"logSkeletonTile"_s, parent);
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(px(12), px(12), px(12), px(12));
    row->setSpacing(px(12));
    auto *avatar = new platform::SkeletonBox(_shimmer, px(12), tile);
    avatar->setFixedSize(px(50), px(50));
    row->addWidget(avatar);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(px(8));
    for (const int width : {140, 90, 170}) {
        auto *line = new platform::SkeletonBox(_shimmer, px(6), tile);
        line->setFixedSize(px(width), px(12));
        lines->addWidget(line, 0, Qt::AlignLeft);
    }
    row->addLayout(lines, 1);
    auto *pill = new platform::SkeletonBox(_shimmer, -1, tile);
    pill->setFixedSize(px(64), px(24));
    row->addWidget(pill);
    return tile;
}

} // namespace corvantile

#include "moc_instant_fingerprint_log_page.cpp"
