/*
 * Exports attendance and financial reports as PDF and XLSX files and checks the results with
 * outside readers. Small builder functions supply fixed report data, the tests wait for an export
 * to give its path, and the file is then read with pdftotext, pdfinfo, pdffonts, unzip or a
 * workbook reader. Those command-line tools must be installed, or the checks that use them fail.
 * Fonts are loaded once before the tests, and the text language is switched for the Kurdish cases.
 * File names, rounding, column widths and progress are checked directly, without writing a file
 * where none is needed.
 */
#include "service_layer/attendance_report_export.h"
#include "service_layer/financial_report_export.h"
#include "service_layer/report_column_width.h"
#include "service_layer/report_files.h"
#include "service_layer/report_progress.h"
#include "support/text_language.h"
#include "utils/app_fonts.h"

#include "support/await_task.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_platform_services.h"
#include "support/test_env.h"
#include "support/workbook_reading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace corvantile;
using testsupport::awaitTask;

namespace {

// A tool that is missing, takes over 20 seconds or ends with an error gives a marked text instead
// of its output, so the reason shows up in the message of the check that fails. Arguments go to
// the program as a list without a shell, so spaces and Arabic letters in paths need no quoting.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20'000) || process.exitCode() != 0)
        return u"<failed: %1 %2>"_s.arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF in reading order, with the joined letter forms read back as plain letters.
QString pdfText(const QString &path, const QStringList &pages = {})
{
    // NFKC turns the presentation forms of Arabic letters back into the plain ones. Page options
    // such as -f 2 -l 2 come before the path, and the dash makes pdftotext write to standard
    // output.
    QString text = run(u"pdftotext"_s, pages + QStringList {path, u"-"_s}).normalized(QString::NormalizationForm_KC);
    // Extraction puts spaces inside some joined words; the texts are compared without any.
    text.remove(QRegularExpression(u"[\\x{202A}-\\x{202E}\\s]"_s));
    // Direction marks and whitespace are gone by now, so callers have to search for words written
    // without spaces.
    return text;
}

// An XLSX file is a ZIP archive; -p prints the entry without unpacking it to disk.
QString zipEntry(const QString &path, const QString &entry)
{
    return run(u"unzip"_s, {u"-p"_s, path, entry});
}

// The rows share the same figures: 2 days present out of 3 is 66.67 percent, which appears as 67%.
// Ids count from 0 but names from 1, so the first row is employee number 1.
QList<AttendanceMonthlyReportRow> summaryRows(int count)
{
    QList<AttendanceMonthlyReportRow> rows;
    for (int index = 0; index < count; ++index) {
        AttendanceMonthlyReportRow row;
        row.employeeId = QString::number(index);
        row.name = u"موظف رقم %1"_s.arg(index + 1);
        row.ratePercent = 200.0 / 3.0;
        row.presentDays = 2;
        row.onTimeDays = 1;
        row.lateDays = 1;
        row.absentDays = 1;
        row.workDays = 3;
        rows.append(row);
    }
    return rows;
}

// One day present out of 8 is 12.5 percent, chosen because it must appear as 13%. The totals are
// set by hand and do not follow from the single row.
EmployeeMonthAttendanceStats detailStats()
{
    EmployeeMonthAttendanceStats stats;
    stats.presentDays = 1;
    stats.workDays = 8;
    stats.rows.append({CivilDate {2025, 3, 10}, u"الاثنين، 10/03"_s, u"متأخر"_s, 0, u"AM 09:58"_s, u"PM 05:00"_s});
    return stats;
}

// The salary ends in a half, so rounding shows: 1234567.5 must appear as 1,234,568. The deduction
// is negative to test the sign, and amounts that are not set here must appear as zero.
MonthlyFinancialReport financialSummary()
{
    MonthlyFinancialReport report;
    report.year = 2025;
    report.month = 3;
    EmployeeMonthlyReportRow row;
    row.name = u"سارا أحمد"_s;
    row.baseSalary = 1234567.5;
    row.deductions = -2500;
    row.periodStart = u"2025-03-01"_s;
    row.periodEnd = u"2025-03-31"_s;
    report.rows.append(row);
    return report;
}

// The day is marked late, which the financial report shows as absent. Its negative net amount
// tests the sign in the daily table.
EmployeeDailyFinancialReport financialDetail()
{
    EmployeeDailyFinancialReport report;
    report.year = 2025;
    report.month = 3;
    report.employeeId = u"e-7"_s;
    report.name = u"سارا أحمد"_s;
    report.summary.baseSalary = 750000;
    report.summary.periodStart = u"2025-03-01"_s;
    report.summary.periodEnd = u"2025-03-31"_s;
    DailyFinancialReportRow day;
    day.date = u"2025-03-02"_s;
    day.attendanceStatus = u"late"_s;
    day.baseAmount = 25000;
    day.dayNet = -2500;
    report.days.append(day);
    return report;
}

// One cell a spreadsheet program should read, numbered from 1 as the program shows them (row 1, column A = 1).
struct SheetCell
{
    int row = 0;
    int column = 0;
    // The kind of value counts too: text expects a text cell, anything else a numeric one.
    QVariant value;
    QString format;
};

// Turns the sheet's numbering from 1 into array positions from 0. A row or column that does not
// exist gives an empty object, so a missing cell fails on its value.
QJsonObject cellAt(const QJsonArray &rows, int row, int column)
{
    return rows.at(row - 1).toArray().at(column - 1).toObject();
}

// Every column that holds a cell has its own width, room for its longest text at one digit's width a character
// (the program's default is about 8), and no more than the widest column.
void expectColumnsFitTheirText(const QJsonObject &sheet)
{
    // Keyed by the column number as text, counted from 1.
    const QJsonObject widths = sheet.value(u"widths"_s).toObject();
    QList<qsizetype> longest;
    for (const QJsonValue &row : sheet.value(u"rows"_s).toArray()) {
        const QJsonArray cells = row.toArray();
        // Rows can differ in length. The list grows to the longest row so far, and new columns
        // start at 0.
        longest.resize(std::max(longest.size(), cells.size()), 0);
        for (qsizetype column = 0; column < cells.size(); ++column) {
            const QJsonValue value = cells.at(column).toObject().value(u"value"_s);
            // Numbers are measured as plain digits, without the separators the format adds:
            // 1234568 counts as 7 characters though it is shown with 9.
            const qsizetype length = value.isString() ? value.toString().size() : value.toVariant().toString().size();
            longest[column] = std::max(longest.at(column), length);
        }
    }
    for (qsizetype column = 0; column < longest.size(); ++column) {
        const QString key = QString::number(column + 1);
        // A failing check here leaves this helper and not the test that called it, but it still
        // marks that test as failed.
        QVERIFY2(widths.contains(key), qPrintable(u"column %1 has no width"_s.arg(key)));
        const double width = widths.value(key).toDouble();
        // Text longer than the upper limit only needs a column as wide as that limit.
        QVERIFY2(width >= double(std::min(longest.at(column), qsizetype(ReportColumnWidth::widest))),
            qPrintable(u"column %1: %2 for %3 characters"_s.arg(key).arg(width).arg(longest.at(column))));
        QVERIFY(width <= ReportColumnWidth::widest);
    }
}

} // namespace

