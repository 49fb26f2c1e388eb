#include "view/leaves/leave_requests_inbox_page.h"

#include "controller/branch/branch_home_controller.h"
#include "controller/leaves/leave_requests_inbox_controller.h"
#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "rules/leave_request_decision.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/tap_tile.h"
#include "widget/task_assignee_avatar.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/refresh_runner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

namespace {

QLabel *text(const QString &value, int size, QFont::Weight weight, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(value, parent);
    label->setWordWrap(true);
    label->setFont(appFontFor(value, platform::pxFont(size), weight));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QLabel *icon(const QString &name, const QColor &color, int side, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(assetIcon(name, color, px(side), parent->devicePixelRatioF()));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(QStringLiteral("background: transparent;"));
    return label;
}

QLabel *chip(const QString &value, const QColor &colour, const QColor &fill, QWidget *parent)
{
    auto *label = new QLabel(value, parent);
    label->setObjectName(QStringLiteral("leaveRequestChip"));
    label->setFont(appFontFor(value, platform::pxFont(11), QFont::Bold));
    label->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: %3px; padding: %4px %5px;")
                             .arg(colour.name(), fill.name())
                             .arg(px(9))
                             .arg(px(2))
                             .arg(px(8)));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QString buttonStyle(const QString &background, const QString &colour, const QString &border)
{
    return QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: %4px; } "
                          "QPushButton:disabled { background: %5; color: %6; border-color: %7; }")
        .arg(background, colour, border)
        .arg(px(10))
        .arg(AppColors::subtleBorder().name(), AppColors::mutedText().name(), AppColors::border().name());
}

} // namespace

LeaveRequestsInboxPage::LeaveRequestsInboxPage(QWidget *parent)
    : platform::View(parent)
    , _controller(new LeaveRequestsInboxController(this))
{
    setObjectName(QStringLiteral("leaveRequestsInboxPage"));
    setLayoutDirection(Qt::RightToLeft);
    _refresh = new platform::RefreshRunner(
        [controller = QPointer(_controller)]() -> QCoro::Task<> {
            if (controller)
                co_await controller->load();
        },
        this);
    platform::detach(_controller, _controller->load());
}

LeaveRequestsInboxPage::~LeaveRequestsInboxPage()
{
    // Closing the inbox brings the workspace's pending marker up to date.
    auto &registry = platform::ControllerRegistry::instance();
    if (registry.isRegistered<BranchHomeController>()) {
        BranchHomeController *home = registry.find<BranchHomeController>();
        platform::detach(home, home->refreshPendingLeaveRequestsBadge());
    }
}

QWidget *LeaveRequestsInboxPage::_header(QWidget *parent) const
{
    const AppLocalizations &l10n = viewL10n();
    const LeaveRequestsInboxController &c = *_controller;
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("inboxHeader"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#inboxHeader { background: white; border: 1px solid %1; border-radius: %2px; }")
                           .arg(AppColors::cardBorder().name())
                           .arg(px(16)));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(px(14), px(12), px(14), px(12));
    row->setSpacing(px(12));
    auto *tile = new QWidget(box);
    tile->setObjectName(QStringLiteral("inboxHeaderTile"));
    tile->setFixedSize(px(46), px(46));
    tile->setAttribute(Qt::WA_StyledBackground);
    tile->setStyleSheet(QStringLiteral("#inboxHeaderTile { background: #E0F2FE; border-radius: %1px; }").arg(px(12)));
    auto *tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(icon(QStringLiteral("pending_actions"), AppColors::primary(), 24, tile), 0, Qt::AlignCenter);
    row->addWidget(tile, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(4));
    texts->addWidget(text(l10n.pick(QStringLiteral("طلبات الموظفين — موافقة أو رفض"),
                              QStringLiteral("داواکاریی کارمەندان — پەسەند یان ڕەتکردنەوە")),
        16, QFont::ExtraBold, AppColors::appBarTitle(), box));
    const qsizetype count = c.requests.get().size();
    if (!c.loading.get() && !c.error.get() && count > 0) {
        QLabel *line = text(QString::number(count)
                + l10n.pick(
                    QStringLiteral(" طلب بانتظار المراجعة"), QStringLiteral(" داواکاری لە چاوەڕوانی پێداچوونەوە")),
            13, QFont::Bold, AppColors::primary(), box);
        line->setObjectName(QStringLiteral("inboxCount"));
        texts->addWidget(line);
    }
    texts->addWidget(text(
        l10n.pick(QStringLiteral("اسحب للأسفل لتحديث القائمة"), QStringLiteral("بکێشە خوارەوە بۆ نوێکردنەوەی لیست")),
        12, QFont::Normal, AppColors::bodyText(), box));
    row->addLayout(texts, 1);
    return box;
}

