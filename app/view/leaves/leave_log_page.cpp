#include "view/leaves/leave_log_page.h"

#include "controller/leaves/leave_log_controller.h"
#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/leaves/leave_detail_sheet.h"
#include "view/leaves/leave_log_entry_delegate.h"
#include "view/leaves/leave_log_model.h"
#include "view/leaves/leave_log_ui.h"
#include "view/leaves/leave_period_admin_sheet.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/refresh_runner.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

namespace {

const QColor kApproved(0x16, 0xA3, 0x4A);
const QColor kRejected(0xDC, 0x26, 0x26);
const QColor kCancelled(0x64, 0x74, 0x8B);

QLabel *text(const QString &value, int size, QFont::Weight weight, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(value, parent);
    label->setWordWrap(true);
    label->setFont(appFontFor(value, platform::pxFont(size), weight));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name(QColor::HexArgb)));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QString ymdSlashed(const QDate &day)
{
    return QStringLiteral("%1/%2/%3")
        .arg(day.year(), 4, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

QWidget *statPill(const QString &name, const QString &label, qsizetype count, const QColor &colour, QWidget *parent)
{
    auto *pill = new QWidget(parent);
    pill->setObjectName(name);
    pill->setAttribute(Qt::WA_StyledBackground);
    pill->setStyleSheet(
        QStringLiteral("#%1 { background: rgba(255,255,255,0.92); border-radius: %2px; }").arg(name).arg(px(12)));
    auto *column = new QVBoxLayout(pill);
    column->setContentsMargins(px(8), px(6), px(8), px(6));
    column->setSpacing(0);
    QLabel *number = text(QString::number(count), 20, QFont::Black, colour, pill);
    number->setObjectName(name + QStringLiteral("Count"));
    number->setAlignment(Qt::AlignCenter);
    column->addWidget(number);
    QColor faded = colour;
    faded.setAlphaF(0.85F);
    QLabel *caption = text(label, 12, QFont::DemiBold, faded, pill);
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(false);
    column->addWidget(caption);
    return pill;
}

} // namespace

LeaveLogPage::LeaveLogPage(std::optional<LeavePickedEmployee> employee, QWidget *parent)
    : platform::View(parent)
    , _controller(new LeaveLogController(std::move(employee), this))
    , _model(new LeaveLogModel(this))
{
    setObjectName(QStringLiteral("leaveLogPage"));
    setLayoutDirection(Qt::RightToLeft);
    _refresh = new platform::RefreshRunner(
        [controller = QPointer(_controller)]() -> QCoro::Task<> {
            if (controller)
                co_await controller->reload();
        },
        this);
    QTimer::singleShot(
        0, _controller, [controller = _controller] { platform::detach(controller, controller->reload()); });
}

LeaveLogPage::~LeaveLogPage() = default;

QCoro::Task<> LeaveLogPage::openEntry(LeaveLogEntry entry)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    const AppLocalizations &l10n = viewL10n();
    if (entry.isApproved() && LeaveLogController::canManageLeaves()) {
        QPointer<LeaveLogController> controller(_controller);
        std::function<QCoro::Task<>()> reload = [controller]() -> QCoro::Task<> {
            if (controller)
                co_await controller->reload();
        };
        EmployeeLeavePeriodRow row = entry.toLeavePeriodRow();
        co_await showLeavePeriodAdminSheet(*navigator, std::move(row), std::move(reload));
        co_return;
    }
    const bool reason = entry.isRejected() && !entry.rejectionReason.value_or(QString()).isEmpty();
    LeaveDetailViewData detail {entry.employeeName, entry.jobTitle, LeaveLogUi::kindLabel(l10n, entry.leaveKind),
        LeaveLogUi::dateLine(l10n, entry), reason ? entry.rejectionReason : entry.note, entry.attachmentUrl,
        entry.isPaid, LeaveLogUi::statusLabel(l10n, entry)};
    co_await showLeaveDetailSheet(*navigator, std::move(detail));
}

