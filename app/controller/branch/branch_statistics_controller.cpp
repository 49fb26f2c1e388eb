/*
 * Loads the month's figures in two stages and publishes them through observables. _loadPreview
 * fetches the financial report, sets the employee count and remaining total, then passes its
 * ticket to _loadAttendancePreview, which combines attendance records with leave dates into one
 * average. Both stages compare the ticket with _ticket after a wait, so a newer load silences an
 * older one without any cancelling. start() ties reloads to the home's signals, and the static
 * helpers turn the optional figures into text.
 */
#include "controller/branch/branch_statistics_controller.h"

#include "controller/branch/branch_home_controller.h"
#include "controller/reports/branch_month_attendance.h"
#include "controller/reports/report_month.h"
#include "core/display_message.h"
#include "core/money_format.h"
#include "core/organization_timezone.h"
#include "model/reports/monthly_financial_report.h"
#include "rules/branch_attendance_average.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/finance_api_service.h"
#include "utils/report_content_width.h"

#include "platform/detach.h"
#include "platform/worker.h"

#include <QLoggingCategory>
#include <QMetaObject>

#include <cmath>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcStatistics, "corvantile.branch_statistics")

const QString kNone = u"—"_s;

} // namespace

// The first month shown is the current one in the organization's time zone, which can differ from
// the device's around midnight on the first.
BranchStatisticsController::BranchStatisticsController(BranchHomeController *home, QObject *parent)
    : ReportMonthController(
        OrganizationTimezone::orgTodayDateOnly().year, OrganizationTimezone::orgTodayDateOnly().month, parent)
    , _home(home)
{ }

BranchStatisticsController::~BranchStatisticsController() = default;

// Call it once: a second call would add a second set of connections, and one event would then
// start two loads.
void BranchStatisticsController::start()
{
    // On the next turn, with the workspace's own start-up.
    QMetaObject::invokeMethod(
        this, [this] { platform::detach(this, loadPreview()); }, Qt::QueuedConnection);
    // Without a home only the queued first load runs, and it asks with no branch id.
    if (!_home)
        return;
    // Another branch's figures are not this one's.
    if (Workspace *workspace = _home->workspace())
        connect(workspace, &Workspace::branchChosen, this, [this] { previewLoad.set(LoadState()); });
    // The live poll renews figures a failed load left behind.
    connect(_home, &BranchHomeController::livePollCycleFinished, this, [this] {
        // The poll starts a load only to repair a failed one, with the hub showing and no
        // financial load running; otherwise it would supersede a load still under way.
        const LoadState &state = previewLoad.peek();
        if ((state.isStale() || state.isFailed()) && subview.peek() == Subview::hub && !previewLoading.peek())
            platform::detach(this, loadPreview());
    });
    platform::ever(this, _home->statisticsReloadTick, [this](int) {
        if (subview.peek() == Subview::hub)
            platform::detach(this, loadPreview());
    });
}

int BranchStatisticsController::reloadTick() const
{
    return _home ? _home->statisticsReloadTick.get() : 0;
}

// A missing home and a blank id both become nullopt, so callers have one case to test.
std::optional<QString> BranchStatisticsController::_branchId() const
{
    if (!_home)
        return std::nullopt;
    const QString id = _home->currentBranch.peek().id.trimmed();
    return id.isEmpty() ? std::nullopt : std::optional<QString>(id);
}

// The state is reset before loading, so a failure clears the former month's figures instead of
// keeping them under the new month.
QCoro::Task<> BranchStatisticsController::reloadMonth()
{
    previewLoad.set(LoadState());
    co_await loadPreview();
}

void BranchStatisticsController::retryPreview()
{
    previewLoad.set(previewLoad.peek().retrying());
    platform::detach(this, loadPreview());
}

QCoro::Task<> BranchStatisticsController::loadPreview()
{
    co_await _loadPreview(false);
}

QCoro::Task<> BranchStatisticsController::loadPreviewFully()
{
    co_await _loadPreview(true);
}

