/*
 * Writes the monthly attendance report as PDF or Excel, either as a summary with one line per
 * employee or as the days of a single employee. Each export first collects the translated texts,
 * then packs them with the data into a job, hands the job to runReportJob and returns the path of
 * the written file. The job owns everything it uses, so it does not depend on the parameters or
 * locals of the coroutine that made it. File names and rate texts come from shared helpers, which
 * keeps the two formats consistent.
 */
#include "service_layer/attendance_report_export.h"

#include "service_layer/report_progress.h"

#include "l10n/app_l10n.h"
#include "service_layer/financial_report_export.h"
#include "service_layer/report_files.h"
#include "service_layer/report_job.h"
#include "service_layer/report_table_pdf.h"
#include "service_layer/report_workbook.h"

#include <QCoreApplication>
#include <cmath>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// The month is padded to two digits for display: 2024 and 3 give "2024/03". File names use the
// unpadded month instead.
QString monthSlash(int year, int month)
{
    return QString::number(year) + QLatin1Char('/') + u"%1"_s.arg(month, 2, 10, QLatin1Char('0'));
}

// The column titles and the sheet name, translated once when the object is built. The exports
// build it before the job and copy it in, so the job itself does no translation.
struct Headings
{
    QString employee, sheet, rate, leave, absent, late, onTime, present, work, day, status, checkIn, checkOut;

    Headings()
        : employee(
            //: A text of the attendance report export.
            //: Stays Arabic in the Kurdish interface too.
            QCoreApplication::translate("AttendanceReportExport", "الموظف"))
        , sheet(
              //: A text of the attendance report export.
              //: Stays Arabic in the Kurdish interface too.
              QCoreApplication::translate("AttendanceReportExport", "التقرير"))
        //: A text of the attendance report export.
        , rate(QCoreApplication::translate("AttendanceReportExport", "نسبة الحضور"))
        //: A text of the attendance report export.
        , leave(QCoreApplication::translate("AttendanceReportExport", "إجازة"))
        //: A text of the attendance report export.
        , absent(QCoreApplication::translate("AttendanceReportExport", "غائب"))
        //: A text of the attendance report export.
        , late(QCoreApplication::translate("AttendanceReportExport", "متأخر"))
        //: A text of the attendance report export.
        , onTime(QCoreApplication::translate("AttendanceReportExport", "في الوقت"))
        //: A text of the attendance report export.
        , present(QCoreApplication::translate("AttendanceReportExport", "أيام الحضور"))
        //: A text of the attendance report export.
        , work(QCoreApplication::translate("AttendanceReportExport", "أيام العمل"))
        //: A text of the attendance report export.
        , day(QCoreApplication::translate("AttendanceReportExport", "اليوم"))
        //: A text of the attendance report export.
        , status(QCoreApplication::translate("AttendanceReportExport", "الحالة"))
        //: A text of the attendance report export.
        , checkIn(QCoreApplication::translate("AttendanceReportExport", "الحضور"))
        //: A text of the attendance report export.
        , checkOut(QCoreApplication::translate("AttendanceReportExport", "الانصراف"))
    { }
};

// The detail exports compute the rate here from the day counts, whereas the summary exports print
// the percentage that each row already carries.
QString rateLine(const Headings &h, const EmployeeMonthAttendanceStats &stats)
{
    return h.rate + u": "_s
        + AttendanceReportExport::rateText(AttendanceReportExport::ratePercent(stats.presentDays, stats.workDays));
}

} // namespace

QString AttendanceReportExport::summaryFileName(int year, int month, const QString &extension)
{
    // The month is not padded: March 2024 as PDF gives "attendance_summary_2024_3.pdf".
    return u"attendance_summary_%1_%2.%3"_s.arg(year).arg(month).arg(extension);
}

QString AttendanceReportExport::detailFileName(
    const QString &displayName, int year, int month, const QString &extension)
{
    // The name can go in first because safeName lets no percent sign through; otherwise the later
    // arg calls could replace a marker inside the name.
    return u"attendance_detail_%1_%2_%3.%4"_s.arg(safeName(displayName)).arg(year).arg(month).arg(extension);
}