QWidget *LeaveLogPage::_heroHeader(QWidget *parent) const
{
    const AppLocalizations &l10n = viewL10n();
    const QList<LeaveLogEntry> all = _controller->entries.get();
    const auto count = [&all](bool (LeaveLogEntry::*test)() const) {
        return std::count_if(all.cbegin(), all.cend(), [test](const LeaveLogEntry &entry) { return (entry.*test)(); });
    };
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("leaveLogHero"));
    box->setAttribute(Qt::WA_StyledBackground);
    QColor faded = AppColors::primary();
    faded.setAlphaF(0.82F);
    box->setStyleSheet(
        QStringLiteral("#leaveLogHero { border-radius: %1px; background: qlineargradient(x1:0, y1:0, x2:1, "
                       "y2:1, stop:0 %2, stop:1 %3); }")
            .arg(px(18))
            .arg(AppColors::primary().name(), faded.name(QColor::HexArgb)));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(16), px(14), px(16), px(14));
    column->setSpacing(px(8));
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(px(10));
    auto *icon = new QLabel(box);
    icon->setFixedSize(px(40), px(40));
    icon->setAlignment(Qt::AlignCenter);
    icon->setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.18); border-radius: %1px;").arg(px(12)));
    icon->setPixmap(assetIcon(QStringLiteral("event_note"), Qt::white, px(22), devicePixelRatioF()));
    titleRow->addWidget(icon);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(px(2));
    titles->addWidget(text(l10n.pick(QStringLiteral("سجل الإجازات"), QStringLiteral("تۆماری مۆڵەتەکان")), 17,
        QFont::ExtraBold, Qt::white, box));
    titles->addWidget(text(l10n.pick(QStringLiteral("معتمدة ومرفوضة وملغاة — مع فلترة بالموظف والتاريخ والحالة"),
                               QStringLiteral("پەسەندکراو، ڕەتکراوە و هەڵوەشاو — فلتەر بە فەرمانبەر، بەروار و دۆخ")),
        12, QFont::Normal, QColor(255, 255, 255, 220), box));
    titleRow->addLayout(titles, 1);
    column->addLayout(titleRow);
    auto *pills = new QHBoxLayout;
    pills->setSpacing(px(8));
    pills->addWidget(
        statPill(QStringLiteral("leaveLogApproved"), l10n.pick(QStringLiteral("معتمدة"), QStringLiteral("پەسەندکراو")),
            count(&LeaveLogEntry::isApproved), QColor(0x16, 0x65, 0x34), box),
        1);
    pills->addWidget(
        statPill(QStringLiteral("leaveLogRejected"), l10n.pick(QStringLiteral("مرفوضة"), QStringLiteral("ڕەتکراوە")),
            count(&LeaveLogEntry::isRejected), QColor(0xB4, 0x23, 0x18), box),
        1);
    pills->addWidget(
        statPill(QStringLiteral("leaveLogCancelled"), l10n.pick(QStringLiteral("ملغاة"), QStringLiteral("هەڵوەشاو")),
            count(&LeaveLogEntry::isCancelled), QColor(0x47, 0x55, 0x69), box),
        1);
    column->addLayout(pills);
    return box;
}