// Taking a ticket makes the loads before it stale at once, in both of their stages.
QCoro::Task<> BranchStatisticsController::_loadPreview(bool waitForAttendance)
{
    QPointer self(this);
    const quint64 ticket = ++_ticket;
    previewLoading.set(true);
    // The average is cleared while loading, so its old value is kept here for a failed reload that
    // leaves the other figures standing.
    const std::optional<double> shownAverage = previewAttendanceAverage.peek();
    previewAttendanceAverage.set(std::nullopt);
    previewAttendanceLoading.set(true);
    previewAttendancePages.set({0, 0});
    std::optional<MonthlyFinancialReport> report;
    QString failure;
    try {
        report = co_await FinanceApiService().fetchMonthlyFinancialReport(_branchId(), month.peek(), year.peek());
    } catch (const std::exception &e) {
        qCDebug(lcStatistics) << "financial preview failed:" << e.what();
        failure = displayMessage(e);
    }
    // self is tested first because _isCurrent reads a member. A superseded load leaves the flags
    // alone: the newer load has set them and clears them itself.
    if (!self || !_isCurrent(ticket))
        co_return;
    if (!report) {
        // failedWith decides from the earlier state whether the figures count as stale or as
        // failed, so isStale is read only after this set.
        previewLoad.set(previewLoad.peek().failedWith(failure));
        // Figures already shown stay, with the average they had.
        if (previewLoad.peek().isStale()) {
            previewAttendanceAverage.set(shownAverage);
        } else {
            previewEmployeeCount.set(std::nullopt);
            previewNetRemaining.set(std::nullopt);
        }
        // No attendance stage follows a failed report, so both loading flags and the signal are
        // settled here.
        previewAttendanceLoading.set(false);
        previewLoading.set(false);
        Q_EMIT attendancePreviewFinished();
        co_return;
    }
    // Negative rows offset positive ones: 500 and -200 give 300. A report with no rows gives a
    // count of 0 and a total of 0, which differ from the unset values of a failure.
    double remaining = 0;
    for (const EmployeeMonthlyReportRow &row : report->rows)
        remaining += row.netRemaining;
    previewLoad.set(LoadState::answered());
    previewEmployeeCount.set(int(report->rows.size()));
    previewNetRemaining.set(remaining);
    previewLoading.set(false);
    // The financial figures are already published here, so they can show while the average is
    // still being counted.
    if (waitForAttendance)
        co_await _loadAttendancePreview(ticket);
    else
        platform::detach(this, _loadAttendancePreview(ticket));
}

QCoro::Task<> BranchStatisticsController::_loadAttendancePreview(quint64 ticket)
{
    QPointer self(this);
    // Year and month are copied before the first wait, so the date range and the average's month
    // agree even if the selection changes meanwhile.
    const int shownYear = year.peek();
    const int shownMonth = month.peek();
    const QString from = ReportMonth::firstDay(shownYear, shownMonth);
    const QString to = ReportMonth::lastDay(shownYear, shownMonth);
    const std::optional<QString> branchId = _branchId();
    std::optional<double> average;
    // The callback holds a QPointer and the ticket, so progress of a superseded load, or after the
    // controller is gone, changes nothing.
    const std::function<void(qint64, qint64)> progress = [self, ticket](qint64 read, qint64 total) {
        if (self && self->_isCurrent(ticket))
            self->previewAttendancePages.set({read, total});
    };
    try {
        const BranchMonthAttendance fetched = co_await BranchMonthAttendance::fetch(branchId, from, to, progress);
        if (!self || !_isCurrent(ticket))
            co_return;
        QHash<QString, QSet<QDate>> leaves;
        if (branchId) {
            // A failure here stays inside: leaves remains empty and the average is still counted,
            // without leave dates.
            try {
                const BranchLeaveDatesMap map
                    = co_await BranchesApiService().fetchBranchLeaveDatesMap(*branchId, from, to);
                for (const BranchLeaveDatesMap::Entry &entry : map.entries)
                    leaves.insert(entry.employeeId, entry.dates);
            } catch (const std::exception &e) {
                qCDebug(lcStatistics) << "leave dates not loaded:" << e.what();
            }
            if (!self || !_isCurrent(ticket))
                co_return;
        }
        average = branchAttendanceAverage(fetched.activeEmployees, fetched.records, leaves,
            OrganizationTimezone::orgTodayDateOnly(), shownMonth, shownYear, fetched.workingWeekdays);
    } catch (const std::exception &e) {
        qCDebug(lcStatistics) << "attendance preview failed:" << e.what();
    }
    // Reached after a failure too, so the object and the ticket are tested again before the
    // members are touched.
    if (!self || !_isCurrent(ticket))
        co_return;
    // After a failure average is still unset, and the chip shows the dash.
    previewAttendanceAverage.set(average);
    previewAttendanceLoading.set(false);
    Q_EMIT attendancePreviewFinished();
}

double BranchStatisticsController::hubContentMaxWidth(double windowWidth)
{
    return reportContentWidth(windowWidth, 0.72, 960);
}

QString BranchStatisticsController::countText(const std::optional<int> &count)
{
    return count ? QString::number(*count) : kNone;
}

// Halves round away from zero: 86.5 becomes "87%" and 86.4 becomes "86%".
QString BranchStatisticsController::averageText(const std::optional<double> &average)
{
    return average ? QString::number(std::llround(*average)) + u"%"_s : kNone;
}

QString BranchStatisticsController::remainingText(const std::optional<double> &remaining)
{
    return remaining ? formatMoneyKeepingMinus(*remaining) : kNone;
}

} // namespace corvantile

#include "moc_branch_statistics_controller.cpp"
