/*
 * Builds the monthly summary and the per-employee daily detail as PDF or XLSX files and passes a
 * written file to the save dialog. Each export first gathers its headings, then moves the report
 * into a self-contained job that fills a table, writes it and returns the path; runReportJob runs
 * that job and the coroutine awaits it. The PDF and workbook versions of a report take the same
 * fields but order the columns differently and format amounts differently. Headings and row cells
 * are matched by position alone, so a column must be added, moved or removed in both lists
 * together.
 */
#include "service_layer/financial_report_export.h"

#include "service_layer/report_progress.h"

#include "core/money_format.h"
#include "l10n/app_l10n.h"
#include "service_layer/report_files.h"
#include "service_layer/report_job.h"
#include "service_layer/report_table_pdf.h"
#include "service_layer/report_workbook.h"

#include "platform/plugin_registry.h"
#include "platform/save_dialog_service.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

ReportWorkbook::Amount wholeAmount(double amount)
{
    return {std::isfinite(amount) ? std::llround(amount) : 0};
}

// Throws instead of returning empty data, so an export stops before anything is rendered or
// written without its font.
QByteArray readFont(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing font " + path.toStdString());
    QByteArray data = file.readAll();
    if (data.isEmpty())
        throw std::runtime_error("empty font " + path.toStdString());
    return data;
}

// Pads to at least two digits: 3 gives "03" and 12 stays "12".
QString twoDigits(qint64 value)
{
    return u"%1"_s.arg(value, 2, 10, QLatin1Char('0'));
}

// All fixed headings, translated when the object is built. Each export builds one before its job
// starts and the job keeps a copy, so these texts do not change while it runs. The texts of
// _attLabel and _periodLine are looked up inside the job instead.
struct Headings
{
    QString employee, cycle, summarySheet, detailSheet;
    QString salary, bonuses, deductions, previous, paidMonth, remaining, day, attendance, paidDay, dayNet, notes;

    // The "//:" lines are notes that Qt's lupdate hands to translators; each must stay directly
    // before the translate call it belongs to.
    Headings()
        : employee(
            //: A text of the financial report export.
            //: Stays Arabic in the Kurdish interface too.
            QCoreApplication::translate("FinancialReportExport", "الموظف"))
        , cycle(
              //: A text of the financial report export.
              //: Stays Arabic in the Kurdish interface too.
              QCoreApplication::translate("FinancialReportExport", "دورة الراتب"))
        , summarySheet(
              //: A text of the financial report export.
              //: Stays Arabic in the Kurdish interface too.
              QCoreApplication::translate("FinancialReportExport", "التقرير"))
        , detailSheet(
              //: A text of the financial report export.
              //: Stays Arabic in the Kurdish interface too.
              QCoreApplication::translate("FinancialReportExport", "التفاصيل"))
        //: A text of the financial report export.
        , salary(QCoreApplication::translate("FinancialReportExport", "الراتب"))
        //: A text of the financial report export.
        , bonuses(QCoreApplication::translate("FinancialReportExport", "المكافآت"))
        //: A text of the financial report export.
        , deductions(QCoreApplication::translate("FinancialReportExport", "الخصومات"))
        , previous(QCoreApplication::translate("FinancialReportExport", "صرف مستحقات الشهر السابق (مرجع)"))
        , paidMonth(QCoreApplication::translate("FinancialReportExport", "المصروف لمستحقات هذا الشهر"))
        //: A text of the financial report export.
        , remaining(QCoreApplication::translate("FinancialReportExport", "المتبقي"))
        //: A text of the financial report export.
        , day(QCoreApplication::translate("FinancialReportExport", "اليوم"))
        //: A text of the financial report export.
        , attendance(QCoreApplication::translate("FinancialReportExport", "الحضور"))
        //: A text of the financial report export.
        , paidDay(QCoreApplication::translate("FinancialReportExport", "مصروف"))
        //: A text of the financial report export.
        , dayNet(QCoreApplication::translate("FinancialReportExport", "صافي اليوم"))
        //: A text of the financial report export.
        , notes(QCoreApplication::translate("FinancialReportExport", "ملاحظات"))
    { }
};

} // namespace

// The month is not padded and the extension comes without its dot: 2025, 3 and "pdf" give
// "financial_summary_2025_3.pdf".
QString FinancialReportExport::summaryFileName(qint64 year, qint64 month, const QString &extension)
{
    return u"financial_summary_%1_%2.%3"_s.arg(year).arg(month).arg(extension);
}