class TestReportExport final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fileNames_data();
    void fileNames();
    void rates_data();
    void rates();
    void money_data();
    void money();
    void period_data();
    void period();
    void attendanceLabel_data();
    void attendanceLabel();

    void pdfPagesFontsAndTitles_data();
    void pdfPagesFontsAndTitles();
    void latinLettersAndSpacesReadBackFromTheTextLayer();
    void pdfNamesItsTitleAndLanguage_data();
    void pdfNamesItsTitleAndLanguage();
    void longTableRepeatsItsHeadingOnTheNextPage();
    void emptySummaryKeepsTitleAndHeadingRow();
    void textWidths_data();
    void textWidths();
    void columnsStayWithinTheirBounds();
    void workbooksHoldOneSheetWithTheirCells_data();
    void workbooksHoldOneSheetWithTheirCells();
    void filesGoToAnOwnerOnlyFolderAndTheSecondExportWins();
    void progressReachesTheWholeWhenTheFileIsWritten_data();
    void progressReachesTheWholeWhenTheFileIsWritten();
    void progressNeverGoesBack();

    void handOffSuggestsTheNameAndFailsOnUnreadableFiles();

private:
    // Stands in for the platform services for the life of the class; the hand-off test uses its
    // file dialogs to answer a save and to see what was offered.
    testsupport::FakePlatformServices _services;
};

void TestReportExport::progressReachesTheWholeWhenTheFileIsWritten_data()
{
    // 0 and 1 are the attendance summary, 2 and 3 the financial detail, as PDF and then as XLSX.
    QTest::addColumn<int>("kind");
    QTest::newRow("attendance summary, PDF") << 0;
    QTest::newRow("attendance summary, XLSX") << 1;
    QTest::newRow("financial detail, PDF") << 2;
    QTest::newRow("financial detail, XLSX") << 3;
}

