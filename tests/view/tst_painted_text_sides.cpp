/*
 * Checks where painted texts lie on cards and rows in a right-to-left interface, without knowing
 * their exact positions. Small functions paint one card into an image with every text but one held
 * fixed, using the real delegates or, for the option tile, the real widget. Two such images differ
 * only where that text is drawn, so the place of the difference gives the side, and no difference
 * means that the changed part was cut off. The data tables pair these functions with Arabic and
 * Kurdish, and the app fixture sets the language before anything is painted.
 */
#include "core/civil_date.h"
#include "model/leaves/leave_log_entry.h"
#include "model/tasks/task_list_row.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/employees/employee_bulk_apply_list_model.h"
#include "view/employees/employee_bulk_apply_option_tile.h"
#include "view/employees/employee_bulk_apply_row_delegate.h"
#include "view/leaves/leave_log_entry_delegate.h"
#include "view/leaves/leave_log_model.h"
#include "view/payroll/payroll_card_delegate.h"
#include "view/payroll/payroll_list_model.h"
#include "view/tasks/employee_task_card_delegate.h"
#include "view/tasks/employee_tasks_list_model.h"

#include "support/dev_server_fixture.h"
#include "support/painted_picture.h"
#include "support/stand_in_test.h"
#include "support/text_ink.h"
#include "support/way_in_fixture.h"

#include <QGuiApplication>
#include <QListView>
#include <QStandardItemModel>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// Shared by all painters, so that images of one card have the same size and can be compared point
// by point.
constexpr int kWidth = 520;

// Everything but the two texts is constant, dates included; a value taken from the clock could
// make two pictures differ for another reason.
LeaveLogEntry leaveEntry(const QString &name, const QString &jobTitle)
{
    LeaveLogEntry entry;
    entry.id = u"l-1"_s;
    entry.employeeName = name;
    entry.jobTitle = jobTitle;
    entry.status = u"approved"_s;
    entry.startDate = u"2026-05-10"_s;
    entry.endDate = u"2026-05-11"_s;
    entry.leaveKind = u"daily"_s;
    entry.createdAt = QDateTime(QDate(2026, 5, 9), QTime(8, 0), Qt::UTC);
    return entry;
}

QImage leaveCard(const LeaveLogEntry &entry)
{
    LeaveLogModel model;
    model.setEntries({entry});
    const LeaveLogEntryDelegate delegate;
    return testsupport::paintedRow(delegate, model.index(0), kWidth);
}

QImage leaveCardName(const QString &text)
{
    return leaveCard(leaveEntry(text, u"محاسب"_s));
}

QImage leaveCardJobTitle(const QString &text)
{
    return leaveCard(leaveEntry(u"سامر"_s, text));
}

// A plain item model carrying the three roles is enough here, so the delegate is tested without
// the list's own model.
QImage bulkApplyRow(const QString &name, const QString &number)
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), name, Qt::DisplayRole);
    model.setData(model.index(0, 0), number, EmployeeBulkApplyListModel::NumberRole);
    model.setData(model.index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    const EmployeeBulkApplyRowDelegate delegate;
    return testsupport::paintedRow(delegate, model.index(0, 0), kWidth);
}

QImage bulkApplyRowName(const QString &text)
{
    return bulkApplyRow(text, u"1002"_s);
}

QImage bulkApplyRowNumber(const QString &text)
{
    return bulkApplyRow(u"سامر"_s, text);
}

QImage bulkApplyOption(const QString &title, const QString &subtitle)
{
    EmployeeBulkApplyOptionTile tile(u"group"_s, title, subtitle, [] {});
    // The tile is never shown, so it gets its size by hand: the common width and the height it
    // asks for itself.
    tile.resize(kWidth, tile.sizeHint().height());
    return tile.grab().toImage();
}

QImage bulkApplyOptionTitle(const QString &text)
{
    return bulkApplyOption(text, u"نسخ القيمة"_s);
}