QWidget *LeaveRequestsInboxPage::_errorBox(const QString &message, QWidget *parent)
{
    const AppLocalizations &l10n = viewL10n();
    auto *holder = new QWidget(parent);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(10));
    auto *box = new QWidget(holder);
    box->setObjectName(QStringLiteral("inboxError"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(
        QStringLiteral("#inboxError { background: #FFF1F2; border: 1px solid #FFCCD3; border-radius: %1px; }")
            .arg(px(12)));
    auto *inner = new QVBoxLayout(box);
    inner->setContentsMargins(px(14), px(12), px(14), px(12));
    QLabel *label = text(message, 14, QFont::DemiBold, QColor(0xB4, 0x23, 0x18), box);
    label->setObjectName(QStringLiteral("inboxErrorText"));
    inner->addWidget(label);
    column->addWidget(box);
    const QString retryText = l10n.pick(QStringLiteral("إعادة المحاولة"), QStringLiteral("دووبارە هەوڵبدەرەوە"));
    auto *retry = new QPushButton(retryText, holder);
    retry->setObjectName(QStringLiteral("inboxRetry"));
    retry->setCursor(Qt::PointingHandCursor);
    retry->setMinimumHeight(px(42));
    retry->setFont(appFontFor(retryText, platform::pxFont(14), QFont::Bold));
    retry->setStyleSheet(
        buttonStyle(AppColors::primary().name(), QStringLiteral("white"), AppColors::primary().name()));
    connect(retry, &QPushButton::clicked, _controller,
        [controller = _controller] { platform::detach(controller, controller->load()); });
    column->addWidget(retry);
    return holder;
}

QWidget *LeaveRequestsInboxPage::_emptyState(QWidget *parent) const
{
    const AppLocalizations &l10n = viewL10n();
    auto *box = new QWidget(parent);
    box->setObjectName(QStringLiteral("inboxEmpty"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, px(40), 0, px(40));
    column->setSpacing(px(10));
    column->addWidget(icon(QStringLiteral("inbox"), AppColors::mutedText(), 52, box), 0, Qt::AlignHCenter);
    QLabel *label
        = text(l10n.pick(QStringLiteral("لا توجد طلبات معلّقة."), QStringLiteral("هیچ داواکارییەکی چاوەڕوان نییە.")), 15,
            QFont::DemiBold, AppColors::bodyText(), box);
    label->setObjectName(QStringLiteral("inboxEmptyText"));
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    return box;
}

QWidget *LeaveRequestsInboxPage::_card(const LeaveRequestRow &request, bool busy, QWidget *parent)
{
    const AppLocalizations &l10n = viewL10n();
    auto *card = new QWidget(parent);
    card->setObjectName(QStringLiteral("leaveRequestCard"));
    card->setProperty("requestId", request.id);
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(
        QStringLiteral("#leaveRequestCard { background: white; border: 1px solid %1; border-radius: %2px; }")
            .arg(AppColors::cardBorder().name())
            .arg(px(16)));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(px(14), px(12), px(14), px(12));
    column->setSpacing(px(10));

    auto *upper = new TapTile(card);
    upper->setObjectName(QStringLiteral("leaveRequestDetails"));
    upper->setCursor(Qt::PointingHandCursor);
    auto *upperColumn = new QVBoxLayout(upper);
    upperColumn->setContentsMargins(0, 0, 0, 0);
    upperColumn->setSpacing(px(8));
    auto *top = new QHBoxLayout;
    top->setSpacing(px(10));
    auto *avatar = new TaskAssigneeAvatar(request.employeeName, request.profileImageUrl, 22, upper);
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    top->addWidget(avatar, 0, Qt::AlignTop);
    auto *who = new QVBoxLayout;
    who->setSpacing(px(4));
    QLabel *name = text(request.employeeName, 15, QFont::Bold, AppColors::appBarTitle(), upper);
    name->setObjectName(QStringLiteral("leaveRequestName"));
    who->addWidget(name);
    if (const QString job = request.jobTitle.value_or(QString()).trimmed(); !job.isEmpty())
        who->addWidget(text(job, 12, QFont::Normal, AppColors::bodyText(), upper));
    auto *chips = new QHBoxLayout;
    chips->setSpacing(px(6));
    chips->addWidget(chip(
        LeaveRequestsInboxController::statusLabel(l10n), QColor(0xE6, 0x51, 0x00), QColor(0xFF, 0xF3, 0xE0), upper));
    QLabel *kind = chip(LeaveRequestsInboxController::kindLabel(l10n, request.leaveKind), QColor(0x0E, 0xA5, 0xE9),
        QColor(0xE0, 0xF2, 0xFE), upper);
    kind->setObjectName(QStringLiteral("leaveRequestKind"));
    chips->addWidget(kind);
    chips->addStretch(1);
    who->addLayout(chips);
    top->addLayout(who, 1);
    auto *when = new QVBoxLayout;
    when->setSpacing(px(4));
    when->addWidget(icon(QStringLiteral("calendar"), AppColors::primary(), 18, upper), 0, Qt::AlignHCenter);
    QLabel *dates = text(leaveRequestDateLine(request), 13, QFont::Bold, AppColors::primary(), upper);
    dates->setObjectName(QStringLiteral("leaveRequestDates"));
    dates->setWordWrap(false);
    when->addWidget(dates);
    top->addLayout(when);
    upperColumn->addLayout(top);
    if (const QString note = request.note.value_or(QString()).trimmed(); !note.isEmpty()) {
        auto *noteBox = new QWidget(upper);
        noteBox->setObjectName(QStringLiteral("leaveRequestNote"));
        noteBox->setAttribute(Qt::WA_StyledBackground);
        noteBox->setAttribute(Qt::WA_TransparentForMouseEvents);
        noteBox->setStyleSheet(QStringLiteral("#leaveRequestNote { background: %1; border-radius: %2px; }")
                                   .arg(AppColors::pageBackground().name())
                                   .arg(px(10)));
        auto *noteRow = new QHBoxLayout(noteBox);
        noteRow->setContentsMargins(px(10), px(8), px(10), px(8));
        noteRow->addWidget(icon(QStringLiteral("note"), AppColors::bodyText(), 16, noteBox), 0, Qt::AlignTop);
        noteRow->addWidget(text(note, 13, QFont::Normal, AppColors::secondaryText(), noteBox), 1);
        upperColumn->addWidget(noteBox);
    }
    if (!request.attachmentUrl.value_or(QString()).trimmed().isEmpty()) {
        auto *mark = new QHBoxLayout;
        mark->setSpacing(px(6));
        mark->addWidget(icon(QStringLiteral("attach"), AppColors::primary(), 16, upper));
        QLabel *attached = text(l10n.pick(QStringLiteral("المرفق"), QStringLiteral("پێوەكراو")), 13, QFont::Bold,
            AppColors::primary(), upper);
        attached->setObjectName(QStringLiteral("leaveRequestAttachment"));
        mark->addWidget(attached);
        mark->addStretch(1);
        upperColumn->addLayout(mark);
    }
    upperColumn->addWidget(
        text(l10n.pick(QStringLiteral("اضغط لعرض التفاصيل"), QStringLiteral("بۆ وردەکاری دەست لێبدە")), 11,
            QFont::Normal, AppColors::mutedText(), upper));
    column->addWidget(upper);
    connect(upper, &TapTile::tapped, _controller,
        [controller = _controller, request] { platform::detach(controller, controller->showDetail(request)); });

    auto *divider = new QWidget(card);
    divider->setFixedHeight(1);
    divider->setAttribute(Qt::WA_StyledBackground);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(AppColors::sectionDivider().name()));
    column->addWidget(divider);
    auto *actions = new QHBoxLayout;
    actions->setSpacing(px(10));
    const QString rejectText = l10n.pick(QStringLiteral("رفض"), QStringLiteral("ڕەتکردنەوە"));
    auto *reject = new QPushButton(rejectText, card);
    reject->setObjectName(QStringLiteral("leaveRequestReject"));
    reject->setEnabled(!busy);
    reject->setCursor(Qt::PointingHandCursor);
    reject->setMinimumHeight(px(40));
    reject->setFont(appFontFor(rejectText, platform::pxFont(14), QFont::Bold));
    reject->setStyleSheet(buttonStyle(QStringLiteral("white"), QStringLiteral("#DC2626"), QStringLiteral("#FECACA")));
    const QString approveText = l10n.pick(QStringLiteral("موافقة"), QStringLiteral("پەسەندکردن"));
    auto *approve = new QPushButton(busy ? QString() : approveText, card);
    approve->setObjectName(QStringLiteral("leaveRequestApprove"));
    approve->setEnabled(!busy);
    approve->setCursor(Qt::PointingHandCursor);
    approve->setMinimumHeight(px(40));
    approve->setFont(appFontFor(approveText, platform::pxFont(14), QFont::Bold));
    approve->setStyleSheet(
        buttonStyle(AppColors::primary().name(), QStringLiteral("white"), AppColors::primary().name()));
    if (busy)
        platform::ProgressRing::centreIn(approve, Qt::white, 18)
            ->setObjectName(QStringLiteral("leaveRequestApproveRing"));
    actions->addWidget(reject, 1);
    actions->addWidget(approve, 1);
    column->addLayout(actions);
    connect(reject, &QPushButton::clicked, _controller,
        [controller = _controller, request] { platform::detach(controller, controller->reject(request)); });
    connect(approve, &QPushButton::clicked, _controller,
        [controller = _controller, request] { platform::detach(controller, controller->approve(request)); });
    return card;
}

void LeaveRequestsInboxPage::build(QWidget *content)
{
    const AppLocalizations &l10n = viewL10n();
    const LeaveRequestsInboxController &c = *_controller;
    if (_scroll)
        _scrollValue = _scroll->verticalScrollBar()->value();
    content->setStyleSheet(QStringLiteral("#viewContent { background: %1; }").arg(AppColors::pageBackground().name()));
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    page->addWidget(new CorvantileAppBar(
        l10n.pick(QStringLiteral("طلبات الإجازات"), QStringLiteral("داواکارییەکانی مۆڵەت")), bar, content));

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("inboxScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("inboxBody"));
    body->setStyleSheet(QStringLiteral("#inboxBody { background: %1; }").arg(AppColors::pageBackground().name()));
    auto *centre = new QHBoxLayout(body);
    centre->setContentsMargins(px(16), px(14), px(16), px(24));
    auto *holder = new QWidget(body);
    holder->setMaximumWidth(px(kMaxContentWidth));
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(12));
    centre->addWidget(holder);

    column->addWidget(_header(holder));
    const bool loading = c.loading.get();
    const std::optional<QString> error = c.error.get();
    const QList<LeaveRequestRow> &requests = c.requests.get();
    const QSet<QString> &busy = c.busy.get();
    if (loading) {
        auto *progress = new QProgressBar(holder);
        progress->setObjectName(QStringLiteral("inboxProgress"));
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        progress->setFixedHeight(px(3));
        progress->setStyleSheet(
            QStringLiteral("QProgressBar { background: %1; border: none; } QProgressBar::chunk { background: %2; }")
                .arg(AppColors::primaryLight().name(), AppColors::primary().name()));
        column->addWidget(progress);
    }
    if (error)
        column->addWidget(_errorBox(*error, holder));
    if (!loading && !error && requests.isEmpty())
        column->addWidget(_emptyState(holder));
    if (!error) {
        for (const LeaveRequestRow &request : requests)
            column->addWidget(_card(request, busy.contains(request.id), holder));
    }
    if (loading && !error && requests.isEmpty()) {
        auto *ring = new platform::ProgressRing(holder);
        ring->setObjectName(QStringLiteral("inboxLoadingRing"));
        ring->setColor(AppColors::primary());
        ring->setFixedSize(px(32), px(32));
        column->addWidget(ring, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    scroll->setWidget(body);
    auto *pull = new platform::PullToRefresh(scroll, _refresh, content);
    pull->setObjectName(QStringLiteral("inboxPull"));
    pull->setColor(AppColors::primary());
    page->addWidget(pull, 1);
    _scroll = scroll;
    scroll->verticalScrollBar()->setValue(_scrollValue);
}

} // namespace corvantile
