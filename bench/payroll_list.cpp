// The payroll list with 5,000 people (monthly and daily, active and suspended), scrolled from top to bottom a
// viewport at a time, painting each position; against a bare QListView over a QStringListModel of the same names in
// the same window. Goal: at most 1.5 times as long per frame. The people have no pictures, so nothing goes to the
// network.
#include "controller/payroll/financial_management_controller.h"
#include "controller/settings/locale_controller.h"
#include "utils/app_fonts.h"
#include "view/payroll/financial_management_page.h"
#include "view/payroll/payroll_list_model.h"

#include "platform/controller_registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QVBoxLayout>

#include <cstdio>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

constexpr int kPeople = 5000;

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

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    loadAppFonts();
    auto &registry = platform::ControllerRegistry::instance();
    registry.put(std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);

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
    page->controller().error.set(std::nullopt);
    page->controller().rows.set(rows);
    platform::View::flushPendingRebuilds();
    QCoreApplication::processEvents();
    const double buildMs = double(building.nsecsElapsed()) / 1e6;
    const Scroll cards = scrollThrough(page->listView());
    const int shown = page->model().rowCount();
    delete page;

    auto *bare = new QListView;
    bare->setModel(new QStringListModel(names, bare));
    bare->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    bare->setUniformItemSizes(true);
    layout->addWidget(bare);
    QCoreApplication::processEvents();
    const Scroll plain = scrollThrough(bare);
    delete bare;

    const double cardsPerFrame = cards.ms / cards.frames;
    const double plainPerFrame = plain.ms / plain.frames;
    std::printf("payroll list: %d people (%d cards), window 1280x720\n", kPeople, shown);
    std::printf("rows to cards and the first layout  %8.1f ms\n", buildMs);
    std::printf("payroll list, full scroll           %8.1f ms in %d frames\n", cards.ms, cards.frames);
    std::printf("bare QListView, full scroll         %8.1f ms in %d frames\n", plain.ms, plain.frames);
    std::printf("per frame                           %8.3f ms list, %.3f ms bare\n", cardsPerFrame, plainPerFrame);
    std::printf("ratio per frame                     %8.2f (goal at most 1.5): %s\n", cardsPerFrame / plainPerFrame,
        cardsPerFrame / plainPerFrame <= 1.5 ? "met" : "NOT MET");
    registry.clear();
    return 0;
}