void TestReportExport::progressReachesTheWholeWhenTheFileIsWritten()
{
    QFETCH(int, kind);
    // Handed to the export as a shared pointer, so the test can still read the progress after the
    // task has ended.
    const auto progress = std::make_shared<ReportProgress>();
    QString path;
    if (kind == 0)
        path = awaitTask(AttendanceReportExport::exportSummaryPdf(2025, 3, summaryRows(200), progress));
    else if (kind == 1)
        path = awaitTask(AttendanceReportExport::exportSummaryExcel(2025, 3, summaryRows(200), progress));
    else if (kind == 2)
        path = awaitTask(FinancialReportExport::exportDetailPdf(financialDetail(), progress));
    else
        path = awaitTask(FinancialReportExport::exportDetailExcel(financialDetail(), progress));
    QVERIFY(QFileInfo::exists(path));
    // The summary has 200 rows and the detail a single day, so long and short reports alike must
    // end at exactly the whole.
    QCOMPARE(progress->share(), 1.0);
}

void TestReportExport::progressNeverGoesBack()
{
    ReportProgress progress;
    QCOMPARE(progress.share(), 0.0);
    // One step of four within the range from 0 to 0.4: 0 + 0.4 * 1/4 = 0.1.
    progress.reachStep(0, 0.4, 1, 4);
    QCOMPARE(progress.share(), 0.1);
    progress.reach(0.6);
    // A lower share than the one already reached is ignored.
    progress.reach(0.3);
    QCOMPARE(progress.share(), 0.6);
    // With a total of zero steps there is nothing to divide by, and the share goes straight to the
    // end of the range, here 1.
    progress.reachStep(0.6, 1, 3, 0);
    QCOMPARE(progress.share(), 1.0);
    // Values above 1 are cut to 1.
    progress.reach(7);
    QCOMPARE(progress.share(), 1.0);
}

void TestReportExport::initTestCase()
{
    // Done before the tests because the PDF checks look for the fonts by name.
    loadAppFonts();
}

// The names are produced while the table is being filled, so each row holds a finished name beside
// the expected one.
void TestReportExport::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("summary pdf") << AttendanceReportExport::summaryFileName(2025, 3, u"pdf"_s)
                                 << u"attendance_summary_2025_3.pdf"_s;
    QTest::newRow("summary xlsx") << AttendanceReportExport::summaryFileName(2025, 3, u"xlsx"_s)
                                  << u"attendance_summary_2025_3.xlsx"_s;
    QTest::newRow("arabic name kept") << AttendanceReportExport::detailFileName(u"موظف جديد"_s, 2025, 3, u"xlsx"_s)
                                      << u"attendance_detail_موظف_جديد_2025_3.xlsx"_s;
    // The space gives one underscore and the space with the opening bracket gives one more. The
    // closing bracket gives another, which stands next to the separator before the year, hence the
    // two underscores there.
    QTest::newRow("runs of other characters become one underscore") << AttendanceReportExport::detailFileName(
        u"Night shift (B)"_s, 2025, 3, u"pdf"_s) << u"attendance_detail_Night_shift_B__2025_3.pdf"_s;
    // An empty name still leaves its place, so the separators on both sides meet.
    QTest::newRow("empty name") << AttendanceReportExport::detailFileName(QString(), 2025, 3, u"pdf"_s)
                                << u"attendance_detail__2025_3.pdf"_s;
    // The two dots and the slash form one run and shrink to one underscore, which follows the
    // separator.
    QTest::newRow("path characters of a name") << AttendanceReportExport::detailFileName(u"../x/y"_s, 2025, 3, u"pdf"_s)
                                               << u"attendance_detail__x_y_2025_3.pdf"_s;
    QTest::newRow("financial summary") << FinancialReportExport::summaryFileName(2025, 3, u"pdf"_s)
                                       << u"financial_summary_2025_3.pdf"_s;
    QTest::newRow("financial summary without month")
        << FinancialReportExport::summaryFileName(0, 0, u"xlsx"_s) << u"financial_summary_0_0.xlsx"_s;
    QTest::newRow("normal employee id unchanged") << FinancialReportExport::detailFileName(
        u"emp_12-a"_s, 2025, 3, u"pdf"_s) << u"financial_detail_emp_12-a_2025_3.pdf"_s;
    // Employee ids follow another rule than names: each character is replaced on its own. The two
    // dots and the slash give three underscores, and the separator before them makes four.
    QTest::newRow("employee id with slash and dots") << FinancialReportExport::detailFileName(
        u"../a/b"_s, 2025, 3, u"xlsx"_s) << u"financial_detail____a_b_2025_3.xlsx"_s;
}

void TestReportExport::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(name, expected);
    // A slash would turn part of the name into a folder.
    QVERIFY(!name.contains(QLatin1Char('/')));
}