QString FinancialReportExport::detailFileName(
    const QString &employeeId, qint64 year, qint64 month, const QString &extension)
{
    QString safe = employeeId;
    // Works on UTF-16 units, so "A 7/b" becomes "A_7_b" and a character outside the basic plane
    // becomes two underscores.
    for (QChar &character : safe) {
        const char16_t unit = character.unicode();
        const bool kept = (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z')
            || (unit >= u'0' && unit <= u'9') || unit == u'_' || unit == u'-';
        if (!kept)
            character = u'_';
    }
    // The chained arg calls depend on the replacement above: a "%" in the id is already "_", so
    // year and month cannot land in a marker that came with the id.
    return u"financial_detail_%1_%2_%3.%4"_s.arg(safe).arg(year).arg(month).arg(extension);
}

QString FinancialReportExport::suggestedName(const QString &path)
{
    // A path without "/" is returned whole; one that ends in "/" has an empty last section and
    // falls back to "export".
    const QString last = path.section(QLatin1Char('/'), -1);
    return last.isEmpty() ? u"export"_s : last;
}

QByteArray FinancialReportExport::_cairoFont()
{
    return readFont(u":/fonts/Cairo-400.ttf"_s);
}

QByteArray FinancialReportExport::_cairoBoldFont()
{
    return readFont(u":/fonts/Cairo-700.ttf"_s);
}

QString FinancialReportExport::_money(double amount)
{
    return groupedWholeAmount(amount);
}

QString FinancialReportExport::_fmtPeriod(const QString &start, const QString &end)
{
    // Only a text of exactly three parts is rewritten: "2025-03-01" becomes "2025/03/01", while
    // "2025-03" stays as it is.
    const auto side = [](const QString &text) {
        const QStringList parts = text.split(QLatin1Char('-'));
        return parts.size() == 3 ? parts.join(QLatin1Char('/')) : text;
    };
    const QString from = start.isEmpty() ? QString() : side(start);
    const QString to = end.isEmpty() ? QString() : side(end);
    // A period with one end missing gives an empty cell, not half a range.
    if (from.isEmpty() || to.isEmpty())
        return {};
    return from + u" — "_s + to;
}

// Any status other than the two tested, an empty one included, is shown as absent.
QString FinancialReportExport::_attLabel(const QString &status)
{
    if (status == u"complete"_s)
        //: A text of the financial report export.
        return QCoreApplication::translate("FinancialReportExport", "حضور كامل");
    if (status == u"partial"_s)
        //: A text of the financial report export.
        return QCoreApplication::translate("FinancialReportExport", "حضور جزئي");
    //: A text of the financial report export.
    return QCoreApplication::translate("FinancialReportExport", "غائب");
}

QString FinancialReportExport::_periodLine(const QString &start, const QString &end)
{
    if (start.isEmpty() || end.isEmpty())
        return {};
    // Unlike _fmtPeriod, this replaces every "-", whatever the number of parts.
    QString from = start;
    QString to = end;
    from.replace(QLatin1Char('-'), QLatin1Char('/'));
    to.replace(QLatin1Char('-'), QLatin1Char('/'));
    // The two-argument arg fills both markers in one pass, so a "%2" inside the first text would
    // not be replaced.
    return QCoreApplication::translate("FinancialReportExport", "من %1 إلى %2").arg(from, to);
}

QCoro::Task<QString> FinancialReportExport::exportSummaryPdf(
    MonthlyFinancialReport report, std::shared_ptr<ReportProgress> progress)
{
    // Language, headings and title are settled here, before the job is handed over, and captured
    // by value.
    const bool kurdish = interfaceIsKurdish();
    const Headings h;
    //: A title of the financial report export.
    const QString titleText = QCoreApplication::translate("FinancialReportExport", "التقرير المالي");
    auto job = [progress, h, titleText, kurdish, report = std::move(report)] {
        ReportTablePdf pdf;
        // A raw pointer is enough because the job also captures the shared_ptr, which keeps the
        // object alive until the job is gone. It is null when the caller gave no progress.
        pdf.progress = progress.get();
        pdf.language = kurdish ? u"ckb"_s : u"ar"_s;
        pdf.fonts = {_cairoFont(), _cairoBoldFont()};
        pdf.landscape = true;
        const QString title
            = titleText + u" — "_s + QString::number(report.year) + QLatin1Char('/') + twoDigits(report.month);
        pdf.lines = {{title, 16, true, 12}};
        // The employee stands last here but first in the workbook; the cells below follow this
        // order.
        pdf.headings = {h.salary, h.bonuses, h.deductions, h.previous, h.paidMonth, h.remaining, h.cycle, h.employee};
        pdf.rows.reserve(report.rows.size());
        for (const EmployeeMonthlyReportRow &row : report.rows)
            pdf.rows.append({_money(row.baseSalary), _money(row.bonuses), _money(row.deductions),
                _money(row.previousPayout), _money(row.paidInMonth), _money(row.netRemaining),
                _fmtPeriod(row.periodStart, row.periodEnd), row.name});
        QString path = ReportFiles::pathFor(summaryFileName(report.year, report.month, u"pdf"_s));
        // render() finishes before writeAtomically is entered, so a failure while rendering leaves
        // the target file untouched.
        ReportFiles::writeAtomically(path, pdf.render());
        return path;
    };
    co_return co_await runReportJob(std::move(job));
}

QCoro::Task<QString> FinancialReportExport::exportSummaryExcel(
    MonthlyFinancialReport report, std::shared_ptr<ReportProgress> progress)
{
    const Headings h;
    auto job = [progress, h, report = std::move(report)] {
        // The workbook needs neither fonts nor the interface language, so the headings are all
        // that is prepared outside the job.
        ReportWorkbook book(h.summarySheet);
        book.appendHeadingRow(
            {h.employee, h.cycle, h.salary, h.bonuses, h.deductions, h.previous, h.paidMonth, h.remaining});
        // The remaining amount is taken from the report, not worked out from the other cells. As
        // each cell is rounded alone, a row may not add up to the last unit.
        for (const EmployeeMonthlyReportRow &row : report.rows)
            book.appendRow({row.name, _fmtPeriod(row.periodStart, row.periodEnd), wholeAmount(row.baseSalary),
                wholeAmount(row.bonuses), wholeAmount(row.deductions), wholeAmount(row.previousPayout),
                wholeAmount(row.paidInMonth), wholeAmount(row.netRemaining)});
        QString path = ReportFiles::pathFor(summaryFileName(report.year, report.month, u"xlsx"_s));
        book.writeTo(path, progress.get());
        return path;
    };
    co_return co_await runReportJob(std::move(job));
}

QCoro::Task<QString> FinancialReportExport::exportDetailPdf(
    EmployeeDailyFinancialReport report, std::shared_ptr<ReportProgress> progress)
{
    const bool kurdish = interfaceIsKurdish();
    const Headings h;
    auto job = [progress, h, kurdish, report = std::move(report)] {
        ReportTablePdf pdf;
        pdf.progress = progress.get();
        pdf.language = kurdish ? u"ckb"_s : u"ar"_s;
        pdf.fonts = {_cairoFont(), _cairoBoldFont()};
        // A reference into the report that the job owns, so it stays valid for the whole run.
        const EmployeeMonthlyReportRow &sum = report.summary;
        const QString title
            = report.name + u" — "_s + QString::number(report.year) + QLatin1Char('/') + twoDigits(report.month);
        const QString period = _periodLine(sum.periodStart, sum.periodEnd);
        const QString totals = h.salary + u": "_s + _money(sum.baseSalary) + u" | "_s + h.bonuses + u": "_s
            + _money(sum.bonuses) + u" | "_s + h.deductions + u": "_s + _money(sum.deductions) + u" | "_s + h.remaining
            + u": "_s + _money(sum.netRemaining);
        // Without a period its line is dropped and the title takes over that line's last number: 8
        // + 6 = 14. The last numbers then sum to 26 in both cases, as 14 + 12 or 8 + 6 + 12.
        if (period.isEmpty())
            pdf.lines = {{title, 14, true, 8 + 6}, {totals, 9, false, 12}};
        else
            pdf.lines = {{title, 14, true, 8}, {period, 9, false, 6}, {totals, 9, false, 12}};
        // Exactly the reverse of the column order in exportDetailExcel, from the notes to the day.
        pdf.headings = {h.notes, h.dayNet, h.paidDay, h.deductions, h.bonuses, h.salary, h.attendance, h.day};
        pdf.headingPointSize = 8;
        pdf.cellPointSize = 7;
        // A day without notes still gets an empty cell, which keeps the other cells under their
        // headings.
        for (const DailyFinancialReportRow &day : report.days)
            pdf.rows.append(
                {day.notes.value_or(QString()), _money(day.dayNet), _money(day.paid), _money(day.deductions),
                    _money(day.bonuses), _money(day.baseAmount), _attLabel(day.attendanceStatus), day.date});
        QString path = ReportFiles::pathFor(detailFileName(report.employeeId, report.year, report.month, u"pdf"_s));
        ReportFiles::writeAtomically(path, pdf.render());
        return path;
    };
    co_return co_await runReportJob(std::move(job));
}

QCoro::Task<QString> FinancialReportExport::exportDetailExcel(
    EmployeeDailyFinancialReport report, std::shared_ptr<ReportProgress> progress)
{
    const Headings h;
    auto job = [progress, h, report = std::move(report)] {
        ReportWorkbook book(h.detailSheet);
        book.appendHeadingRow({h.day, h.attendance, h.salary, h.bonuses, h.deductions, h.paidDay, h.dayNet, h.notes});
        // Days are written in the order of the report; nothing is sorted or summed here.
        for (const DailyFinancialReportRow &day : report.days)
            book.appendRow({day.date, _attLabel(day.attendanceStatus), wholeAmount(day.baseAmount),
                wholeAmount(day.bonuses), wholeAmount(day.deductions), wholeAmount(day.paid), wholeAmount(day.dayNet),
                day.notes.value_or(QString())});
        QString path = ReportFiles::pathFor(detailFileName(report.employeeId, report.year, report.month, u"xlsx"_s));
        book.writeTo(path, progress.get());
        return path;
    };
    co_return co_await runReportJob(std::move(job));
}

// Reads the whole file into memory on the calling thread, not through runReportJob.
QCoro::Task<> FinancialReportExport::shareFile(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    QByteArray bytes = file.readAll();
    // Closed before the dialog is awaited, so the file is not held open while the user decides.
    file.close();
    // Fetched after the read, so an unreadable file fails before any dialog is asked for.
    const auto dialog = platform::PluginRegistry::instance().require<platform::SaveDialogService>();
    QString name = suggestedName(path);
    co_await dialog->saveFile(std::move(bytes), std::move(name));
}

} // namespace corvantile
