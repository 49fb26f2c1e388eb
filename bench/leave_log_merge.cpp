// Times turning the fetched leave periods of 300 people with 10 each into the leave log (entries, the stable
// newest-first sort with names for ties, the list's rows following them, laid out and painted), and a status
// chip's filter followed by the list's rows, against a bare QListView over a QStringListModel fed the same 3,000
// names. Reports the best of several rounds for each.

#include "client_looks_application.h"
#include "figures.h"
#include "timing.h"

#include "controller/leaves/leave_log_controller.h"
#include "view/leaves/leave_log_model.h"
#include "view/leaves/leave_log_page.h"

#include <QElapsedTimer>
#include <QListView>
#include <QStringListModel>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

constexpr int kPeople = 300;
constexpr int kPerPerson = 10;
constexpr int kRounds = 10;

} // namespace

int main(int argc, char *argv[])
{
    bench::ClientLooksApplication application(argc, argv);

    std::vector<QList<EmployeeLeavePeriodRow>> fetched(kPeople);
    QStringList names;
    const QDateTime base(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    for (int person = 0; person < kPeople; ++person) {
        for (int index = 0; index < kPerPerson; ++index) {
            EmployeeLeavePeriodRow row;
            row.id = QString::number(person * kPerPerson + index);
            row.employeeId = QString::number(person);
            row.employeeName = u"موظف رقم %1"_s.arg(person);
            row.jobTitle = u"محاسب"_s;
            row.leaveKind = index % 3 == 0 ? u"timed"_s : u"daily_paid"_s;
            row.startDate = QDate(2026, 1, 1).addDays(index * 17 + person % 30).toString(Qt::ISODate);
            row.endDate = row.startDate;
            row.startTime = u"10:00"_s;
            row.endTime = u"12:00"_s;
            row.isPaid = index % 2 == 0;
            row.createdAt = base.addSecs(qint64(index) * 3600 * 24 + (person % 7) * 60);
            fetched[static_cast<std::size_t>(person)].append(row);
            names.append(row.employeeName);
        }
    }

    LeaveLogPage page;
    page.resize(1280, 720);
    page.show();
    platform::View::flushPendingRebuilds();
    // The window is exposed and the built content shown on the next turn of the event loop: before the rounds, so
    // that each round lays the list out and paints it. The page's own load, which starts then, finds no server;
    // the rounds give it the entries.
    QElapsedTimer settling;
    settling.start();
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    while (page.controller().loading.peek() && settling.elapsed() < 10'000);
    page.controller().error.set(std::nullopt);
    const qint64 log = bench::bestNanoseconds(kRounds, [&] {
        // As the controller does: room for every period first.
        QList<LeaveLogEntry> entries;
        entries.reserve(kPeople * kPerPerson);
        for (const QList<EmployeeLeavePeriodRow> &periods : fetched) {
            for (const EmployeeLeavePeriodRow &period : periods)
                entries.append(LeaveLogEntry::fromLeavePeriod(period));
        }
        LeaveLogController::sortEntries(entries, true);
        page.controller().entries.set({});
        page.controller().entries.set(std::move(entries));
        platform::View::flushPendingRebuilds();
        page.repaint();
    });

    QListView bare;
    bare.setUniformItemSizes(true);
    bare.resize(1280, 560);
    bare.show();
    QCoreApplication::processEvents();
    const qint64 plain = bench::bestNanoseconds(kRounds, [&] {
        auto *model = new QStringListModel(names, &bare);
        QAbstractItemModel *before = bare.model();
        bare.setModel(model);
        delete before;
        // The page's list lays its rows out before it paints; so does the bare one (rows of one height, so that the
        // default delegate measures one name, not 3,000), rather than on a later turn.
        bare.doItemsLayout();
        bare.viewport()->repaint();
    });

    // A status chip and back: the list's rows follow the filter, the page is not built again.
    LeaveLogController &controller = page.controller();
    const qint64 chips = bench::bestNanoseconds(kRounds, [&] {
        controller.statusFilter.set(LeaveLogStatusFilter::approved);
        platform::View::flushPendingRebuilds();
        page.repaint();
        controller.statusFilter.set(LeaveLogStatusFilter::all);
        platform::View::flushPendingRebuilds();
        page.repaint();
    });

    // For reading the figures above: how much a paint alone costs, nothing changed, the page against the bare list.
    const qint64 pagePaint = bench::bestNanoseconds(kRounds, [&] { page.repaint(); });
    const qint64 barePaint = bench::bestNanoseconds(kRounds, [&] { bare.viewport()->repaint(); });

    std::printf(
        "leave log: %lld us for %d rows (shown %d)\n", log / 1000, kPeople * kPerPerson, page.model().rowCount());
    std::printf("chip and back: %lld us\n", chips / 1000);
    std::printf("bare:      %lld us\n", plain / 1000);
    bench::reportRatio("leave log rebuild vs bare model fill", double(log) / double(plain), 3);
    bench::reportRatio("leave log status chip vs bare model fill", double(chips) / 2 / double(plain), 3);
    bench::reportMs("leave log status chip", double(chips) / 2 / 1e6, 16);
    bench::report({"leave log page paint vs bare list paint", double(pagePaint) / double(barePaint), "x", {}});
    return 0;
}