void TestReportExport::rates_data()
{
    QTest::addColumn<qint64>("present");
    QTest::addColumn<qint64>("work");
    QTest::addColumn<QString>("expected");
    // No work days must give 0% rather than a division by zero.
    QTest::newRow("no work days") << qint64(0) << qint64(0) << u"0%"_s;
    QTest::newRow("two of three rounds up") << qint64(2) << qint64(3) << u"67%"_s;
    QTest::newRow("one of eight: a half goes up") << qint64(1) << qint64(8) << u"13%"_s;
    QTest::newRow("all") << qint64(5) << qint64(5) << u"100%"_s;
}

void TestReportExport::rates()
{
    QFETCH(qint64, present);
    QFETCH(qint64, work);
    QFETCH(QString, expected);
    // Takes the counts through both functions, so a case such as 1 of 8 covers the step from 12.5
    // to 13%.
    const double percent = AttendanceReportExport::ratePercent(present, work);
    QCOMPARE(AttendanceReportExport::rateText(percent), expected);
}

void TestReportExport::money_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("expected");
    QTest::newRow("grouped, half up") << 1234567.5 << u"1,234,568"_s;
    // Mirrors the positive case: -1234.5 goes to -1,235 and not up to -1,234.
    QTest::newRow("negative half away from zero") << -1234.5 << u"-1,235"_s;
    // Rounding gives zero, and the minus sign must not remain in front of it.
    QTest::newRow("small negative is zero") << -0.4 << u"0"_s;
    QTest::newRow("three digits") << 999.0 << u"999"_s;
    QTest::newRow("four digits") << 1000.0 << u"1,000"_s;
}

void TestReportExport::money()
{
    QFETCH(double, amount);
    QFETCH(QString, expected);
    QCOMPARE(FinancialReportExport::_money(amount), expected);
}

void TestReportExport::period_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("detailLine");
    QTest::newRow("both dates") << u"2025-03-01"_s << u"2025-03-31"_s << u"2025/03/01 — 2025/03/31"_s
                                << u"من 2025/03/01 إلى 2025/03/31"_s;
    // One missing date empties both texts, so half a period is never shown.
    QTest::newRow("empty end") << u"2025-03-01"_s << QString() << QString() << QString();
    // A date without a day does not split into three parts, so the cycle leaves it as 2025-03. The
    // detail line replaces hyphens anyway and shows 2025/03.
    QTest::newRow("two parts stay") << u"2025-03"_s << u"2025-03-31"_s << u"2025-03 — 2025/03/31"_s
                                    << u"من 2025/03 إلى 2025/03/31"_s;
    QTest::newRow("time kept, every hyphen in the line")
        << u"2025-03-01T00:00:00"_s << u"2025-03-31"_s << u"2025/03/01T00:00:00 — 2025/03/31"_s
        << u"من 2025/03/01T00:00:00 إلى 2025/03/31"_s;
}

void TestReportExport::period()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, cycle);
    QFETCH(QString, detailLine);
    QCOMPARE(FinancialReportExport::_fmtPeriod(start, end), cycle);
    QCOMPARE(FinancialReportExport::_periodLine(start, end), detailLine);
}

void TestReportExport::attendanceLabel_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("arabicLabel");
    QTest::addColumn<QString>("kurdishLabel");
    QTest::newRow("complete") << u"complete"_s << u"حضور كامل"_s << u"ئامادەبوونی تەواو"_s;
    QTest::newRow("partial") << u"partial"_s << u"حضور جزئي"_s << u"ئامادەبوونی بەشێکی"_s;
    // Neither complete nor partial, so it gets the same label as an unknown or empty status.
    QTest::newRow("late counts as absent") << u"late"_s << u"غائب"_s << u"غیاب"_s;
    QTest::newRow("empty") << QString() << u"غائب"_s << u"غیاب"_s;
}

void TestReportExport::attendanceLabel()
{
    QFETCH(QString, status);
    QFETCH(QString, arabicLabel);
    QFETCH(QString, kurdishLabel);
    QCOMPARE(FinancialReportExport::_attLabel(status), arabicLabel);
    // The scope begins only here: the comparison above runs in Arabic, and the one below sees the
    // same status in Kurdish.
    const testsupport::TextLanguageScope kurdish(true);
    QCOMPARE(FinancialReportExport::_attLabel(status), kurdishLabel);
}

