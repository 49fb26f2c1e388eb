// The monthly financial report's table with 2,000 people: built, laid out and scrolled sideways and down a viewport
// at a time, painting each position; against a bare QTableView over a QStandardItemModel of the same texts in the
// same window. Goal: at most 1.5 times as long.

#include "client_looks_application.h"
#include "figures.h"

#include "core/money_format.h"
#include "view/reports/monthly_financial_table_model.h"
#include "view/reports/report_view_parts.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <cstdio>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

constexpr int kPeople = 2000;

// The report scrolls its page, so the table is shown whole inside a scroll area, as on screen.
double showAndScroll(QVBoxLayout *layout, const std::function<QTableView *()> &make, int &frames)
{
    // Started before make() runs, so filling the model and setting up the table count towards the
    // time.
    QElapsedTimer timer;
    timer.start();
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    QTableView *table = make();
    // A table that already has its scroll bar off is taken to have been sized by its maker. The
    // bare table has Qt's default policy and gets its full height here, the header plus 56 * 2,000
    // = 112,000 pixels; otherwise the resizable scroll area would fit it to the viewport and the
    // page would have next to nothing to scroll.
    if (table->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setFixedHeight(table->horizontalHeader()->sizeHint().height() + 56 * table->model()->rowCount());
    }
    scroll->setWidget(table);
    layout->addWidget(scroll);
    // Lets the layout and show events run first, since the loop below depends on the scroll bar's
    // range; with a maximum still at 0 it would stop after one frame.
    QCoreApplication::processEvents();
    QScrollBar *bar = scroll->verticalScrollBar();
    frames = 0;
    // setValue clamps to the range, so the last step lands on the end: with a viewport of 700 and
    // a maximum of 1,500 the positions are 0, 700, 1,400 and 1,500. The check follows the
    // painting, so the end is painted too, and a table that fits is painted once.
    for (int value = 0;; value += scroll->viewport()->height()) {
        bar->setValue(value);
        // repaint paints at once; update would only queue work for an event loop this function
        // does not return to while it scrolls.
        scroll->viewport()->repaint();
        table->viewport()->repaint();
        ++frames;
        if (bar->value() >= bar->maximum())
            break;
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    // Deleted after the time is taken, so teardown is not counted. The table goes with its scroll
    // area, leaving the window empty for the next one.
    delete scroll;
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::ClientLooksApplication application(argc, argv);

    QList<EmployeeMonthlyReportRow> rows;
    for (int i = 0; i < kPeople; ++i) {
        EmployeeMonthlyReportRow row;
        row.employeeId = QString::number(i);
        row.name = u"موظف رقم %1"_s.arg(i);
        row.role = u"محاسب"_s;
        row.baseSalary = 750'000 + i;
        row.bonuses = i % 5 * 10'000;
        row.deductions = i % 3 * 5'000;
        row.paidInMonth = i % 2 * 400'000;
        // Person 1, for example: 750,001 - 5,000 + 10,000 - 400,000 = 355,001. The amounts are
        // chosen so that no net falls below zero.
        row.netRemaining = row.baseSalary - row.deductions + row.bonuses - row.paidInMonth;
        rows.append(row);
    }

    QWidget window;
    window.resize(1280, 720);
    window.setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    window.show();

    int reportFrames = 0;
    const double reportMs = showAndScroll(
        layout,
        [&] {
            QTableView *table = report_view::tableView(new MonthlyFinancialTableModel(rows), 56, nullptr);
            table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
            // Must come after the call for the whole header, which would otherwise set column 0
            // back to ResizeToContents.
            table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
            return table;
        },
        reportFrames);

    int bareFrames = 0;
    const double bareMs = showAndScroll(
        layout,
        [&] {
            auto *model = new QStandardItemModel(kPeople, MonthlyFinancialTableModel::kColumns);
            for (int i = 0; i < kPeople; ++i) {
                const EmployeeMonthlyReportRow &row = rows.at(i);
                const QStringList texts {row.name + u'\n' + row.role, formatMoney(row.baseSalary),
                    formatMoney(row.bonuses), formatMoney(row.deductions), formatMoney(row.paidInMonth),
                    formatMoneyKeepingMinus(row.netRemaining), u"‹"_s};
                // Each text becomes an item of its own, seven a person and 14,000 in all, owned by
                // the model.
                for (int column = 0; column < texts.size(); ++column)
                    model->setItem(i, column, new QStandardItem(texts.at(column)));
            }
            auto *table = new QTableView;
            table->setModel(model);
            // setModel does not take ownership, so the model is parented to the table and goes
            // when the scroll area is deleted.
            model->setParent(table);
            // The same 56 pixels that showAndScroll multiplies by the row count; a different
            // height here would leave rows cut off or blank space below them.
            table->verticalHeader()->setDefaultSectionSize(56);
            return table;
        },
        bareFrames);

    std::printf("financial report table: %d people, window 1280x720\n", kPeople);
    // Similar frame counts on the two lines show that both sides painted about as many positions,
    // which the ratio relies on.
    std::printf("report table, build + full scroll  %8.1f ms in %d frames\n", reportMs, reportFrames);
    std::printf("bare QTableView, build + scroll    %8.1f ms in %d frames\n", bareMs, bareFrames);
    bench::reportRatio("financial report table build and scroll vs bare table", reportMs / bareMs, 1.5);
    return 0;
}
