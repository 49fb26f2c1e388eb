// The 1,000-row attendance and financial month reports written as PDF and XLSX by the client's exports (off the
// interface thread, as the screens run them), against the same tables written with a bare QPdfWriter and
// QTextDocument, and with bare libxlsxwriter, in the same run. Goal: at most 1.5 times the bare writer, and the
// interface thread never more than 50 ms without turning its event loop while an export runs.
#include "client_looks_application.h"
#include "figures.h"
#include "run_task.h"
#include "timing.h"

#include "service_layer/attendance_report_export.h"
#include "service_layer/financial_report_export.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>

#include <xlsxwriter.h>

#include <cstdio>
#include <functional>
#include <string>
#include <variant>
#include <vector>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 1000;
constexpr int kRounds = 5;
constexpr double kGoal = 1.5;
constexpr double kStallBudgetMs = 50;

using Cell = std::variant<QString, qint64>;

// One report as both writers see it: what the client's export is given, and the table it comes to.
struct Report
{
    std::function<QString()> exportPdf;
    std::function<QString()> exportExcel;
    QString title;
    QList<QStringList> pdfRows; // heading row first
    QList<QList<Cell>> sheetRows; // heading row first
};

// Builds every row in three forms at once: the model row the client's export takes, the finished
// texts for the bare PDF and the typed cells for the bare sheet. All of this happens before any
// timing.
Report attendanceReport()
{
    QList<AttendanceMonthlyReportRow> rows;
    Report report;
    report.title = u"تقرير الحضور الشهري — 2025/03"_s;
    report.pdfRows.append({u"نسبة الحضور"_s, u"الإجازات"_s, u"الغياب"_s, u"التأخير"_s, u"في الوقت"_s, u"الحضور"_s,
        u"أيام العمل"_s, u"الموظف"_s});
    // Prepending turns the heading order round: the PDF table ends with the employee's name, while
    // the sheet begins with it and ends with the rate. The sheet rows below are filled in that
    // same order.
    report.sheetRows.append(QList<Cell>());
    for (const QString &heading : report.pdfRows.first())
        report.sheetRows.first().prepend(heading);
    for (int index = 0; index < kRows; ++index) {
        AttendanceMonthlyReportRow row;
        row.employeeId = QString::number(index);
        row.name = u"موظف رقم %1 الساعدي"_s.arg(index + 1);
        // Row 7 gets 20 present, 18 on time, 3 late, 1 absent and 1 leave day. Present days run
        // from 18 to 22, so they never pass the 22 work days the rate is taken from.
        row.presentDays = 18 + index % 5;
        row.onTimeDays = 15 + index % 4;
        row.lateDays = index % 4;
        row.absentDays = index % 3;
        row.leaveDays = index % 2;
        row.workDays = 22;
        row.ratePercent = AttendanceReportExport::ratePercent(row.presentDays, row.workDays);
        rows.append(row);
        report.pdfRows.append({AttendanceReportExport::rateText(row.ratePercent), QString::number(row.leaveDays),
            QString::number(row.absentDays), QString::number(row.lateDays), QString::number(row.onTimeDays),
            QString::number(row.presentDays), QString::number(row.workDays), row.name});
        // Counts go in as numbers and the name and rate as text; bareExcel picks the cell type
        // from this.
        report.sheetRows.append({row.name, row.workDays, row.presentDays, row.onTimeDays, row.lateDays, row.absentDays,
            row.leaveDays, AttendanceReportExport::rateText(row.ratePercent)});
    }
    // The rows are captured by value because the function runs long after this one has returned.
    // It hands back the path of the written file, which compare() uses to read the size.
    report.exportPdf = [rows] { return bench::runTask(AttendanceReportExport::exportSummaryPdf(2025, 3, rows)); };
    report.exportExcel = [rows] { return bench::runTask(AttendanceReportExport::exportSummaryExcel(2025, 3, rows)); };
    return report;
}