void TestReportExport::pdfPagesFontsAndTitles_data()
{
    // 0 is the attendance summary, 1 the attendance detail, 2 the financial summary and 3 the
    // financial detail. Summaries are expected in landscape and details in portrait.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("inKurdish");
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<QString>("title");
    // Names a PNG of the first page that is kept for looking at; the test only checks that it was
    // written.
    QTest::addColumn<QString>("picture");
    // The writer rounds the A4 box to whole points.
    const QString landscape = u"842 x 595 pts (A4)"_s;
    const QString portrait = u"595 x 842 pts (A4)"_s;
    QTest::newRow("attendance summary, arabic")
        << 0 << false << landscape << u"تقرير الحضور الشهري — 2025/03"_s << u"attendance_summary_ar"_s;
    QTest::newRow("attendance summary, kurdish")
        << 0 << true << landscape << u"الموظف"_s << u"attendance_summary_ckb"_s;
    QTest::newRow("attendance detail, arabic")
        << 1 << false << portrait << u"تفاصيل الحضور الشهرية"_s << u"attendance_detail_ar"_s;
    QTest::newRow("attendance detail, kurdish") << 1 << true << portrait << u"2025/03"_s << u"attendance_detail_ckb"_s;
    QTest::newRow("financial summary, arabic")
        << 2 << false << landscape << u"التقرير المالي — 2025/03"_s << u"financial_summary_ar"_s;
    QTest::newRow("financial summary, kurdish")
        << 2 << true << landscape << u"1,234,568"_s << u"financial_summary_ckb"_s;
    QTest::newRow("financial detail, arabic")
        << 3 << false << portrait << u"سارا أحمد — 2025/03"_s << u"financial_detail_ar"_s;
    QTest::newRow("financial detail, kurdish") << 3 << true << portrait << u"2025/03/31"_s << u"financial_detail_ckb"_s;
}