QImage bulkApplyOptionSubtitle(const QString &text)
{
    return bulkApplyOption(u"تطبيق"_s, text);
}

QImage payrollCard(const QString &name, const QString &jobTitle)
{
    PayrollCard card;
    card.employeeId = u"e-1"_s;
    card.name = name;
    card.jobTitle = jobTitle;
    card.chipText = u"مستحق"_s;
    card.chip = {AppColors::selectedBackground(), AppColors::primary()};
    // The fonts travel with the card and are chosen from the text itself, so they must be worked
    // out again for each text painted.
    card.nameFont = appFontFor(name, 15, QFont::ExtraBold);
    card.jobTitleFont = appFontFor(jobTitle, 13);
    card.chipFont = appFontFor(card.chipText, 12, QFont::Bold);
    PayrollListModel model;
    model.setCards({card});
    // Declared before the delegate that is given a pointer to it, so the view is destroyed last.
    QListView view;
    PayrollCardDelegate delegate(&view);
    delegate.setCellWidth(kWidth);
    return testsupport::paintedRow(delegate, model.index(0), kWidth);
}

QImage payrollCardName(const QString &text)
{
    return payrollCard(text, u"محاسب"_s);
}

QImage payrollCardJobTitle(const QString &text)
{
    return payrollCard(u"سامر"_s, text);
}

QImage taskCardTitle(const QString &text)
{
    TaskListRow task;
    task.id = u"t-1"_s;
    task.employeeId = u"e-1"_s;
    task.title = text;
    task.dueDate = QDateTime(QDate(2026, 5, 13), QTime(11, 0), Qt::UTC);
    EmployeeTasksListModel model;
    // The day passed in is the task's due day and not the real date, so the card looks the same
    // whenever the test runs.
    model.setTasks({task}, CivilDate {2026, 5, 13});
    const EmployeeTaskCardDelegate delegate;
    // Takes the last row, so that any row the model may put ahead of the task is not painted in
    // its place.
    return testsupport::paintedRow(delegate, model.index(model.rowCount() - 1), kWidth);
}

// One text of a painter, drawn alone with everything else of its card kept.
struct PaintedText
{
    // Set in every row of the data tables; the tests call it without checking for null.
    QImage (*paint)(const QString &text) = nullptr;
};

// Two texts to swap for one another. They must differ, or no comparison could find where they are
// drawn.
struct Words
{
    QString one;
    QString other;
};

Words shortWords(bool kurdish)
{
    return kurdish ? Words {u"ئازاد"_s, u"هێمن"_s} : Words {u"سعد"_s, u"نور"_s};
}

// Repeats the middle part three times so that the line outgrows a card 520 wide. The first and
// last words can be changed separately, which tells the two ends apart.
QString longLine(bool kurdish, const QString &first, const QString &last)
{
    const QString middle = kurdish ? u"کارمەندی بەشی کارگێڕی و دارایی لە لقی سەرەکی"_s
                                   : u"موظف قسم الشؤون الإدارية والمالية في الفرع الرئيسي"_s;
    return QStringList {first, middle, middle, middle, last}.join(u' ');
}

} // namespace

Q_DECLARE_METATYPE(PaintedText)

class TestPaintedTextSides final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase() { startStandIn(); }

    void shortTextLiesAtTheStartSide_data();
    void shortTextLiesAtTheStartSide();
    void longTextIsCutAtItsEnd_data();
    void longTextIsCutAtItsEnd();

private:
    static void languages(const QList<std::pair<const char *, PaintedText>> &painters);
    [[nodiscard]] std::unique_ptr<testsupport::WayInFixture> _inLanguage(bool kurdish) const;
};

