#include "l10n/app_localizations.h"
#include "service_layer/attendance_report_export.h"
#include "service_layer/financial_report_export.h"
#include "service_layer/report_files.h"
#include "utils/app_fonts.h"

#include "support/await_task.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_platform_services.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace corvantile;
using testsupport::awaitTask;

namespace {

const AppLocalizations &arabic()
{
    return lookupAppLocalizations(QLocale(QLocale::Arabic));
}

const AppLocalizations &kurdish()
{
    return lookupAppLocalizations(QLocale(QLocale::CentralKurdish));
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20'000) || process.exitCode() != 0)
        return QStringLiteral("<failed: %1 %2>").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF in reading order, with the joined letter forms read back as plain letters.
QString pdfText(const QString &path, const QStringList &pages = {})
{
    QString text = run(QStringLiteral("pdftotext"), pages + QStringList {path, QStringLiteral("-")})
                       .normalized(QString::NormalizationForm_KC);
    // Extraction puts spaces inside some joined words; the texts are compared without any.
    text.remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}\\s]")));
    return text;
}

QString zipEntry(const QString &path, const QString &entry)
{
    return run(QStringLiteral("unzip"), {QStringLiteral("-p"), path, entry});
}

QList<AttendanceMonthlyReportRow> summaryRows(int count)
{
    QList<AttendanceMonthlyReportRow> rows;
    for (int index = 0; index < count; ++index) {
        AttendanceMonthlyReportRow row;
        row.employeeId = QString::number(index);
        row.name = QStringLiteral("موظف رقم %1").arg(index + 1);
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

EmployeeMonthAttendanceStats detailStats()
{
    EmployeeMonthAttendanceStats stats;
    stats.presentDays = 1;
    stats.workDays = 8;
    stats.rows.append({CivilDate {2025, 3, 10}, QStringLiteral("الاثنين، 10/03"), QStringLiteral("متأخر"), 0,
        QStringLiteral("AM 09:58"), QStringLiteral("PM 05:00")});
    return stats;
}

MonthlyFinancialReport financialSummary()
{
    MonthlyFinancialReport report;
    report.year = 2025;
    report.month = 3;
    EmployeeMonthlyReportRow row;
    row.name = QStringLiteral("سارا أحمد");
    row.baseSalary = 1234567.5;
    row.deductions = -2500;
    row.periodStart = QStringLiteral("2025-03-01");
    row.periodEnd = QStringLiteral("2025-03-31");
    report.rows.append(row);
    return report;
}

EmployeeDailyFinancialReport financialDetail()
{
    EmployeeDailyFinancialReport report;
    report.year = 2025;
    report.month = 3;
    report.employeeId = QStringLiteral("e-7");
    report.name = QStringLiteral("سارا أحمد");
    report.summary.baseSalary = 750000;
    report.summary.periodStart = QStringLiteral("2025-03-01");
    report.summary.periodEnd = QStringLiteral("2025-03-31");
    DailyFinancialReportRow day;
    day.date = QStringLiteral("2025-03-02");
    day.attendanceStatus = QStringLiteral("late");
    day.baseAmount = 25000;
    day.dayNet = -2500;
    report.days.append(day);
    return report;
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
    void longTableRepeatsItsHeadingOnTheNextPage();
    void emptySummaryKeepsTitleAndHeadingRow();
    void workbooksHoldOneSheetWithTheirCells_data();
    void workbooksHoldOneSheetWithTheirCells();
    void filesGoToAnOwnerOnlyFolderAndTheSecondExportWins();

    void handOffSuggestsTheNameAndFailsOnUnreadableFiles();

private:
    testsupport::FakePlatformServices _services;
};

void TestReportExport::initTestCase()
{
    loadAppFonts();
}

void TestReportExport::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("summary pdf") << AttendanceReportExport::summaryFileName(2025, 3, QStringLiteral("pdf"))
                                 << QStringLiteral("attendance_summary_2025_3.pdf");
    QTest::newRow("summary xlsx") << AttendanceReportExport::summaryFileName(2025, 3, QStringLiteral("xlsx"))
                                  << QStringLiteral("attendance_summary_2025_3.xlsx");
    QTest::newRow("arabic name kept") << AttendanceReportExport::detailFileName(QStringLiteral("موظف جديد"), 2025, 3,
        QStringLiteral("xlsx")) << QStringLiteral("attendance_detail_موظف_جديد_2025_3.xlsx");
    QTest::newRow("runs of other characters become one underscore")
        << AttendanceReportExport::detailFileName(QStringLiteral("Night shift (B)"), 2025, 3, QStringLiteral("pdf"))
        << QStringLiteral("attendance_detail_Night_shift_B__2025_3.pdf");
    QTest::newRow("empty name") << AttendanceReportExport::detailFileName(QString(), 2025, 3, QStringLiteral("pdf"))
                                << QStringLiteral("attendance_detail__2025_3.pdf");
    QTest::newRow("path characters of a name") << AttendanceReportExport::detailFileName(QStringLiteral("../x/y"), 2025,
        3, QStringLiteral("pdf")) << QStringLiteral("attendance_detail__x_y_2025_3.pdf");
    QTest::newRow("financial summary") << FinancialReportExport::summaryFileName(2025, 3, QStringLiteral("pdf"))
                                       << QStringLiteral("financial_summary_2025_3.pdf");
    QTest::newRow("financial summary without month") << FinancialReportExport::summaryFileName(
        0, 0, QStringLiteral("xlsx")) << QStringLiteral("financial_summary_0_0.xlsx");
    QTest::newRow("normal employee id unchanged") << FinancialReportExport::detailFileName(QStringLiteral("emp_12-a"),
        2025, 3, QStringLiteral("pdf")) << QStringLiteral("financial_detail_emp_12-a_2025_3.pdf");
    QTest::newRow("employee id with slash and dots") << FinancialReportExport::detailFileName(QStringLiteral("../a/b"),
        2025, 3, QStringLiteral("xlsx")) << QStringLiteral("financial_detail____a_b_2025_3.xlsx");
}

void TestReportExport::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(name, expected);
    QVERIFY(!name.contains(QLatin1Char('/')));
}