// Replaces each run of unsuitable characters with one underscore: "Ali  K. 7" becomes "Ali_K_7".
// An empty name stays empty, and a name made up only of unsuitable characters becomes "_".
QString AttendanceReportExport::safeName(const QString &displayName)
{
    QString safe;
    bool inRun = false;
    for (const QChar character : displayName) {
        const char16_t unit = character.unicode();
        // Besides ASCII letters, digits and the underscore, the Unicode block 0600 to 06FF is
        // kept, so Arabic and Kurdish names stay readable in the file name. Slashes, dots and
        // spaces are not kept, so the name cannot add a folder or an extension.
        const bool kept = (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z')
            || (unit >= u'0' && unit <= u'9') || unit == u'_' || (unit >= 0x0600 && unit <= 0x06FF);
        if (kept) {
            safe.append(character);
            // An underscore in the name itself also ends a run, so "a_ b" becomes "a__b".
            inRun = false;
        } else if (!inRun) {
            safe.append(u'_');
            inRun = true;
        }
    }
    return safe;
}

QString AttendanceReportExport::rateText(double percent)
{
    // Halves round away from zero, so 87.5 gives "88%". The finite check comes first because
    // llround has no defined result for NaN or infinity.
    const qint64 whole = std::isfinite(percent) ? std::llround(percent) : 0;
    return QString::number(whole) + QLatin1Char('%');
}

double AttendanceReportExport::ratePercent(qint64 presentDays, qint64 workDays)
{
    // The conversion to double comes before the division, since whole numbers would truncate 18 /
    // 20 to 0 instead of giving 90.0. Without work days the rate is 0. There is no upper cap: 21
    // days present out of 20 give 105.
    return workDays > 0 ? double(presentDays) / double(workDays) * 100.0 : 0.0;
}

QCoro::Task<QString> AttendanceReportExport::exportSummaryPdf(
    int year, int month, QList<AttendanceMonthlyReportRow> rows, std::shared_ptr<ReportProgress> progress)
{
    // Language and texts are read before the job is built, so a language switch while the job runs
    // cannot mix two languages in one report.
    const bool kurdish = interfaceIsKurdish();
    const Headings h;
    const QString titleText = QCoreApplication::translate("AttendanceReportExport", "تقرير الحضور الشهري");
    auto job = [progress, h, titleText, kurdish, year, month, rows = std::move(rows)] {
        ReportTablePdf pdf;
        // The renderer gets a plain pointer; the shared pointer captured by the job keeps the
        // progress object alive while it is in use.
        pdf.progress = progress.get();
        pdf.language = kurdish ? u"ckb"_s : u"ar"_s;
        pdf.fonts = {FinancialReportExport::_cairoFont(), FinancialReportExport::_cairoBoldFont()};
        pdf.landscape = true;
        const QString title = titleText + u" — "_s + monthSlash(year, month);
        pdf.lines = {{title, 16, true, 12}};
        // The columns stand in the reverse order of the Excel summary, with the employee last. The
        // cells below must follow the same order, because nothing but position ties a value to its
        // heading.
        pdf.headings = {h.rate, h.leave, h.absent, h.late, h.onTime, h.present, h.work, h.employee};
        pdf.rows.reserve(rows.size());
        for (const AttendanceMonthlyReportRow &row : rows)
            pdf.rows.append({rateText(row.ratePercent), QString::number(row.leaveDays), QString::number(row.absentDays),
                QString::number(row.lateDays), QString::number(row.onTimeDays), QString::number(row.presentDays),
                QString::number(row.workDays), row.name});
        QString path = ReportFiles::pathFor(summaryFileName(year, month, u"pdf"_s));
        // The document is rendered in full before the write begins, so an exception while
        // rendering leaves no partly written report.
        ReportFiles::writeAtomically(path, pdf.render());
        return path;
    };
    co_return co_await runReportJob(std::move(job));
}

QCoro::Task<QString> AttendanceReportExport::exportSummaryExcel(
    int year, int month, QList<AttendanceMonthlyReportRow> rows, std::shared_ptr<ReportProgress> progress)
{
    const Headings h;
    auto job = [progress, h, year, month, rows = std::move(rows)] {
        ReportWorkbook book(h.sheet, ReportWorkbook::Layout::plain);
        // A new column has to be added here and in the row below at the same position, and in
        // mirrored position in the PDF summary.
        book.appendHeadingRow({h.employee, h.work, h.present, h.onTime, h.late, h.absent, h.leave, h.rate});
        // The day counts are passed without conversion to text, but the rate goes in as rounded
        // text such as "90%".
        for (const AttendanceMonthlyReportRow &row : rows)
            book.appendRow({row.name, row.workDays, row.presentDays, row.onTimeDays, row.lateDays, row.absentDays,
                row.leaveDays, rateText(row.ratePercent)});
        QString path = ReportFiles::pathFor(summaryFileName(year, month, u"xlsx"_s));
        // The workbook reports progress while it writes, through a plain pointer that the captured
        // shared pointer keeps valid.
        book.writeTo(path, progress.get());
        return path;
    };
    co_return co_await runReportJob(std::move(job));
}

QCoro::Task<QString> AttendanceReportExport::exportDetailPdf(int year, int month, QString displayName,
    EmployeeMonthAttendanceStats stats, std::shared_ptr<ReportProgress> progress)
{
    const bool kurdish = interfaceIsKurdish();
    const Headings h;
    const QString titleText = QCoreApplication::translate("AttendanceReportExport", "تفاصيل الحضور الشهرية");
    // The name and the statistics are moved into the job, so the parameters must not be used after
    // this point.
    auto job = [progress, h, titleText, kurdish, year, month, displayName = std::move(displayName),
                   stats = std::move(stats)] {
        ReportTablePdf pdf;
        pdf.progress = progress.get();
        pdf.language = kurdish ? u"ckb"_s : u"ar"_s;
        pdf.fonts = {FinancialReportExport::_cairoFont(), FinancialReportExport::_cairoBoldFont()};
        // The title shows the name as given; only the file name goes through safeName.
        const QString title = titleText + u" — "_s + displayName + u" — "_s + monthSlash(year, month);
        pdf.lines = {{title, 14, true, 8}, {rateLine(h, stats), 10, false, 12}};
        // Again the reverse of the Excel columns, with the day last; the cells of each row must
        // keep this order.
        pdf.headings = {h.checkOut, h.checkIn, h.status, h.day};
        for (const EmployeeMonthAttendanceDayRow &day : stats.rows)
            pdf.rows.append({day.checkOutText, day.checkInText, day.statusText, day.dayLabel});
        // Two employees whose names differ only in replaced characters, such as "Ali K" and
        // "Ali.K", get the same file name for the same month.
        QString path = ReportFiles::pathFor(detailFileName(displayName, year, month, u"pdf"_s));
        ReportFiles::writeAtomically(path, pdf.render());
        return path;
    };
    co_return co_await runReportJob(std::move(job));
}

QCoro::Task<QString> AttendanceReportExport::exportDetailExcel(int year, int month, QString displayName,
    EmployeeMonthAttendanceStats stats, std::shared_ptr<ReportProgress> progress)
{
    const Headings h;
    auto job = [progress, h, year, month, displayName = std::move(displayName), stats = std::move(stats)] {
        ReportWorkbook book(h.sheet, ReportWorkbook::Layout::plain);
        // The name and the rate form a row of their own above the headings, so the table starts in
        // the second row, unlike in the summary workbook.
        book.appendRow({displayName, rateLine(h, stats)});
        book.appendHeadingRow({h.day, h.status, h.checkIn, h.checkOut});
        // The day texts are used as they come in the statistics; without any days the sheet still
        // has its two top rows.
        for (const EmployeeMonthAttendanceDayRow &day : stats.rows)
            book.appendRow({day.dayLabel, day.statusText, day.checkInText, day.checkOutText});
        QString path = ReportFiles::pathFor(detailFileName(displayName, year, month, u"xlsx"_s));
        book.writeTo(path, progress.get());
        return path;
    };
    co_return co_await runReportJob(std::move(job));
}

} // namespace corvantile