QWidget *LeaveLogPage::_filterBar(QWidget *parent)
{
    const AppLocalizations &l10n = viewL10n();
    LeaveLogController &c = *_controller;
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("leaveLogFilters"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(
        QStringLiteral("#leaveLogFilters { background: white; border: 1px solid #EEF2F6; border-radius: %1px; }")
            .arg(px(16)));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(14), px(12), px(14), px(12));
    column->setSpacing(px(8));
    column->addWidget(text(l10n.pick(QStringLiteral("الفلاتر الحالية"), QStringLiteral("فلتەرە ئێستاییەکان")), 14,
        QFont::Bold, AppColors::appBarTitle(), box));
    auto *chips = new QHBoxLayout;
    chips->setSpacing(px(8));
    QPointer<LeaveLogController> controller(_controller);
    const auto chip = [&](const QString &name, const QString &icon, const QString &label, bool selected,
                          std::function<void()> tap, std::function<void()> clear) {
        auto *tile = new TapTile(box);
        tile->setObjectName(name);
        tile->setProperty("selected", selected);
        tile->setCursor(Qt::PointingHandCursor);
        tile->setAttribute(Qt::WA_StyledBackground);
        tile->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }")
                                .arg(name, selected ? AppColors::primary().name() : QStringLiteral("#F8FAFC"),
                                    selected ? AppColors::primary().name() : AppColors::border().name())
                                .arg(px(18)));
        auto *line = new QHBoxLayout(tile);
        line->setContentsMargins(px(10), px(6), px(10), px(6));
        line->setSpacing(px(6));
        auto *glyph = new QLabel(tile);
        glyph->setPixmap(
            assetIcon(icon, selected ? QColor(Qt::white) : AppColors::primary(), px(16), devicePixelRatioF()));
        glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(glyph);
        const QFont font = appFontFor(label, platform::pxFont(13), QFont::DemiBold);
        QLabel *caption = text(QFontMetrics(font).elidedText(label, Qt::ElideRight, px(140)), 13, QFont::DemiBold,
            selected ? QColor(Qt::white) : AppColors::titleText(), tile);
        caption->setObjectName(name + QStringLiteral("Label"));
        caption->setWordWrap(false);
        line->addWidget(caption);
        if (clear) {
            auto *cross = new TapTile(tile);
            cross->setObjectName(name + QStringLiteral("Clear"));
            cross->setCursor(Qt::PointingHandCursor);
            auto *crossLayout = new QHBoxLayout(cross);
            crossLayout->setContentsMargins(0, 0, 0, 0);
            auto *crossIcon = new QLabel(cross);
            crossIcon->setPixmap(assetIcon(QStringLiteral("close"),
                selected ? QColor(Qt::white) : AppColors::bodyText(), px(14), devicePixelRatioF()));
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
    const auto everybody = [controller] {
        if (controller)
            controller->showEverybody();
    };
    chip(QStringLiteral("leaveLogChipAll"), QStringLiteral("group"),
        l10n.pick(QStringLiteral("الكل"), QStringLiteral("هەموو")), !person, everybody, {});
    chip(
        QStringLiteral("leaveLogChipEmployee"), QStringLiteral("person"),
        person ? person->name : l10n.pick(QStringLiteral("حسب الموظف"), QStringLiteral("بە گوێرەی فەرمانبەر")),
        person.has_value(),
        [controller] {
            if (controller)
                platform::detach(controller, controller->pickEmployee());
        },
        person ? std::function<void()>(everybody) : std::function<void()>());
    chip(
        QStringLiteral("leaveLogChipDay"), QStringLiteral("calendar"),
        day ? ymdSlashed(*day)
            : l10n.pick(QStringLiteral("التاريخ: كل الأيام"), QStringLiteral("بەروار: هەموو ڕۆژەکان")),
        day.has_value(),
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

QWidget *LeaveLogPage::_statusRow(QWidget *parent)
{
    const AppLocalizations &l10n = viewL10n();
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
        tile->setAttribute(Qt::WA_StyledBackground);
        tile->setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }")
                                .arg(name, selected ? colour.name() : QStringLiteral("white"),
                                    selected ? colour.name() : AppColors::border().name())
                                .arg(px(16)));
        auto *inner = new QHBoxLayout(tile);
        inner->setContentsMargins(px(12), px(6), px(12), px(6));
        inner->setSpacing(px(4));
        if (selected) {
            auto *check = new QLabel(tile);
            check->setPixmap(assetIcon(QStringLiteral("task_alt"), Qt::white, px(14), devicePixelRatioF()));
            check->setAttribute(Qt::WA_TransparentForMouseEvents);
            inner->addWidget(check);
        }
        QLabel *caption = text(label, 13, selected ? QFont::Bold : QFont::Normal,
            selected ? QColor(Qt::white) : AppColors::titleText(), tile);
        caption->setWordWrap(false);
        inner->addWidget(caption);
        connect(tile, &TapTile::tapped, this, [controller, value] {
            if (controller)
                controller->statusFilter.set(value);
        });
        line->addWidget(tile);
    };
    chip(QStringLiteral("leaveLogStatusAll"), l10n.pick(QStringLiteral("كل الحالات"), QStringLiteral("هەموو دۆخەکان")),
        LeaveLogStatusFilter::all, AppColors::primary());
    chip(QStringLiteral("leaveLogStatusApproved"), l10n.pick(QStringLiteral("معتمدة"), QStringLiteral("پەسەندکراو")),
        LeaveLogStatusFilter::approved, kApproved);
    chip(QStringLiteral("leaveLogStatusRejected"), l10n.pick(QStringLiteral("مرفوضة"), QStringLiteral("ڕەتکراوە")),
        LeaveLogStatusFilter::rejected, kRejected);
    chip(QStringLiteral("leaveLogStatusCancelled"), l10n.pick(QStringLiteral("ملغاة"), QStringLiteral("هەڵوەشاو")),
        LeaveLogStatusFilter::cancelled, kCancelled);
    line->addStretch(1);
    return row;
}