void TestReportExport::rates_data()
{
    QTest::addColumn<qint64>("present");
    QTest::addColumn<qint64>("work");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no work days") << qint64(0) << qint64(0) << QStringLiteral("0%");
    QTest::newRow("two of three rounds up") << qint64(2) << qint64(3) << QStringLiteral("67%");
    QTest::newRow("one of eight: a half goes up") << qint64(1) << qint64(8) << QStringLiteral("13%");
    QTest::newRow("all") << qint64(5) << qint64(5) << QStringLiteral("100%");
}

void TestReportExport::rates()
{
    QFETCH(qint64, present);
    QFETCH(qint64, work);
    QFETCH(QString, expected);
    QCOMPARE(AttendanceReportExport::rateText(AttendanceReportExport::ratePercent(present, work)), expected);
}

void TestReportExport::money_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("expected");
    QTest::newRow("grouped, half up") << 1234567.5 << QStringLiteral("1,234,568");
    QTest::newRow("negative half away from zero") << -1234.5 << QStringLiteral("-1,235");
    QTest::newRow("small negative is zero") << -0.4 << QStringLiteral("0");
    QTest::newRow("three digits") << 999.0 << QStringLiteral("999");
    QTest::newRow("four digits") << 1000.0 << QStringLiteral("1,000");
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
    QTest::newRow("both dates") << QStringLiteral("2025-03-01") << QStringLiteral("2025-03-31")
                                << QStringLiteral("2025/03/01 — 2025/03/31")
                                << QStringLiteral("من 2025/03/01 إلى 2025/03/31");
    QTest::newRow("empty end") << QStringLiteral("2025-03-01") << QString() << QString() << QString();
    QTest::newRow("two parts stay") << QStringLiteral("2025-03") << QStringLiteral("2025-03-31")
                                    << QStringLiteral("2025-03 — 2025/03/31")
                                    << QStringLiteral("من 2025/03 إلى 2025/03/31");
    QTest::newRow("time kept, every hyphen in the line")
        << QStringLiteral("2025-03-01T00:00:00") << QStringLiteral("2025-03-31")
        << QStringLiteral("2025/03/01T00:00:00 — 2025/03/31")
        << QStringLiteral("من 2025/03/01T00:00:00 إلى 2025/03/31");
}

