// Scrolls the own attendance list with 5,000 records from top to bottom, a viewport at a time, painting each
// position, against a bare QListView over a QStringListModel of the same rows' times in the same window; then
// appends pages of 25 to the loaded list and reports the longest append, layout and paint included.

#include "client_looks_application.h"
#include "figures.h"
#include "list_scroll.h"

#include "view/attendance/employee_my_attendance_model.h"
#include "view/attendance/employee_my_attendance_row_delegate.h"

#include <QElapsedTimer>
#include <QListView>
#include <QStringListModel>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 5000;
constexpr int kPage = 25;

// Rows depend only on their index, so a later call that starts where the last one ended continues
// the same sequence of ids and times.
QList<AttendanceListRow> recordsFrom(int first, int count)
{
    QList<AttendanceListRow> rows;
    const QDateTime start(QDate(2026, 5, 1), QTime(5, 40), QTimeZone::utc());
    for (int i = first; i < first + count; ++i) {
        AttendanceListRow row;
        row.id = QString::number(i);
        row.attendanceType = i % 2 == 0 ? u"check_in"_s : u"check_out"_s;
        // Four hours apart means six records a day: row 6 falls on 2 May at 05:40 UTC.
        row.timestamp = start.addSecs(qint64(i) * 4 * 3600);
        // One row in five has no coordinates, so the list holds rows both with and without a
        // place.
        if (i % 5 != 3) {
            row.latitude = 33.3128 + 0.0001 * (i % 7);
            row.longitude = 44.3615 - 0.0001 * (i % 3);
        }
        // Unverified rows are those with i % 4 == 2, which are even and therefore always
        // check-ins.
        row.faceVerified = i % 4 != 2;
        rows.append(row);
    }
    return rows;
}

QListView *ownList(EmployeeMyAttendanceModel *model)
{
    auto *list = new QListView;
    list->setModel(model);
    // The list is the delegate's parent and deletes it. A view does not own its model, so the
    // model needs another owner.
    list->setItemDelegate(new EmployeeMyAttendanceRowDelegate(list));
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setLayoutDirection(Qt::RightToLeft);
    return list;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::ClientLooksApplication application(argc, argv);

    const QList<AttendanceListRow> records = recordsFrom(0, kRows);
    QStringList times;
    // The texts come from the list model's own formatter, so both lists draw the same time
    // strings.
    for (const AttendanceListRow &row : records)
        times.append(EmployeeMyAttendanceModel::whenText(row));

    QWidget window;
    window.resize(720, 900);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    window.show();

    // Owned by the window, so the model outlives the list deleted further down.
    auto *model = new EmployeeMyAttendanceModel(&window);
    model->setRows(records);
    QListView *list = ownList(model);
    layout->addWidget(list);
    QCoreApplication::processEvents();
    const bench::ListScroll rows = bench::scrollThrough(list);
    // Read now because the list is gone by the time the figures are printed.
    const QSize viewport = list->viewport()->size();

    // Appending next pages to the loaded list while it shows its end, as the scroll trigger does.
    double longestAppend = 0;
    // Twenty pages of 25 take the list from 5,000 to 5,500 records. The slowest page is kept,
    // since a single long append is what a user would notice.
    for (int page = 0; page < 20; ++page) {
        QElapsedTimer timer;
        timer.start();
        model->setLoadingMore(true);
        model->setLoadingMore(false);
        // Building the 25 new records falls inside the timed span as well.
        model->appendRows(recordsFrom(model->recordCount(), kPage));
        QCoreApplication::processEvents();
        // Unlike update(), repaint() paints before it returns, so the timer covers the drawing.
        list->viewport()->repaint();
        longestAppend = std::max(longestAppend, double(timer.nsecsElapsed()) / 1e6);
    }
    // Deleting the list also takes it out of the layout, which leaves the whole window to the bare
    // list.
    delete list;

    auto *bare = new QListView;
    bare->setModel(new QStringListModel(times, bare));
    bare->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Lets the view measure one row and reuse its size, which keeps the baseline cheap.
    bare->setUniformItemSizes(true);
    layout->addWidget(bare);
    QCoreApplication::processEvents();
    const bench::ListScroll plain = bench::scrollThrough(bare);
    delete bare;

    // Row heights differ between the lists, so their frame counts can too; only the time per frame
    // compares fairly.
    const double rowsPerFrame = rows.ms / rows.frames;
    const double plainPerFrame = plain.ms / plain.frames;
    std::printf("records: %d, viewport %dx%d\n", kRows, viewport.width(), viewport.height());
    std::printf("own attendance list, full scroll   %8.1f ms in %d frames\n", rows.ms, rows.frames);
    std::printf("bare QListView, full scroll        %8.1f ms in %d frames\n", plain.ms, plain.frames);
    std::printf("per frame                          %8.3f ms list, %.3f ms bare\n", rowsPerFrame, plainPerFrame);
    bench::reportRatio("own attendance list paint per frame vs bare list", rowsPerFrame / plainPerFrame, 1.5);
    bench::reportMs("own attendance list longest page append", longestAppend, 16);
    return 0;
}