void TestReportExport::pdfPagesFontsAndTitles()
{
    QFETCH(int, kind);
    QFETCH(bool, inKurdish);
    QFETCH(QString, pageSize);
    QFETCH(QString, title);
    QFETCH(QString, picture);
    // Set before the export starts and kept until the test returns, so the whole report is made in
    // one language.
    const testsupport::TextLanguageScope language(inKurdish);
    QString path;
    if (kind == 0)
        path = awaitTask(AttendanceReportExport::exportSummaryPdf(2025, 3, summaryRows(3)));
    else if (kind == 1)
        path = awaitTask(AttendanceReportExport::exportDetailPdf(2025, 3, u"موظف جديد"_s, detailStats()));
    else if (kind == 2)
        path = awaitTask(FinancialReportExport::exportSummaryPdf(financialSummary()));
    else
        path = awaitTask(FinancialReportExport::exportDetailPdf(financialDetail()));
    QVERIFY(QFileInfo::exists(path));
    const QString info = run(u"pdfinfo"_s, {path});
    // The spaces after the label are the padding pdfinfo prints, so they are part of the match.
    QVERIFY2(info.contains(u"Page size:       "_s + pageSize), qPrintable(info));
    const QString fonts = run(u"pdffonts"_s, {path});
    const QStringList cairoLines = fonts.split(QLatin1Char('\n')).filter(u"Cairo"_s);
    QVERIFY2(!cairoLines.isEmpty(), qPrintable(fonts));
    // In the table pdffonts prints, the column after the encoding says whether the font is
    // embedded. Every Cairo line must therefore show Identity-H followed by yes.
    for (const QString &line : cairoLines)
        QVERIFY2(line.contains(QRegularExpression(u"Identity-H\\s+yes\\b"_s)), qPrintable(fonts));
    // The second font may appear only in Kurdish reports and must be absent from Arabic ones.
    QCOMPARE(fonts.contains(u"NotoKufiArabic"_s), inKurdish);
    // Noto Kufi Arabic builds letters from parts, which text extraction cannot read back: Kurdish rows look for the
    // parts drawn in Cairo, and the page pictures are looked at.
    const QString text = pdfText(path);
    // The expected title loses its spaces as well, to match what pdfText returns.
    QVERIFY2(text.contains(QString(title).remove(QLatin1Char(' '))), qPrintable(text));
    const QString pictureBase = QDir(testsupport::artifactsDir()).filePath(picture);
    // Draws page 1 at 90 dpi. -singlefile stops pdftoppm from adding a page number, so the file is
    // exactly the base name with .png.
    run(u"pdftoppm"_s,
        {u"-png"_s, u"-r"_s, u"90"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-singlefile"_s, path, pictureBase});
    QVERIFY(QFileInfo::exists(pictureBase + u".png"_s));
}

void TestReportExport::latinLettersAndSpacesReadBackFromTheTextLayer()
{
    EmployeeMonthAttendanceStats stats = detailStats();
    // Adds accented Latin letters and further times to a table that is otherwise mostly Arabic.
    stats.rows.append({CivilDate {2025, 3, 9}, u"الأحد، 09/03"_s, u"Ábc Ăde"_s, 0, u"AM 08:00"_s, u"PM 04:30"_s});
    const QString path = awaitTask(AttendanceReportExport::exportDetailPdf(2025, 3, u"موظف"_s, stats));
    // pdfText is not used here because it drops all spaces, and the spaces are part of what is
    // tested. simplified() only reduces each run of whitespace to one.
    const QString text = run(u"pdftotext"_s, {path, u"-"_s}).simplified();
    for (const QString &expected : {u"AM 09:58"_s, u"PM 05:00"_s, u"AM 08:00"_s, u"Ábc Ăde"_s})
        QVERIFY2(text.contains(expected), qPrintable(expected + u" in "_s + text));
}

void TestReportExport::pdfNamesItsTitleAndLanguage_data()
{
    QTest::addColumn<bool>("inKurdish");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("language");
    QTest::newRow("arabic") << false << u"تقرير الحضور الشهري — 2025/03"_s << u"ar"_s;
    QTest::newRow("kurdish") << true << u"ڕاپۆرتی مانگانەی ئامادەبوون — 2025/03"_s << u"ckb"_s;
}

void TestReportExport::pdfNamesItsTitleAndLanguage()
{
    QFETCH(bool, inKurdish);
    QFETCH(QString, title);
    QFETCH(QString, language);
    // The language is applied around the export task itself and not by a scope over the whole
    // test.
    const QString path = awaitTask(testsupport::inLanguage(
        inKurdish, [] { return AttendanceReportExport::exportSummaryPdf(2025, 3, summaryRows(1)); }));
    const QString info = run(u"pdfinfo"_s, {path});
    // The line break after the title makes sure that nothing follows it.
    QVERIFY2(info.contains(u"Title:           "_s + title + QLatin1Char('\n')), qPrintable(info));
    const QString metadata = run(u"pdfinfo"_s, {u"-meta"_s, path});
    // -meta prints the XMP metadata, a second place that names the title and also carries the
    // language. ckb is the language code for Central Kurdish.
    QVERIFY2(metadata.contains(u"<dc:language><rdf:Bag><rdf:li>"_s + language + u"</rdf:li>"_s), qPrintable(metadata));
    QVERIFY2(metadata.contains(u">"_s + title + u"</rdf:li>"_s), qPrintable(metadata));
}

void TestReportExport::longTableRepeatsItsHeadingOnTheNextPage()
{
    const QString path = awaitTask(AttendanceReportExport::exportSummaryPdf(2025, 3, summaryRows(200)));
    const QString info = run(u"pdfinfo"_s, {path});
    // The line break keeps this from matching page counts that merely begin with 1, such as 12.
    QVERIFY2(!info.contains(u"Pages:          1\n"_s), qPrintable(info));
    // Reads page 2 alone, so a heading found in it cannot come from the first page.
    const QString second = pdfText(path, {u"-f"_s, u"2"_s, u"-l"_s, u"2"_s});
    QVERIFY2(second.contains(u"أيامالعمل"_s), qPrintable(second.left(400)));
    QVERIFY(second.contains(u"الموظف"_s));
    // The column headings repeat on the second page, but the report title does not.
    QVERIFY(!second.contains(u"تقريرالحضورالشهري"_s));
}

void TestReportExport::emptySummaryKeepsTitleAndHeadingRow()
{
    const QString pdf = awaitTask(AttendanceReportExport::exportSummaryPdf(2025, 3, {}));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(u"تقريرالحضورالشهري—2025/03"_s), qPrintable(text));
    QVERIFY(text.contains(u"نسبةالحضور"_s));
    const QString xlsx = awaitTask(AttendanceReportExport::exportSummaryExcel(2025, 3, {}));
    const QString sheet = zipEntry(xlsx, u"xl/worksheets/sheet1.xml"_s);
    // Counts row elements in the sheet's XML: without employees, the heading row is the only one.
    QCOMPARE(sheet.count(u"<row "_s), 1);
}

void TestReportExport::textWidths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("other");
    QTest::addColumn<int>("order"); // -1: text is narrower than other, 0: as wide, 1: wider
    // Both spellings have the same four letters; the vowel signs sit above or below them.
    QTest::newRow("combining marks take no room") << u"مُحَمَّد"_s << u"محمد"_s << 0;
    QTest::newRow("direction marks take no room") << u"\u200F-2,500\u200E"_s << u"-2,500"_s << 0;
    // Four characters on each side, so the difference comes from the letters and not from the
    // length.
    QTest::newRow("arabic letters run wider than digits") << u"سارا"_s << u"1234"_s << 1;
    QTest::newRow("kurdish letters as wide as arabic ones") << u"ڕۆژی"_s << u"سارا"_s << 0;
    QTest::newRow("a longer name is wider") << u"موظف"_s << u"موظف جديد"_s << -1;
}