void TestReportExport::period()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, cycle);
    QFETCH(QString, detailLine);
    QCOMPARE(FinancialReportExport::_fmtPeriod(start, end), cycle);
    QCOMPARE(FinancialReportExport::_periodLine(false, start, end), detailLine);
}

void TestReportExport::attendanceLabel_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("arabicLabel");
    QTest::addColumn<QString>("kurdishLabel");
    QTest::newRow("complete") << QStringLiteral("complete") << QStringLiteral("حضور كامل")
                              << QStringLiteral("ئامادەبوونی تەواو");
    QTest::newRow("partial") << QStringLiteral("partial") << QStringLiteral("حضور جزئي")
                             << QStringLiteral("ئامادەبوونی بەشێکی");
    QTest::newRow("late counts as absent")
        << QStringLiteral("late") << QStringLiteral("غائب") << QStringLiteral("غیاب");
    QTest::newRow("empty") << QString() << QStringLiteral("غائب") << QStringLiteral("غیاب");
}

void TestReportExport::attendanceLabel()
{
    QFETCH(QString, status);
    QFETCH(QString, arabicLabel);
    QFETCH(QString, kurdishLabel);
    QCOMPARE(FinancialReportExport::_attLabel(false, status), arabicLabel);
    QCOMPARE(FinancialReportExport::_attLabel(true, status), kurdishLabel);
}

void TestReportExport::pdfPagesFontsAndTitles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("inKurdish");
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("picture");
    // The writer rounds the A4 box to whole points.
    const QString landscape = QStringLiteral("842 x 595 pts (A4)");
    const QString portrait = QStringLiteral("595 x 842 pts (A4)");
    QTest::newRow("attendance summary, arabic")
        << 0 << false << landscape << QStringLiteral("تقرير الحضور الشهري — 2025/03")
        << QStringLiteral("attendance_summary_ar");
    QTest::newRow("attendance summary, kurdish")
        << 0 << true << landscape << QStringLiteral("الموظف") << QStringLiteral("attendance_summary_ckb");
    QTest::newRow("attendance detail, arabic")
        << 1 << false << portrait << QStringLiteral("تفاصيل الحضور الشهرية") << QStringLiteral("attendance_detail_ar");
    QTest::newRow("attendance detail, kurdish")
        << 1 << true << portrait << QStringLiteral("2025/03") << QStringLiteral("attendance_detail_ckb");
    QTest::newRow("financial summary, arabic") << 2 << false << landscape << QStringLiteral("التقرير المالي — 2025/03")
                                               << QStringLiteral("financial_summary_ar");
    QTest::newRow("financial summary, kurdish")
        << 2 << true << landscape << QStringLiteral("1,234,568") << QStringLiteral("financial_summary_ckb");
    QTest::newRow("financial detail, arabic")
        << 3 << false << portrait << QStringLiteral("سارا أحمد — 2025/03") << QStringLiteral("financial_detail_ar");
    QTest::newRow("financial detail, kurdish")
        << 3 << true << portrait << QStringLiteral("2025/03/31") << QStringLiteral("financial_detail_ckb");
}

