// Scrolls the own attendance list with 5,000 records from top to bottom, a viewport at a time, painting each
// position, against a bare QListView over a QStringListModel of the same rows' times in the same window; then
// appends pages of 25 to the loaded list and reports the longest append, layout and paint included.
#include "controller/settings/locale_controller.h"
#include "utils/app_fonts.h"
#include "view/attendance/employee_my_attendance_model.h"
#include "view/attendance/employee_my_attendance_row_delegate.h"

#include "platform/controller_registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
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

struct Scroll
{
    int frames = 0;
    double ms = 0;
};

Scroll scrollThrough(QAbstractScrollArea *list)
{
    QScrollBar *bar = list->verticalScrollBar();
    Scroll scroll;
    QElapsedTimer timer;
    timer.start();
    for (int value = 0;; value += list->viewport()->height()) {
        bar->setValue(value);
        list->viewport()->repaint();
        ++scroll.frames;
        if (bar->value() >= bar->maximum())
            break;
    }
    scroll.ms = double(timer.nsecsElapsed()) / 1e6;
    return scroll;
}

QList<AttendanceListRow> recordsFrom(int first, int count)
{
    QList<AttendanceListRow> rows;
    const QDateTime start(QDate(2026, 5, 1), QTime(5, 40), QTimeZone::utc());
    for (int i = first; i < first + count; ++i) {
        AttendanceListRow row;
        row.id = QString::number(i);
        row.attendanceType = i % 2 == 0 ? u"check_in"_s : u"check_out"_s;
        row.timestamp = start.addSecs(qint64(i) * 4 * 3600);
        if (i % 5 != 3) {
            row.latitude = 33.3128 + 0.0001 * (i % 7);
            row.longitude = 44.3615 - 0.0001 * (i % 3);
        }
        row.faceVerified = i % 4 != 2;
        rows.append(row);
    }
    return rows;
}

QListView *ownList(EmployeeMyAttendanceModel *model)
{
    auto *list = new QListView;
    list->setModel(model);
    list->setItemDelegate(new EmployeeMyAttendanceRowDelegate(list));
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setLayoutDirection(Qt::RightToLeft);
    return list;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    loadAppFonts();
    auto &registry = platform::ControllerRegistry::instance();
    registry.put(std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);

    const QList<AttendanceListRow> records = recordsFrom(0, kRows);
    QStringList times;
    for (const AttendanceListRow &row : records)
        times.append(EmployeeMyAttendanceModel::whenText(row));

    QWidget window;
    window.resize(720, 900);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    window.show();

    auto *model = new EmployeeMyAttendanceModel(&window);
    model->setRows(records);
    QListView *list = ownList(model);
    layout->addWidget(list);
    QCoreApplication::processEvents();
    const Scroll rows = scrollThrough(list);
    const QSize viewport = list->viewport()->size();

    // Appending next pages to the loaded list while it shows its end, as the scroll trigger does.
    double longestAppend = 0;
    for (int page = 0; page < 20; ++page) {
        QElapsedTimer timer;
        timer.start();
        model->setLoadingMore(true);
        model->setLoadingMore(false);
        model->appendRows(recordsFrom(model->recordCount(), kPage));
        QCoreApplication::processEvents();
        list->viewport()->repaint();
        longestAppend = std::max(longestAppend, double(timer.nsecsElapsed()) / 1e6);
    }
    delete list;

    auto *bare = new QListView;
    bare->setModel(new QStringListModel(times, bare));
    bare->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    bare->setUniformItemSizes(true);
    layout->addWidget(bare);
    QCoreApplication::processEvents();
    const Scroll plain = scrollThrough(bare);
    delete bare;

    const double rowsPerFrame = rows.ms / rows.frames;
    const double plainPerFrame = plain.ms / plain.frames;
    std::printf("records: %d, viewport %dx%d\n", kRows, viewport.width(), viewport.height());
    std::printf("own attendance list, full scroll   %8.1f ms in %d frames\n", rows.ms, rows.frames);
    std::printf("bare QListView, full scroll        %8.1f ms in %d frames\n", plain.ms, plain.frames);
    std::printf("per frame                          %8.3f ms list, %.3f ms bare\n", rowsPerFrame, plainPerFrame);
    std::printf("ratio per frame                    %8.2f (goal at most 1.5)\n", rowsPerFrame / plainPerFrame);
    std::printf("longest page append of %d        %8.2f ms (goal at most 16)\n", kPage, longestAppend);
    registry.clear();
    return 0;
}