void TestReportExport::textWidths()
{
    QFETCH(QString, text);
    QFETCH(QString, other);
    QFETCH(int, order);
    const double width = ReportColumnWidth::ofText(text);
    const double otherWidth = ReportColumnWidth::ofText(other);
    // QCOMPARE compares doubles with a small tolerance, which suits widths that are added up from
    // parts.
    if (order == 0)
        QCOMPARE(width, otherWidth);
    else
        QVERIFY2(
            order > 0 ? width > otherWidth : width < otherWidth, qPrintable(u"%1 vs %2"_s.arg(width).arg(otherWidth)));
}

void TestReportExport::columnsStayWithinTheirBounds()
{
    // Without any text a column still keeps the smallest width.
    QCOMPARE(ReportColumnWidth::forWidestText(0), ReportColumnWidth::narrowest);
    // 500 letters would need far more than the limit, so the width stops at the widest value.
    QCOMPARE(
        ReportColumnWidth::forWidestText(ReportColumnWidth::ofText(QString(500, u'ن'))), ReportColumnWidth::widest);
    const double name = ReportColumnWidth::ofText(u"سارا أحمد"_s);
    // The column is wider than its text, which leaves some room beside it.
    QVERIFY(ReportColumnWidth::forWidestText(name) > name);
}

void TestReportExport::workbooksHoldOneSheetWithTheirCells_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("inKurdish");
    QTest::addColumn<QString>("sheetName");
    QTest::addColumn<int>("headingRow"); // 0: a plain sheet, without direction, widths, formats or frozen rows
    // A sample of cells to look up, not the whole content of the sheet.
    QTest::addColumn<QList<SheetCell>>("cells");
    const QString count = u"General"_s;
    const QString amount = u"#,##0"_s;
    // The first heading stays Arabic while the others are Kurdish. The rate is stored as the text
    // 67% and not as a number, whereas the days 3 and 2 are numeric.
    QTest::newRow("attendance summary, plain, kurdish headings but the employee, rate as text")
        << 0 << true << u"التقرير"_s << 0
        << QList<SheetCell> {{1, 1, u"الموظف"_s, count}, {1, 2, u"ڕۆژی کار"_s, count},
               {1, 8, u"ڕێژەی ئامادەبوون"_s, count}, {2, 1, u"موظف رقم 1"_s, count}, {2, 2, 3, count}, {2, 3, 2, count},
               {2, 8, u"67%"_s, count}};
    // Row 1 holds the name and the rate, row 2 the headings and row 3 the first day. The rate is 1
    // of 8 days, 12.5 percent, shown as 13%.
    QTest::newRow("attendance detail, plain, heading under the name line")
        << 1 << false << u"التقرير"_s << 0
        << QList<SheetCell> {{1, 1, u"موظف جديد"_s, count}, {1, 2, u"نسبة الحضور: 13%"_s, count},
               {2, 4, u"الانصراف"_s, count}, {3, 3, u"AM 09:58"_s, count}};
    // The salary 1234567.5 is stored as 1234568, so it is rounded before it is written and not
    // merely shown that way by the format.
    QTest::newRow("financial summary, kurdish, amounts grouped")
        << 2 << true << u"التقرير"_s << 1
        << QList<SheetCell> {{1, 2, u"دورة الراتب"_s, count}, {1, 3, u"موچە"_s, count},
               {2, 2, u"2025/03/01 — 2025/03/31"_s, count}, {2, 3, 1234568, amount}, {2, 5, -2500, amount},
               {2, 8, 0, amount}};
    // The date keeps its hyphens here, unlike the period in the summary, and the late day is
    // labelled absent.
    QTest::newRow("financial detail, amounts grouped")
        << 3 << false << u"التفاصيل"_s << 1
        << QList<SheetCell> {{1, 7, u"صافي اليوم"_s, count}, {2, 1, u"2025-03-02"_s, count}, {2, 2, u"غائب"_s, count},
               {2, 3, 25000, amount}, {2, 7, -2500, amount}};
}