void TestReportExport::pdfPagesFontsAndTitles()
{
    QFETCH(int, kind);
    QFETCH(bool, inKurdish);
    QFETCH(QString, pageSize);
    QFETCH(QString, title);
    QFETCH(QString, picture);
    const AppLocalizations &l10n = inKurdish ? kurdish() : arabic();
    QString path;
    if (kind == 0)
        path = awaitTask(AttendanceReportExport::exportSummaryPdf(l10n, 2025, 3, summaryRows(3)));
    else if (kind == 1)
        path = awaitTask(
            AttendanceReportExport::exportDetailPdf(l10n, 2025, 3, QStringLiteral("موظف جديد"), detailStats()));
    else if (kind == 2)
        path = awaitTask(FinancialReportExport::exportSummaryPdf(l10n, financialSummary()));
    else
        path = awaitTask(FinancialReportExport::exportDetailPdf(l10n, financialDetail()));
    QVERIFY(QFileInfo::exists(path));
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QStringLiteral("Page size:       ") + pageSize), qPrintable(info));
    const QString fonts = run(QStringLiteral("pdffonts"), {path});
    const QStringList cairoLines = fonts.split(QLatin1Char('\n')).filter(QStringLiteral("Cairo"));
    QVERIFY2(!cairoLines.isEmpty(), qPrintable(fonts));
    for (const QString &line : cairoLines)
        QVERIFY2(line.contains(QRegularExpression(QStringLiteral("Identity-H\\s+yes\\b"))), qPrintable(fonts));
    QCOMPARE(fonts.contains(QStringLiteral("NotoKufiArabic")), inKurdish);
    // Noto Kufi Arabic builds letters from parts, which text extraction cannot read back: Kurdish rows look for the
    // parts drawn in Cairo, and the page pictures are looked at.
    const QString text = pdfText(path);
    QVERIFY2(text.contains(QString(title).remove(QLatin1Char(' '))), qPrintable(text));
    const QString pictureBase = QDir(testsupport::artifactsDir()).filePath(picture);
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"), QStringLiteral("-f"), QStringLiteral("1"),
            QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), path, pictureBase});
    QVERIFY(QFileInfo::exists(pictureBase + QStringLiteral(".png")));
}

void TestReportExport::longTableRepeatsItsHeadingOnTheNextPage()
{
    const QString path = awaitTask(AttendanceReportExport::exportSummaryPdf(arabic(), 2025, 3, summaryRows(200)));
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(!info.contains(QStringLiteral("Pages:          1\n")), qPrintable(info));
    const QString second
        = pdfText(path, {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2")});
    QVERIFY2(second.contains(QStringLiteral("أيامالعمل")), qPrintable(second.left(400)));
    QVERIFY(second.contains(QStringLiteral("الموظف")));
    QVERIFY(!second.contains(QStringLiteral("تقريرالحضورالشهري")));
}

void TestReportExport::emptySummaryKeepsTitleAndHeadingRow()
{
    const QString pdf = awaitTask(AttendanceReportExport::exportSummaryPdf(arabic(), 2025, 3, {}));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("تقريرالحضورالشهري—2025/03")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("نسبةالحضور")));
    const QString xlsx = awaitTask(AttendanceReportExport::exportSummaryExcel(arabic(), 2025, 3, {}));
    const QString sheet = zipEntry(xlsx, QStringLiteral("xl/worksheets/sheet1.xml"));
    QCOMPARE(sheet.count(QStringLiteral("<row ")), 1);
}

void TestReportExport::workbooksHoldOneSheetWithTheirCells_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("inKurdish");
    QTest::addColumn<QString>("sheetName");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("attendance summary, kurdish headings but the employee")
        << 0 << true << QStringLiteral("التقرير")
        << QStringList {QStringLiteral("الموظف"), QStringLiteral("ڕۆژی کار"), QStringLiteral("ڕێژەی ئامادەبوون"),
               QStringLiteral("67%")}
        << QStringList {QStringLiteral("<v>3</v>"), QStringLiteral("<v>2</v>")};
    QTest::newRow("attendance detail") << 1 << false << QStringLiteral("التقرير")
                                       << QStringList {QStringLiteral("موظف جديد"), QStringLiteral("نسبة الحضور: 13%"),
                                              QStringLiteral("الانصراف"), QStringLiteral("AM 09:58")}
                                       << QStringList {};
    QTest::newRow("financial summary, kurdish")
        << 2 << true << QStringLiteral("التقرير")
        << QStringList {QStringLiteral("الموظف"), QStringLiteral("دورة الراتب"), QStringLiteral("موچە"),
               QStringLiteral("2025/03/01 — 2025/03/31")}
        << QStringList {QStringLiteral("<v>1234568</v>"), QStringLiteral("<v>-2500</v>")};
    QTest::newRow("financial detail") << 3 << false << QStringLiteral("التفاصيل")
                                      << QStringList {QStringLiteral("صافي اليوم"), QStringLiteral("غائب"),
                                             QStringLiteral("2025-03-02")}
                                      << QStringList {QStringLiteral("<v>25000</v>"), QStringLiteral("<v>-2500</v>")};
}