// Makes two rows from each painter, one for each language, so nine painters give 18 rows. The tag,
// such as "payroll card, name, Kurdish", later becomes part of a file name.
void TestPaintedTextSides::languages(const QList<std::pair<const char *, PaintedText>> &painters)
{
    QTest::addColumn<PaintedText>("painter");
    QTest::addColumn<bool>("kurdish");
    for (const auto &[name, painter] : painters) {
        QTest::addRow("%s, Arabic", name) << painter << false;
        QTest::addRow("%s, Kurdish", name) << painter << true;
    }
}

// The caller must keep the returned fixture while it paints, since the app in the chosen language
// lives inside it. Queued events are handled before it is handed over, so that work left from the
// start is done before the first picture.
std::unique_ptr<testsupport::WayInFixture> TestPaintedTextSides::_inLanguage(bool kurdish) const
{
    auto app = std::make_unique<testsupport::WayInFixture>(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    QCoreApplication::processEvents();
    return app;
}

void TestPaintedTextSides::shortTextLiesAtTheStartSide_data()
{
    languages({
        {"leave log card, name", {&leaveCardName}},
        {"leave log card, job title", {&leaveCardJobTitle}},
        {"bulk apply row, name", {&bulkApplyRowName}},
        {"bulk apply row, number", {&bulkApplyRowNumber}},
        {"bulk apply option, title", {&bulkApplyOptionTitle}},
        {"bulk apply option, subtitle", {&bulkApplyOptionSubtitle}},
        {"payroll card, name", {&payrollCardName}},
        {"payroll card, job title", {&payrollCardJobTitle}},
        {"employee task card, title", {&taskCardTitle}},
    });
}

// Two short texts drawn in the same place differ only there: in a right-to-left interface that place is in the
// right half of a card whose text band spans most of its width.
void TestPaintedTextSides::shortTextLiesAtTheStartSide()
{
    QFETCH(PaintedText, painter);
    QFETCH(bool, kurdish);
    const auto app = _inLanguage(kurdish);
    // A precondition for the test: in a left-to-right layout the right half would be the wrong
    // side to expect.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    const Words words = shortWords(kurdish);
    const QImage one = painter.paint(words.one);
    QCOMPARE(testsupport::differenceSide(one, painter.paint(words.other)), Qt::AlignRight);
    // Keeps the picture for viewing once the comparison has passed. The ", " pairs are replaced
    // before the single spaces, or the commas would stay: "leave log card, name, Arabic" becomes
    // "leave_log_card_name_Arabic".
    QVERIFY(
        one.save(QDir(testsupport::artifactsDir())
                     .filePath(u"painted_text_%1.png"_s.arg(
                         QString::fromUtf8(QTest::currentDataTag()).replace(u", "_s, u"_"_s).replace(u' ', u'_')))));
}

void TestPaintedTextSides::longTextIsCutAtItsEnd_data()
{
    languages({
        {"leave log card, name", {&leaveCardName}},
        {"payroll card, name", {&payrollCardName}},
        {"employee task card, title", {&taskCardTitle}},
    });
}

// A text too long for its card keeps its first words: another first word shows, another last word is cut off.
void TestPaintedTextSides::longTextIsCutAtItsEnd()
{
    QFETCH(PaintedText, painter);
    QFETCH(bool, kurdish);
    const auto app = _inLanguage(kurdish);
    const Words words = shortWords(kurdish);
    // The reference has the same word at both ends; the next two pictures change one end each.
    const QImage shown = painter.paint(longLine(kurdish, words.one, words.one));
    // Guards the check below, which would also pass for a painter that draws no text at all.
    QVERIFY(!testsupport::differenceBounds(shown, painter.paint(longLine(kurdish, words.other, words.one))).isEmpty());
    // An empty difference means that the last word lies beyond the cut, so changing it alters no
    // pixel.
    QVERIFY(testsupport::differenceBounds(shown, painter.paint(longLine(kurdish, words.one, words.other))).isEmpty());
}

QTEST_MAIN(TestPaintedTextSides)
#include "tst_painted_text_sides.moc"
