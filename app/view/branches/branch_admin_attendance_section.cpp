/*
 * Lays out a scrollable attendance summary for one administrator from the state the controller
 * holds at construction. The summary card shows a busy ring, an error with a retry button, or the
 * month's figures; the recent days are added only in the last of these cases. Pull-to-refresh and
 * retry merely start a load on the controller. No widget is updated in place, so a new state
 * becomes visible only when a new section is built.
 */
#include "view/branches/branch_admin_attendance_section.h"

#include "controller/branches/branch_admin_attendance_controller.h"
#include "utils/app_colors.h"
#include "view/attendance/employee_attendance_log_page.h"
#include "view/branches/branch_admin_attendance_record_compact.h"
#include "view/branches/branch_admin_view_parts.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/pull_to_refresh.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

/* TRANSLATOR corvantile::BranchAdminAttendanceSection

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
namespace parts = branch_admin_parts;

namespace {

const QColor kRateBlue = AppColors::blueDark();

// The pointer is taken by value on purpose: a coroutine copies its parameters into its frame, so
// the QPointer stays valid for as long as the task runs. With the controller already gone, the
// task finishes without doing anything.
QCoro::Task<> reload(QPointer<BranchAdminAttendanceController> controller)
{
    if (controller)
        co_await controller->load();
}

// Builds one day count with its label above the number. As with the other named boxes, the
// number's object name is the box name plus a suffix, for example "miniLate" and "miniLateValue".
QWidget *miniCard(const QString &name, const QString &label, qint64 value, const QColor &color, QWidget *parent)
{
    QFrame *box = parts::box(name, Qt::white, AppColors::borderMist(), 10, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(8), px(8), px(8), px(8));
    column->setSpacing(0);
    column->addWidget(parts::text(label, 15, AppColors::bodyText(), box, {}, 1, Qt::AlignCenter));
    MyText *shown = parts::text(QString::number(value), 28, color, box, QFont::Black, 1, Qt::AlignCenter);
    shown->setObjectName(name + u"Value"_s);
    column->addWidget(shown);
    return box;
}

} // namespace

// Builds the whole content once. The controller is not owned: it is held through a QPointer and
// may be null, in which case the summary shows the busy ring. Name and image address are kept only
// to be passed on by openFullLog().
BranchAdminAttendanceSection::BranchAdminAttendanceSection(
    BranchAdminAttendanceController *controller, QString name, std::optional<QString> profileImageUrl, QWidget *parent)
    : QScrollArea(parent)
    , _controller(controller)
    , _name(std::move(name))
    , _profileImageUrl(std::move(profileImageUrl))
{
    setObjectName(u"attendanceSection"_s);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns it and everything built inside it.
    auto *inner = new QWidget;
    inner->setObjectName(u"attendanceSectionInner"_s);
    fillBackground(inner, AppColors::pageBackground());
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(px(16), px(14), px(16), px(20));
    column->setSpacing(px(12));
    column->addWidget(_summaryCard(inner));
    auto *head = new QHBoxLayout;
    head->addWidget(parts::text(tr("تسجيل الحضور مؤخراً"), 15, AppColors::titleText(), inner, QFont::Bold), 1);
    QPushButton *link = parts::linkButton(u"attendanceLogLink"_s, tr("عرض السجل ›"), inner);
    connect(link, &QPushButton::clicked, this, &BranchAdminAttendanceSection::openFullLog);
    head->addWidget(link);
    column->addLayout(head);
    // These are the same conditions under which _summaryCard shows figures. They also guard
    // _recentRows, which dereferences the controller without a check of its own. While loading or
    // after an error, the heading and both log links remain, with no rows between them.
    if (_controller && !_controller->isLoading.get() && !_controller->errorText.get())
        column->addWidget(_recentRows(inner));
    QPushButton *full = parts::linkButton(u"attendanceFullLogLink"_s, tr("عرض سجل الحضور الكامل"), inner);
    connect(full, &QPushButton::clicked, this, &BranchAdminAttendanceSection::openFullLog);
    column->addWidget(full, 0, Qt::AlignCenter);
    column->addStretch(1);
    // Called last because QScrollArea expects the widget to have its layout before it is set; a
    // layout added later would not be shown reliably.
    setWidget(inner);
}

BranchAdminAttendanceSection::~BranchAdminAttendanceSection() = default;

// Returns a new wrapper around this section. The refresh callback captures a guarded controller
// pointer instead of this, so it does not depend on the section still existing when it runs.
QWidget *BranchAdminAttendanceSection::withPullToRefresh(QWidget *parent)
{
    const QPointer<BranchAdminAttendanceController> guarded = _controller;
    return new platform::PullToRefresh(
        this, [guarded] { return reload(guarded); }, parent);
}

// Picks one of three contents, and the order matters: loading is tested before the error, so a
// repeated load shows the ring even if an earlier error text is still set, and the figures are
// reached only with a live controller that is neither loading nor failed.
QWidget *BranchAdminAttendanceSection::_summaryCard(QWidget *parent)
{
    QFrame *box = parts::box(u"attendanceSummaryCard"_s, Qt::white, AppColors::cardBorder(), 16, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(14), px(14), px(14), px(14));
    if (!_controller || _controller->isLoading.get()) {
        auto *area = new QWidget(box);
        // The fixed height gives the card a steady size while the ring is its only content.
        area->setFixedHeight(px(120));
        auto *layout = new QVBoxLayout(area);
        layout->addWidget(parts::busyRing(u"attendanceLoading"_s, 30, area), 0, Qt::AlignCenter);
        column->addWidget(area);
        return box;
    }
    if (const std::optional<QString> &error = _controller->errorText.get()) {
        MyText *text = parts::text(*error, 14, AppColors::error(), box, {}, 0, Qt::AlignCenter);
        text->setObjectName(u"attendanceError"_s);
        column->addWidget(text);
        //: A button of the branch admin attendance section.
        QPushButton *retry = parts::linkButton(u"attendanceRetry"_s, tr("إعادة المحاولة"), box);
        const QPointer<BranchAdminAttendanceController> guarded = _controller;
        // The box is the connection's context object, so the connection ends when the card is
        // destroyed. The controller can go away earlier than that, hence the separate check
        // inside.
        connect(retry, &QPushButton::clicked, box, [guarded] {
            if (guarded)
                platform::detach(guarded, guarded->load());
        });
        column->addWidget(retry, 0, Qt::AlignCenter);
        return box;
    }
    column->addWidget(_summaryLoaded(box));
    return box;
}

// Requires a non-null controller, which _summaryCard has checked before calling. Missing stats are
// replaced by a default-constructed value, so the card is still built when a load ended without
// data or none has run.
QWidget *BranchAdminAttendanceSection::_summaryLoaded(QWidget *parent)
{
    const EmployeeMonthAttendanceStats stats = _controller->stats.get().value_or(EmployeeMonthAttendanceStats {});
    auto *holder = new QWidget(parent);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(10));
    auto *line = new QHBoxLayout;
    auto *rate = new QVBoxLayout;
    // The percentage, the ratio text and the bar are all derived from presentDays and workDays, in
    // that argument order; swapping them in one place would make the three disagree.
    MyText *percent
        = parts::text(u"%1%"_s.arg(BranchAdminAttendanceController::ratePercent(stats.presentDays, stats.workDays)), 30,
            kRateBlue, holder, QFont::Black);
    percent->setObjectName(u"attendanceRate"_s);
    rate->addWidget(percent);
    rate->addWidget(parts::text(tr("نسبة الحضور أو الإجازة (شهري)"), 12, AppColors::bodyText(), holder));
    line->addLayout(rate, 1);
    MyText *ratio = parts::text(BranchAdminAttendanceController::rateText(stats.presentDays, stats.workDays), 13,
        AppColors::secondaryText(), holder, QFont::Bold);
    ratio->setObjectName(u"attendanceRatio"_s);
    line->addWidget(ratio, 1, Qt::AlignBottom);
    column->addLayout(line);
    QProgressBar *bar = kit::progressBar(holder, AppColors::dividerBlue(), kRateBlue, px(4));
    bar->setObjectName(u"attendanceBar"_s);
    bar->setFixedHeight(px(8));
    // A range of 1000 instead of 100 lets the bar move in tenths of a percent.
    bar->setRange(0, 1000);
    // The guard avoids dividing by zero in a month without work days and leaves the bar empty. The
    // clamp keeps the value inside the range: 18 of 24 days gives 0.75 and so 750, while 26 of 25
    // would give 1.04 and is held at 1000. The cast drops the fraction, so 20 of 24 becomes 833.
    bar->setValue(
        stats.workDays > 0 ? int(std::clamp(double(stats.presentDays) / double(stats.workDays), 0.0, 1.0) * 1000) : 0);
    column->addWidget(bar);
    auto *cards = new QHBoxLayout;
    cards->setSpacing(px(8));
    //: A text of the branch admin attendance section.
    cards->addWidget(miniCard(u"miniOnTime"_s, tr("حاضر"), stats.onTimeDays, AppColors::success(), holder), 1);
    //: A text of the branch admin attendance section.
    cards->addWidget(miniCard(u"miniLate"_s, tr("متأخر"), stats.lateDays, AppColors::late(), holder), 1);
    //: A text of the branch admin attendance section.
    cards->addWidget(miniCard(u"miniAbsent"_s, tr("غائب"), stats.absentDays, AppColors::error(), holder), 1);
    //: A text of the branch admin attendance section.
    cards->addWidget(miniCard(u"miniLeave"_s, tr("إجازة"), stats.leaveDays, AppColors::deepPurple(), holder), 1);
    column->addLayout(cards);
    return holder;
}

// Must be called with a live controller; the constructor's condition ensures that. It returns a
// holder widget in either case, with a single message when there are no days.
QWidget *BranchAdminAttendanceSection::_recentRows(QWidget *parent)
{
    auto *holder = new QWidget(parent);
    holder->setObjectName(u"attendanceRecentRows"_s);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(8));
    // Absent stats are treated like a month without rows, so both end in the message below.
    const QList<EmployeeMonthAttendanceDayRow> rows
        = _controller->stats.get() ? _controller->stats.get()->rows : QList<EmployeeMonthAttendanceDayRow> {};
    if (rows.isEmpty()) {
        MyText *empty = parts::text(
            tr("لا توجد تسجيلات في هذا الشهر بعد"), 13, AppColors::bodyText(), holder, {}, 0, Qt::AlignCenter);
        empty->setObjectName(u"attendanceEmpty"_s);
        column->addWidget(empty);
        return holder;
    }
    // Takes rows from the front in the order the controller delivers them, without sorting, so
    // that order decides which days appear. Five rows give the cards for indexes 0 to 2, and two
    // rows give two cards.
    for (qsizetype i = 0; i < std::min<qsizetype>(3, rows.size()); ++i) {
        const EmployeeMonthAttendanceDayRow &row = rows.at(i);
        // Building a QColor from a QRgb ignores the alpha byte, so the status colour is always
        // drawn opaque.
        column->addWidget(new BranchAdminAttendanceRecordCompact(
            row.dayLabel, row.statusText, QColor(QRgb(row.statusColor)), row.checkInText, row.checkOutText, holder));
    }
    return holder;
}

// Both log links lead here. Without a current navigator or a controller the click does nothing,
// since there would be nowhere to push the page or no employee id to open it for.
void BranchAdminAttendanceSection::openFullLog()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator || !_controller)
        return;
    // The subject is filled completely before the push and captured by value, so the page factory
    // needs neither this section nor the controller when it is called.
    EmployeeAttendanceLogSubject subject;
    subject.employeeId = _controller->employeeId();
    subject.name = _name;
    //: A text of the branch admin attendance section.
    subject.role = tr("مدير فرع");
    subject.profileImageUrl = _profileImageUrl;
    (void)navigator->pushPage(
        [subject](const QVariant &) -> QWidget * { return new EmployeeAttendanceLogPage(subject); });
}

} // namespace corvantile

#include "moc_branch_admin_attendance_section.cpp"
