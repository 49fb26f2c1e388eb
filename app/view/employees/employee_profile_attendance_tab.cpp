/*
 * Shows one employee's month of attendance in two columns: a summary with the rate and the day
 * counts, and a short list of recent days. The constructor creates the controller and starts its
 * load. Both columns are then drawn from the state that controller holds, and each handles
 * loading, failure and loaded data for itself. Retry and the manager's corrections go back through
 * the same controller. The full log opens as a page of its own, from a copy of the controller's
 * inputs.
 */
#include "view/employees/employee_profile_attendance_tab.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/attendance/employee_attendance_day_record_card.h"
#include "view/attendance/employee_attendance_log_page.h"
#include "view/employees/employee_profile_parts.h"
#include "widget/daily_summary_charts.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

/* TRANSLATOR corvantile::EmployeeProfileAttendanceTab

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

// The distribution bar and the counters under it both take their status colours from here, so a
// status looks the same in both.
const QColor kGreen = AppColors::success();
const QColor kOrange = AppColors::late();
const QColor kRed = AppColors::error();
const QColor kViolet = AppColors::deepPurple();
const QColor kGrey = AppColors::bodyText();

} // namespace

EmployeeProfileAttendanceTab::EmployeeProfileAttendanceTab(EmployeeProfileAttendanceInputs inputs, QWidget *parent)
    : platform::View(parent)
    , _controller(new EmployeeProfileAttendanceController(std::move(inputs), this))
{
    setObjectName(u"profileAttendanceTab"_s);
    platform::detach(this, _controller->load());
}

EmployeeProfileAttendanceTab::~EmployeeProfileAttendanceTab() = default;

void EmployeeProfileAttendanceTab::build(QWidget *content)
{
    //: A column heading of the employee profile attendance tab.
    QWidget *summary = profileparts::summaryColumn(tr("ملخص الحضور"), _summaryCard(content), content);
    profileparts::tabColumns(content, summary, _recentColumn(content));
}

// Loading is tested first, so a retry shows the spinner even if an earlier error is still in the
// state. Missing stats without an error also count as a failure, which keeps the last branch from
// dereferencing an empty optional; the message then gets an empty text.
QFrame *EmployeeProfileAttendanceTab::_summaryCard(QWidget *parent)
{
    const EmployeeProfileAttendanceState &s = _controller->state.get();
    const auto [box, column] = profileparts::summaryCard(u"attendanceSummaryCard"_s, parent);
    if (s.loading) {
        column->addWidget(profileparts::spinner(u"attendanceSummaryLoading"_s, 28, box), 1);
    } else if (s.error || !s.stats) {
        //: A button of the employee profile attendance tab.
        auto *retry = new QPushButton(tr("إعادة المحاولة"), box);
        retry->setObjectName(u"attendanceRetryButton"_s);
        retry->setFlat(true);
        kit::makeTextButton(retry, AppColors::primary());
        connect(retry, &QPushButton::clicked, this, [this] { platform::detach(this, _controller->load()); });
        profileparts::failedSummary(column,
            profileparts::message(
                u"attendanceSummaryError"_s, s.error.value_or(QString()), 14, AppColors::failureText(), box),
            0, retry);
    } else {
        column->addWidget(_summaryLoaded(*s.stats, box));
        column->addStretch(1);
    }
    return box;
}

// The printed percentage and the drawn fraction come from one ratio, but only the fraction is
// limited to 0..1. For 17 of 22 days the ratio is 0.7727, which gives 77 and 0.7727; for 22 of 20
// it is 1.1, which gives 110 and a fraction of 1.0.
QWidget *EmployeeProfileAttendanceTab::_summaryLoaded(const EmployeeMonthAttendanceStats &stats, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(12));
    int percent = 0;
    double fraction = 0;
    QString countLine = tr("لا أيام عمل في الفترة المعتمدة");
    // Guards the division. Without work days both numbers stay 0 and the line keeps its text about
    // there being none.
    if (stats.workDays > 0) {
        const double ratio = static_cast<double>(stats.presentDays) / static_cast<double>(stats.workDays);
        percent = static_cast<int>(std::round(ratio * 100.0));
        fraction = std::clamp(ratio, 0.0, 1.0);
        // The left-to-right mark (U+200E) keeps the pair in order: after Arabic letters the
        // bidirectional algorithm would otherwise show "17 / 22" as "22 / 17".
        countLine
            = tr("حضور أو إجازة %1")
                  .arg(QChar(0x200E) + QString::number(stats.presentDays) + u" / "_s + QString::number(stats.workDays));
    }
    column->addWidget(profileparts::rateBox(percent, fraction, tr("نسبة الحضور أو الإجازة"), countLine, box));
    const auto count = [](qint64 value) { return static_cast<int>(value); };
    // With no work days there is nothing to distribute, so the heading and the bar are left out;
    // the four counters below are added in either case.
    if (stats.workDays > 0) {
        //: A label of the employee profile attendance tab.
        column->addWidget(dailysummary::text(tr("توزيع الأيام"), 13, kGrey, QFont::Bold, box));
        QWidget *bar = dailysummary::distribution(
            //: A text of the employee profile attendance tab.
            {{count(stats.onTimeDays), kGreen, tr("حاضر")}, {count(stats.lateDays), kOrange, tr("متأخر")},
                //: A text of the employee profile attendance tab.
                {count(stats.absentDays), kRed, tr("غائب")}, {count(stats.leaveDays), kViolet, tr("إجازة")}},
            box);
        bar->setObjectName(u"attendanceDistribution"_s);
        column->addWidget(bar);
    }
    auto *grid = new QGridLayout;
    grid->setSpacing(px(8));
    //: A text of the employee profile attendance tab.
    grid->addWidget(profileparts::miniCard(u"attendanceOnTime"_s, tr("حاضر"), QString::number(stats.onTimeDays), kGreen,
                        AppColors::greenTint(), u"check_circle"_s, box),
        0, 0);
    //: A text of the employee profile attendance tab.
    grid->addWidget(profileparts::miniCard(u"attendanceLate"_s, tr("متأخر"), QString::number(stats.lateDays), kOrange,
                        AppColors::lateBackground(), u"clock"_s, box),
        0, 1);
    //: A text of the employee profile attendance tab.
    grid->addWidget(profileparts::miniCard(u"attendanceAbsent"_s, tr("غائب"), QString::number(stats.absentDays), kRed,
                        AppColors::redTint(), u"event_busy"_s, box),
        1, 0);
    //: A text of the employee profile attendance tab.
    grid->addWidget(profileparts::miniCard(u"attendanceLeave"_s, tr("إجازة"), QString::number(stats.leaveDays), kViolet,
                        AppColors::purpleTint(), u"calendar_today"_s, box),
        1, 1);
    // The grid was made without a parent and gets its owner here; the cards in it already belong
    // to the box.
    column->addLayout(grid);
    return box;
}

QWidget *EmployeeProfileAttendanceTab::_recentColumn(QWidget *parent)
{
    const profileparts::RecentColumn spec {u"attendanceRecent"_s, tr("تسجيل الحضور مؤخراً"),
        u"openAttendanceLogButton"_s, [this] { openFullLog(); }, profileparts::reloadOf(_controller)};
    return profileparts::recentColumn(
        spec, [this](QWidget *list, QVBoxLayout *items) { _fillRecent(list, items); }, parent);
}

// Follows the same order of cases as _summaryCard, but a failure shows a fixed text and no retry
// button, since the summary beside it offers one.
void EmployeeProfileAttendanceTab::_fillRecent(QWidget *list, QVBoxLayout *items)
{
    const EmployeeProfileAttendanceState &s = _controller->state.get();
    if (s.loading) {
        items->addWidget(profileparts::spinner(u"attendanceRecentLoading"_s, 28, list));
    } else if (s.error || !s.stats) {
        items->addWidget(
            profileparts::message(u"attendanceRecentError"_s, tr("تعذّر تحميل سجل الحضور."), 14, kGrey, list));
    } else if (s.stats->rows.isEmpty()) {
        items->addWidget(
            profileparts::message(u"attendanceRecentEmpty"_s, tr("لا توجد تسجيلات في هذا الشهر بعد"), 15, kGrey, list));
    } else {
        // The cards keep their callbacks after this method returns, so they hold a guarded pointer
        // and do nothing once the controller is gone.
        QPointer<EmployeeProfileAttendanceController> controller(_controller);
        // QList::first(n) requires n to be no larger than the list, hence the minimum: a month
        // with a single row asks for 1, not for kRecentCount.
        for (const EmployeeMonthAttendanceDayRow &row :
            s.stats->rows.first(std::min(s.stats->rows.size(), EmployeeProfileAttendanceController::kRecentCount))) {
            EmployeeAttendanceDayRecordCard::Data card;
            card.dayLabel = row.dayLabel;
            card.statusText = row.statusText;
            // QColor built from a QRgb ignores the alpha byte, so 0x80FF0000 gives an opaque red.
            card.statusColor = QColor(QRgb(row.statusColor));
            card.checkInText = row.checkInText;
            card.checkOutText = row.checkOutText;
            card.busyKey = s.busyKey;
            card.managerContext = _controller->managerDayContext(row);
            // Only a row for which the controller returns a context gets the add and cancel
            // actions; other cards keep both callbacks unset.
            if (card.managerContext) {
                card.onAdd = [this, controller](const QString &day, const QString &type, const QString &time) {
                    if (controller)
                        platform::detach(this, controller->managerAdd(day, type, time));
                };
                card.onCancel = [this, controller](const QString &day, const QString &type) {
                    if (controller)
                        platform::detach(this, controller->managerCancel(day, type));
                };
            }
            items->addWidget(new EmployeeAttendanceDayRecordCard(std::move(card), list));
        }
    }
}

void EmployeeProfileAttendanceTab::openFullLog()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    const EmployeeProfileAttendanceInputs &in = _controller->inputs();
    const EmployeeAttendanceLogSubject subject {
        in.employeeId, in.name, in.jobTitle, in.createdAt, in.workStart, in.profileImageUrl};
    // The subject is captured by value, so the page is built from the inputs as they were at the
    // click, whatever happens to the tab or its controller afterwards.
    const platform::PageBuilder builder
        = [subject](const QVariant &) -> QWidget * { return new EmployeeAttendanceLogPage(subject); };
    platform::detach(navigator, navigator->pushPage(builder));
}

} // namespace corvantile

#include "moc_employee_profile_attendance_tab.cpp"