void TestReportExport::workbooksHoldOneSheetWithTheirCells()
{
    QFETCH(int, kind);
    QFETCH(bool, inKurdish);
    QFETCH(QString, sheetName);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, numbers);
    const AppLocalizations &l10n = inKurdish ? kurdish() : arabic();
    QString path;
    if (kind == 0)
        path = awaitTask(AttendanceReportExport::exportSummaryExcel(l10n, 2025, 3, summaryRows(2)));
    else if (kind == 1)
        path = awaitTask(
            AttendanceReportExport::exportDetailExcel(l10n, 2025, 3, QStringLiteral("موظف جديد"), detailStats()));
    else if (kind == 2)
        path = awaitTask(FinancialReportExport::exportSummaryExcel(l10n, financialSummary()));
    else
        path = awaitTask(FinancialReportExport::exportDetailExcel(l10n, financialDetail()));
    const QString book = zipEntry(path, QStringLiteral("xl/workbook.xml"));
    QCOMPARE(book.count(QStringLiteral("<sheet ")), 1);
    QVERIFY2(book.contains(QStringLiteral("name=\"") + sheetName + QLatin1Char('"')), qPrintable(book));
    const QString strings = zipEntry(path, QStringLiteral("xl/sharedStrings.xml"));
    for (const QString &text : texts)
        QVERIFY2(strings.contains(QStringLiteral(">") + text + QStringLiteral("<")), qPrintable(text));
    const QString sheet = zipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    for (const QString &number : numbers)
        QVERIFY2(sheet.contains(number), qPrintable(number));
    QVERIFY(!sheet.contains(QStringLiteral("rightToLeft")));
    QVERIFY(!sheet.contains(QStringLiteral("<cols>")));
}

void TestReportExport::filesGoToAnOwnerOnlyFolderAndTheSecondExportWins()
{
    const QString first = awaitTask(AttendanceReportExport::exportSummaryExcel(arabic(), 2025, 3, summaryRows(1)));
    const QString second = awaitTask(AttendanceReportExport::exportSummaryExcel(arabic(), 2025, 3, summaryRows(4)));
    QCOMPARE(first, second);
    QCOMPARE(QFileInfo(first).absolutePath(), ReportFiles::directory());
    QCOMPARE(
        QFileInfo(ReportFiles::directory()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
        QFile::Permissions());
    QCOMPARE(zipEntry(second, QStringLiteral("xl/worksheets/sheet1.xml")).count(QStringLiteral("<row ")), 5);
    QCOMPARE(QDir(ReportFiles::directory()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".partial")),
        QStringList());
}

void TestReportExport::handOffSuggestsTheNameAndFailsOnUnreadableFiles()
{
    const QString path = awaitTask(AttendanceReportExport::exportSummaryPdf(arabic(), 2025, 3, summaryRows(1)));
    const QString target = QDir(testsupport::artifactsDir()).filePath(QStringLiteral("saved_summary.pdf"));
    _services.fileDialogs->answerNextSave(target);
    awaitTask(FinancialReportExport::shareFile(path));
    const auto &requests = _services.fileDialogs->saveRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().suggestedName, QStringLiteral("attendance_summary_2025_3.pdf"));
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(requests.first().bytes, original.readAll());
    // A cancelled dialog completes normally.
    awaitTask(FinancialReportExport::shareFile(path));
    QCOMPARE(requests.size(), 2);
    QVERIFY_THROWS_EXCEPTION(std::exception,
        awaitTask(FinancialReportExport::shareFile(ReportFiles::directory() + QStringLiteral("/missing.pdf"))));
    QCOMPARE(FinancialReportExport::suggestedName(QStringLiteral("/tmp/")), QStringLiteral("export"));
}

QTEST_MAIN(TestReportExport)
#include "tst_report_export.moc"
