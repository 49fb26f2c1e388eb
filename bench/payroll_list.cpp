// The payroll list with 5,000 people (monthly and daily, active and suspended), scrolled from top to bottom a
// viewport at a time, painting each position; against a bare QListView over a QStringListModel of the same names in
// the same window. Goal: at most 1.5 times as long per frame. The people have no pictures, so nothing goes to the
// network.

#include "client_looks_application.h"
#include "figures.h"
#include "list_scroll.h"

#include "controller/payroll/financial_management_controller.h"
#include "view/payroll/financial_management_page.h"
#include "view/payroll/payroll_list_model.h"

#include <QElapsedTimer>
#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>

#include <cstdio>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

constexpr int kPeople = 5000;

} // namespace

int main(int argc, char *argv[])
{
    bench::ClientLooksApplication application(argc, argv);

    QList<EmployeeListRow> rows;
    QStringList names;
    for (int i = 0; i < kPeople; ++i) {
        EmployeeListRow row;
        row.id = QString::number(1000 + i);
        row.fullName = u"موظف رقم %1"_s.arg(i);
        row.jobTitle = u"محاسب"_s;
        row.isActive = i % 9 != 0;
        row.salaryType = i % 4 == 0 ? u"daily"_s : u"monthly"_s;
        row.createdAt = QDateTime(QDate(2025, 1 + i % 12, 1 + i % 28), QTime(9, 0), Qt::UTC);
        rows.append(row);
        names.append(row.fullName);
    }

    QWidget window;
    window.resize(1280, 720);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    window.show();

    // Signed out, the page's load ends at once with its message; the rows are then handed to it as a load would.
    auto *page = new FinancialManagementPage(0);
    layout->addWidget(page);
    QCoreApplication::processEvents();
    QElapsedTimer building;
    building.start();
    page->controller().listLoad.set(LoadState::answered());
    page->controller().rows.set(rows);
    platform::View::flushPendingRebuilds();
    QCoreApplication::processEvents();
    const double buildMs = double(building.nsecsElapsed()) / 1e6;
    const bench::ListScroll cards = bench::scrollThrough(page->listView());
    const int shown = page->model().rowCount();
    delete page;

    auto *bare = new QListView;
    bare->setModel(new QStringListModel(names, bare));
    bare->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    bare->setUniformItemSizes(true);
    layout->addWidget(bare);
    QCoreApplication::processEvents();
    const bench::ListScroll plain = bench::scrollThrough(bare);
    delete bare;

    const double cardsPerFrame = cards.ms / cards.frames;
    const double plainPerFrame = plain.ms / plain.frames;
    std::printf("payroll list: %d people (%d cards), window 1280x720\n", kPeople, shown);
    std::printf("rows to cards and the first layout  %8.1f ms\n", buildMs);
    std::printf("payroll list, full scroll           %8.1f ms in %d frames\n", cards.ms, cards.frames);
    std::printf("bare QListView, full scroll         %8.1f ms in %d frames\n", plain.ms, plain.frames);
    std::printf("per frame                           %8.3f ms list, %.3f ms bare\n", cardsPerFrame, plainPerFrame);
    bench::reportRatio("payroll list paint per frame vs bare list", cardsPerFrame / plainPerFrame, 1.5);
    return 0;
}