void TestReportExport::workbooksHoldOneSheetWithTheirCells()
{
    QFETCH(int, kind);
    QFETCH(bool, inKurdish);
    QFETCH(QString, sheetName);
    QFETCH(int, headingRow);
    QFETCH(QList<SheetCell>, cells);
    const testsupport::TextLanguageScope language(inKurdish);
    QString path;
    if (kind == 0)
        path = awaitTask(AttendanceReportExport::exportSummaryExcel(2025, 3, summaryRows(2)));
    else if (kind == 1)
        path = awaitTask(AttendanceReportExport::exportDetailExcel(2025, 3, u"موظف جديد"_s, detailStats()));
    else if (kind == 2)
        path = awaitTask(FinancialReportExport::exportSummaryExcel(financialSummary()));
    else
        path = awaitTask(FinancialReportExport::exportDetailExcel(financialDetail()));
    const QJsonArray sheets = testsupport::readWorkbook(path).value(u"sheets"_s).toArray();
    QCOMPARE(sheets.size(), 1);
    const QJsonObject sheet = sheets.first().toObject();
    QCOMPARE(sheet.value(u"title"_s).toString(), sheetName);
    // Heading row 1 means a right-to-left sheet whose view is frozen at A2, so that row 1 stays
    // visible. Heading row 0 means none of this may be set.
    const bool laidOut = headingRow > 0;
    QCOMPARE(sheet.value(u"rightToLeft"_s).toBool(), laidOut);
    // The rows up to the heading stay in view; no column is frozen.
    QCOMPARE(sheet.value(u"frozen"_s).toString(), laidOut ? u"A%1"_s.arg(headingRow + 1) : QString());
    const QJsonArray rows = sheet.value(u"rows"_s).toArray();
    for (const SheetCell &expected : cells) {
        const QJsonObject cell = cellAt(rows, expected.row, expected.column);
        // QVariant compares numbers by value, so an int such as 3 equals the number read from JSON
        // whatever its type.
        QCOMPARE(cell.value(u"value"_s).toVariant(), expected.value);
        // Checked apart from the value, because it decides whether a spreadsheet can calculate
        // with the cell.
        const bool number = expected.value.typeId() != QMetaType::QString;
        QCOMPARE(cell.value(u"type"_s).toString(), number ? u"n"_s : u"s"_s);
        QCOMPARE(cell.value(u"format"_s).toString(), expected.format);
        // Rows count from 1, so on plain sheets, where headingRow is 0, no cell may be bold.
        QCOMPARE(cell.value(u"bold"_s).toBool(), expected.row == headingRow);
    }
    if (laidOut)
        expectColumnsFitTheirText(sheet);
    else
        QVERIFY(sheet.value(u"widths"_s).toObject().isEmpty());
}

void TestReportExport::filesGoToAnOwnerOnlyFolderAndTheSecondExportWins()
{
    const QString first = awaitTask(AttendanceReportExport::exportSummaryExcel(2025, 3, summaryRows(1)));
    const QString second = awaitTask(AttendanceReportExport::exportSummaryExcel(2025, 3, summaryRows(4)));
    // The name depends on the report and the month, not on the rows, so both exports write to the
    // same path.
    QCOMPARE(first, second);
    QCOMPARE(QFileInfo(first).absolutePath(), ReportFiles::directory());
    // Keeps just the read bits of group and others and the write bit of others; none of them may
    // be set.
    QCOMPARE(
        QFileInfo(ReportFiles::directory()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
        QFile::Permissions());
    // One heading and the four rows of the second export. The first export would have given two.
    QCOMPARE(zipEntry(second, u"xl/worksheets/sheet1.xml"_s).count(u"<row "_s), 5);
    // Hidden files are listed too, so a leftover with .partial in its name would be found either
    // way.
    QCOMPARE(QDir(ReportFiles::directory()).entryList(QDir::Hidden | QDir::Files).filter(u".partial"_s), QStringList());
}

void TestReportExport::handOffSuggestsTheNameAndFailsOnUnreadableFiles()
{
    const QString path = awaitTask(AttendanceReportExport::exportSummaryPdf(2025, 3, summaryRows(1)));
    const QString target = QDir(testsupport::artifactsDir()).filePath(u"saved_summary.pdf"_s);
    // Prepares an answer for one save only; the second share below finds none and acts as a
    // cancelled dialog.
    _services.fileDialogs->answerNextSave(target);
    awaitTask(FinancialReportExport::shareFile(path));
    // A reference to the fake's own list, so it shows the second request below without being
    // fetched again.
    const auto &requests = _services.fileDialogs->saveRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().suggestedName, u"attendance_summary_2025_3.pdf"_s);
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The dialog must be offered exactly the bytes that are on disk.
    QCOMPARE(requests.first().bytes, original.readAll());
    // A cancelled dialog completes normally.
    awaitTask(FinancialReportExport::shareFile(path));
    QCOMPARE(requests.size(), 2);
    QVERIFY_THROWS_EXCEPTION(
        std::exception, awaitTask(FinancialReportExport::shareFile(ReportFiles::directory() + u"/missing.pdf"_s)));
    // A path that ends in a slash has no file name, so the suggestion falls back to a fixed word.
    QCOMPARE(FinancialReportExport::suggestedName(u"/tmp/"_s), u"export"_s);
}

// Unlike a guiless main, this one creates a GUI application, which Qt needs for working with
// fonts.
QTEST_MAIN(TestReportExport)
#include "tst_report_export.moc"