QWidget *LeaveLogPage::_list(const QList<LeaveLogEntry> &shown, QWidget *parent)
{
    auto *list = new QListView(parent);
    list->setObjectName(QStringLiteral("leaveLogList"));
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setMouseTracking(true);
    list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    list->setItemDelegate(new LeaveLogEntryDelegate(list));
    _model->setEntries(shown);
    list->setModel(_model);
    connect(list, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid() && index.row() < _model->rowCount())
            platform::detach(this, openEntry(_model->entryAt(index.row())));
    });
    return list;
}

void LeaveLogPage::build(QWidget *content)
{
    const AppLocalizations &l10n = viewL10n();
    LeaveLogController &c = *_controller;
    content->setStyleSheet(QStringLiteral("#viewContent { background: %1; }").arg(AppColors::pageBackground().name()));
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    page->addWidget(new CorvantileAppBar(
        l10n.pick(QStringLiteral("سجل الإجازات"), QStringLiteral("تۆماری مۆڵەتەکان")), bar, content));

    auto *top = new QWidget(content);
    auto *column = new QVBoxLayout(top);
    column->setContentsMargins(px(16), px(12), px(16), px(6));
    column->setSpacing(px(10));
    column->addWidget(_heroHeader(top));
    column->addWidget(_filterBar(top));
    column->addWidget(_statusRow(top));
    const bool loading = c.loading.get();
    const std::optional<QString> error = c.error.get();
    const QList<LeaveLogEntry> shown = c.filteredEntries();
    if (loading) {
        auto *progress = new QProgressBar(top);
        progress->setObjectName(QStringLiteral("leaveLogProgress"));
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        progress->setFixedHeight(px(3));
        progress->setStyleSheet(
            QStringLiteral("QProgressBar { background: #E2E8F0; border: none; } QProgressBar::chunk { "
                           "background: %1; }")
                .arg(AppColors::primary().name()));
        column->addWidget(progress);
    }
    if (error) {
        QLabel *box = text(*error, 13, QFont::DemiBold, QColor(0xB4, 0x23, 0x18), top);
        box->setObjectName(QStringLiteral("leaveLogError"));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setStyleSheet(QStringLiteral("QLabel { color: #B42318; background: #FFF1F2; border: 1px solid #FFCCD3; "
                                          "border-radius: %1px; padding: %2px; }")
                               .arg(px(12))
                               .arg(px(10)));
        column->addWidget(box);
    }
    const bool dayPicked = c.selectedDay.get().has_value();
    if (!loading && !shown.isEmpty()) {
        QLabel *heading
            = text((dayPicked ? l10n.pick(QStringLiteral("مطابقة الفلتر (%1)"), QStringLiteral("هاوشێوەی فلتەر (%1)"))
                              : l10n.pick(QStringLiteral("السجل (%1)"), QStringLiteral("تۆمار (%1)")))
                       .arg(shown.size()),
                15, QFont::Bold, AppColors::appBarTitle(), top);
        heading->setObjectName(QStringLiteral("leaveLogHeading"));
        column->addWidget(heading);
    }
    page->addWidget(top);

    QAbstractScrollArea *scroller = nullptr;
    if (!loading && !shown.isEmpty()) {
        QWidget *list = _list(shown, content);
        scroller = qobject_cast<QAbstractScrollArea *>(list);
    } else {
        _model->setEntries({});
        auto *scroll = new QScrollArea(content);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        auto *body = new QWidget;
        body->setObjectName(QStringLiteral("leaveLogEmptyBody"));
        body->setStyleSheet(
            QStringLiteral("#leaveLogEmptyBody { background: %1; }").arg(AppColors::pageBackground().name()));
        auto *inner = new QVBoxLayout(body);
        inner->setContentsMargins(px(16), px(24), px(16), px(24));
        inner->setSpacing(px(10));
        if (loading) {
            auto *ring = new platform::ProgressRing(body);
            ring->setObjectName(QStringLiteral("leaveLogSpinner"));
            ring->setColor(AppColors::primary());
            ring->setFixedSize(px(32), px(32));
            inner->addWidget(ring, 0, Qt::AlignHCenter);
        } else if (!error) {
            auto *icon = new QLabel(body);
            icon->setPixmap(assetIcon(QStringLiteral("inbox"), QColor(0xCB, 0xD5, 0xE1), px(56), devicePixelRatioF()));
            icon->setAlignment(Qt::AlignCenter);
            inner->addWidget(icon);
            const QString message = dayPicked
                ? l10n.pick(QStringLiteral("لا توجد إجازات في التاريخ المحدّد ضمن العرض الحالي."),
                    QStringLiteral("هیچ مۆڵەتێک نییە لەو بەروارە لە ئەم پیشاندانیەدا"))
                : !c.selectedEmployee.get()
                ? l10n.pick(QStringLiteral("لا توجد إجازات مسجّلة في النطاق المعروض لهذا الفرع."),
                    QStringLiteral("هیچ مۆڵەتێک نییە بۆ ئەم لقە لە ماوەی پیشاندراو"))
                : l10n.pick(QStringLiteral("لا توجد إجازات مسجّلة لهذا الموظف في النطاق المعروض."),
                    QStringLiteral("هیچ مۆڵەتێک نییە بۆ ئەم فەرمانبەرە لەو ماوەیە"));
            QLabel *shownMessage = text(message, 14, QFont::DemiBold, QColor(0x94, 0xA3, 0xB8), body);
            shownMessage->setObjectName(QStringLiteral("leaveLogEmpty"));
            shownMessage->setAlignment(Qt::AlignCenter);
            inner->addWidget(shownMessage);
        }
        inner->addStretch(1);
        scroll->setWidget(body);
        scroller = scroll;
    }
    auto *pull = new platform::PullToRefresh(scroller, _refresh, content);
    pull->setObjectName(QStringLiteral("leaveLogPull"));
    pull->setColor(AppColors::primary());
    auto *listHolder = new QWidget(content);
    auto *listLayout = new QHBoxLayout(listHolder);
    listLayout->setContentsMargins(px(16), 0, px(16), 0);
    listLayout->addWidget(pull);
    page->addWidget(listHolder, 1);
}

} // namespace corvantile
