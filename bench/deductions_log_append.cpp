// Appends 5,000 deductions to the deductions log's list page by page (25 at a time), each append laid out and
// painted with the live cards of the rows in view, against a bare QListView over a QStringListModel fed the
// same rows' reasons the same way. Goal: at most 1.5 times as long.

#include "client_looks_application.h"
#include "figures.h"

#include "model/payroll/finance_movement.h"
#include "view/payroll/deductions_log_entry.h"
#include "view/payroll/deductions_log_list.h"
#include "view/payroll/deductions_log_model.h"

#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// Must be a multiple of the page size, since page() makes a full page whatever is left. 5,000 / 25
// gives 200 appends for each list.
constexpr int kRows = 5000;
constexpr int kPage = 25;

// The rows depend on the index alone, so both lists are fed the same data for the same start.
QList<FinanceMovement> page(int first)
{
    QList<FinanceMovement> rows;
    const QDateTime start(QDate(2026, 5, 12), QTime(7, 0), Qt::UTC);
    for (int i = first; i < first + kPage; ++i) {
        FinanceMovement movement;
        movement.id = u"d%1"_s.arg(i);
        movement.kind = FinanceMovementKind::deduction;
        movement.employeeId = u"e%1"_s.arg(i % 40);
        movement.amount = 1000 + i;
        movement.reason = i % 3 == 0 ? u"تأخير صباحي متكرر"_s : u"غياب بدون إذن"_s;
        // Each row is one hour older than the one before, so later pages hold older rows: row 0 is
        // 12 May 07:00 UTC and row 24 is 11 May 07:00.
        movement.createdAt = start.addSecs(-qint64(i) * 3600);
        rows.append(movement);
    }
    return rows;
}

// Appends every page to the end of the shown list, as the scroll trigger does; milliseconds.
template <typename Append> double appendAll(QAbstractItemView *list, Append &&append)
{
    QElapsedTimer timer;
    timer.start();
    for (int first = 0; first < kRows; first += kPage) {
        append(first);
        // Going to the bottom after each append brings the new rows into view, so their layout and
        // painting are part of what is timed.
        list->scrollToBottom();
        QCoreApplication::processEvents();
        // Paints at once, within the timed loop, where update() would only queue a paint for a
        // later turn.
        list->viewport()->repaint();
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::ClientLooksApplication application(argc, argv);

    QWidget window;
    window.resize(720, 900);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    window.show();

    // The window is the parent, so the model outlives the list that is deleted below.
    auto *model = new DeductionsLogModel(&window);
    auto *log = new DeductionsLogList(
        model, [](const FinanceMovement &movement) { return new DeductionsLogEntry(movement, u"سارة"_s, {}); },
        &window);
    layout->addWidget(log);
    QCoreApplication::processEvents();
    // The rows are built inside the timed call. The plain side calls page() in the same place, so
    // that cost falls on both.
    const double logMs = appendAll(log, [model](int first) { model->append(page(first)); });
    // Read while the list still exists, straight after the last page.
    const int live = log->liveEntryCount();
    // Leaves the window to the plain list, which would otherwise share the layout and the event
    // handling with the cards.
    delete log;

    auto *plainModel = new QStringListModel(&window);
    auto *plain = new QListView(&window);
    plain->setModel(plainModel);
    plain->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    plain->setLayoutDirection(Qt::RightToLeft);
    layout->addWidget(plain);
    QCoreApplication::processEvents();
    const double plainMs = appendAll(plain, [plainModel](int first) {
        QStringList reasons;
        for (const FinanceMovement &movement : page(first))
            reasons.append(movement.reason.value_or(QString()));
        // The old row count is where the new page begins: for the third page it is 50, and rows 50
        // to 74 are filled.
        const int at = plainModel->rowCount();
        // Empty rows go in with one insertion and are then filled one at a time, so a page costs
        // the model one insert signal and 25 data changes. Replacing the whole string list would
        // reset the model instead of appending.
        plainModel->insertRows(at, int(reasons.size()));
        for (int i = 0; i < reasons.size(); ++i)
            plainModel->setData(plainModel->index(at + i), reasons.at(i));
    });

    const double ratio = logMs / plainMs;
    std::printf("deductions log, %d deductions appended %d at a time\n", kRows, kPage);
    std::printf("  log list (%d live cards at the end) %9.1f ms\n", live, logMs);
    std::printf("  bare QListView                      %9.1f ms\n", plainMs);
    bench::reportRatio("deductions log append vs bare list", ratio, 1.5);
    return 0;
}