Report financialReport()
{
    MonthlyFinancialReport month;
    month.year = 2025;
    month.month = 3;
    Report report;
    report.title = u"التقرير المالي — 2025/03"_s;
    report.pdfRows.append({u"الراتب"_s, u"المكافآت"_s, u"الخصومات"_s, u"المدفوع سابقاً"_s, u"المدفوع هذا الشهر"_s,
        u"المتبقي"_s, u"الدورة"_s, u"الموظف"_s});
    report.sheetRows.append(QList<Cell>());
    for (const QString &heading : report.pdfRows.first())
        report.sheetRows.first().prepend(heading);
    for (int index = 0; index < kRows; ++index) {
        EmployeeMonthlyReportRow row;
        row.employeeId = QString::number(index);
        row.name = u"موظف رقم %1 الساعدي"_s.arg(index + 1);
        // The remainders are taken before the products. Row 7 has 751,750 salary, 20,000 bonuses,
        // 5,000 deductions, 300,000 paid before and 400,000 paid this month, which leaves 66,750.
        // The remainder is positive in every row.
        row.baseSalary = 750'000 + index * 250;
        row.bonuses = index % 5 * 10'000;
        row.deductions = index % 3 * 5'000;
        row.previousPayout = index % 4 * 100'000;
        row.paidInMonth = index % 2 * 400'000;
        row.netRemaining = row.baseSalary + row.bonuses - row.deductions - row.previousPayout - row.paidInMonth;
        row.periodStart = u"2025-03-01"_s;
        row.periodEnd = u"2025-03-31"_s;
        month.rows.append(row);
        const QString period = FinancialReportExport::_fmtPeriod(row.periodStart, row.periodEnd);
        // The amounts are turned into text here with the export's own helpers, so barePdf() gets
        // ready strings and its time holds no money formatting.
        report.pdfRows.append({FinancialReportExport::_money(row.baseSalary),
            FinancialReportExport::_money(row.bonuses), FinancialReportExport::_money(row.deductions),
            FinancialReportExport::_money(row.previousPayout), FinancialReportExport::_money(row.paidInMonth),
            FinancialReportExport::_money(row.netRemaining), period, row.name});
        report.sheetRows.append({row.name, period, qint64(row.baseSalary), qint64(row.bonuses), qint64(row.deductions),
            qint64(row.previousPayout), qint64(row.paidInMonth), qint64(row.netRemaining)});
    }
    report.exportPdf = [month] { return bench::runTask(FinancialReportExport::exportSummaryPdf(month)); };
    report.exportExcel = [month] { return bench::runTask(FinancialReportExport::exportSummaryExcel(month)); };
    return report;
}

// The table in a bare QTextDocument drawn page by page on a bare QPdfWriter, landscape A4, into a file.
void barePdf(const Report &report, const QString &path)
{
    QByteArray bytes;
    // The PDF is gathered in memory and goes to the file in one write at the end. The buffer is
    // declared before the writer, so it outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(96);
    const QPageLayout page(
        QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(56.69, 56.69, 56.69, 56.69), QPageLayout::Point);
    writer.setPageLayout(page);
    // Must use the resolution set on the writer, or the page strips cut below would not match the
    // page. The margins of 56.69 points are 20 mm on each side.
    const QRect body = page.paintRectPixels(96);
    QTextDocument document;
    QTextCharFormat text;
    text.setFontFamilies({u"Cairo"_s});
    text.setFontPointSize(8);
    QTextCursor cursor(&document);
    cursor.insertText(report.title, text);
    cursor.insertBlock();
    QTextTableFormat format;
    // The heading row is repeated at the top of each page the table runs on to.
    format.setHeaderRowCount(1);
    format.setBorder(1);
    format.setCellPadding(4);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    const int columns = int(report.pdfRows.first().size());
    QTextTable *table = cursor.insertTable(int(report.pdfRows.size()), columns, format);
    // NextCell goes along the row and then to the start of the next, so no cell is looked up by
    // position. This needs every row to have as many values as the heading row; a short one would
    // shift all that follow.
    QTextCursor cell = table->cellAt(0, 0).firstCursorPosition();
    for (const QStringList &row : report.pdfRows) {
        for (const QString &value : row) {
            cell.insertText(value, text);
            cell.movePosition(QTextCursor::NextCell);
        }
    }
    // Gives the layout the writer's metrics, so text is measured for the device it is drawn on.
    // The page size set next is what splits the document into pages and makes pageCount()
    // meaningful.
    document.documentLayout()->setPaintDevice(&writer);
    document.setPageSize(body.size());
    QPainter painter(&writer);
    for (int index = 0; index < document.pageCount(); ++index) {
        // The writer already has its first page when painting starts, so a new one is needed only
        // from the second on.
        if (index > 0)
            writer.newPage();
        painter.save();
        // Moves the strip for this page up to the top: page index 2 is shifted by two body heights
        // and only that strip is drawn. Save and restore keep the shifts from adding up.
        painter.translate(0, -index * body.height());
        document.drawContents(&painter, QRectF(0, index * body.height(), body.width(), body.height()));
        painter.restore();
    }
    // Ending the painter completes the PDF, so the bytes must not be written out before this.
    painter.end();
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The same cells with bare libxlsxwriter.
void bareExcel(const Report &report, const QString &path)
{
    // Kept in a variable so that the pointer handed to the library stays valid.
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook *book = workbook_new(name.constData());
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    for (qsizetype row = 0; row < report.sheetRows.size(); ++row) {
        const QList<Cell> &cells = report.sheetRows.at(row);
        for (qsizetype column = 0; column < cells.size(); ++column) {
            // Text and numbers need different calls. The UTF-8 copy is a temporary that lives
            // until the call ends, and the amounts here are small enough for a double to hold
            // exactly.
            if (const auto *value = std::get_if<QString>(&cells.at(column)))
                worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column), value->toUtf8().constData(), nullptr);
            else
                worksheet_write_number(
                    sheet, lxw_row_t(row), lxw_col_t(column), double(std::get<qint64>(cells.at(column))), nullptr);
        }
    }
    // Closing is what assembles and writes the file, so it belongs to the measured work. It also
    // frees the book and its sheet, and neither may be used afterwards.
    workbook_close(book);
}

double timedMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The longest the interface thread went without turning its event loop while the work ran (a 5 ms timer ticks).
double longestStallMs(const std::function<void()> &work)
{
    QElapsedTimer sinceTick;
    double longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    // The timer can fire only when this thread turns its event loop, so the gap between two ticks
    // shows how long it was held. Ticks at 5, 10 and 70 ms give a longest gap of 60 ms.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
    });
    sinceTick.start();
    tick.start(5);
    work();
    tick.stop();
    // Counts the stretch after the last tick too. Work that never turns the loop gets no tick at
    // all, and its whole duration is reported as the stall.
    return std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
}

void compare(const std::string &name, const std::function<QString()> &client, const std::function<void()> &bare)
{
    std::vector<double> clientMs;
    std::vector<double> bareMs;
    double stallMs = 0;
    qint64 bytes = 0;
    // Export and bare writer take turns within each round, so a slow spell of the machine tends to
    // touch both. Times are compared by median, but the stall is the worst of all rounds, because
    // one freeze is enough to matter.
    for (int round = 0; round < kRounds; ++round) {
        clientMs.push_back(
            timedMs([&] { stallMs = std::max(stallMs, longestStallMs([&] { bytes = QFile(client()).size(); })); }));
        bareMs.push_back(timedMs(bare));
    }
    std::printf("%s: export %.1f ms (%lld bytes), bare %.1f ms (median of %d)\n", name.c_str(), bench::median(clientMs),
        static_cast<long long>(bytes), bench::median(bareMs), kRounds);
    bench::reportRatio(name + " vs bare writer", bench::median(clientMs) / bench::median(bareMs), kGoal);
    bench::reportMs(name + ", longest interface stall while it runs", stallMs, kStallBudgetMs);
}

} // namespace

int main(int argc, char *argv[])
{
    bench::ClientLooksApplication application(argc, argv);
    // The folder and the bare files in it are removed when main ends; each round overwrites the
    // file of the one before.
    QTemporaryDir scratch;
    // Both reports are built before the first comparison starts. The lambdas may hold references
    // to the report and paths because compare() has finished with them when it returns.
    for (const auto &[name, report] :
        {std::pair {"attendance report", attendanceReport()}, std::pair {"financial report", financialReport()}}) {
        const QString pdf = scratch.filePath(u"bare.pdf"_s);
        const QString xlsx = scratch.filePath(u"bare.xlsx"_s);
        compare(std::string(name) + ", 1,000 rows, PDF", report.exportPdf, [&] { barePdf(report, pdf); });
        compare(std::string(name) + ", 1,000 rows, XLSX", report.exportExcel, [&] { bareExcel(report, xlsx); });
    }
    return 0;
}
