/*
 * Checks that person names ending in ي are painted with the whole of that letter's two dots. Each
 * check paints the same text twice, once as stored and once with a dotless last letter, so the
 * rows where the pictures differ are the dots; their height is compared with that of the name
 * drawn whole. One test paints two list delegates straight into images, the other opens the daily
 * summary through the running app and grabs its labels. Both run in Arabic and Kurdish at two
 * window sizes, against the server begun in initTestCase.
 */
#include "controller/branch/branch_home_controller.h"
#include "controller/tasks/daily_tasks_summary_controller.h"
#include "model/branch/branch_employee_item.h"
#include "model/branch/branch_task_item.h"
#include "platform/design_size.h"
#include "service_layer/branches_api_service.h"
#include "utils/app_fonts.h"
#include "view/branch/branch_employee_row_delegate.h"
#include "view/branch/branch_employees_model.h"
#include "view/branch/branch_task_card_delegate.h"
#include "view/branch/branch_tasks_model.h"
#include "view/branch/daily_tasks_summary_page.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/stand_in_test.h"
#include "support/text_ink.h"
#include "support/way_in_fixture.h"

#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// Has to end in ي, since the comparison rests on swapping that last letter for its dotless form.
const QString kName = u"محمد علي الساعدي"_s;

// The same name with its last letter ي written as the dotless ى: at the end of a word the two differ only in the
// two dots below.
QString dotless(QString name)
{
    // Overwrites whatever letter is last, so callers pass a non-empty name already known to end in
    // ي. The parameter is a copy, which leaves the caller's string as it was.
    name.back() = QChar(0x0649);
    return name;
}

// Whether the two pictures (of the name and of its dotless spelling, drawn alike in the font) differ in dots as
// high as the name's dots drawn whole, give or take a row of smoothing; a line cut off at its foot leaves them
// lower or gone.
bool showsTheDots(const QImage &stored, const QImage &withoutDots, const QFont &font, const QString &name)
{
    const QRect shown = testsupport::differenceBounds(stored, withoutDots);
    const QRect dots = testsupport::differenceBoundsWhenWhole(font, name, dotless(name));
    // If the whole name shows 5 rows of dots, 4 rows or more pass and 3 fail. An empty reference
    // must fail too: its height of 0 would otherwise let any picture through.
    if (!dots.isEmpty() && !shown.isEmpty() && shown.height() + 1 >= dots.height())
        return true;
    qWarning() << name << "differs from its dotless spelling in" << shown << "and drawn whole in" << dots;
    return false;
}

// Renders one row without a visible list. The image is exactly as high as the delegate's own
// sizeHint, so whatever the delegate paints below its row is lost here and shows up as missing
// dots.
QImage paintedRow(const QStyledItemDelegate &delegate, const QModelIndex &index, int width)
{
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, width, delegate.sizeHint(option, index).height());
    QImage picture(option.rect.size(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory; without the fill, stray pixels could differ between
    // the two pictures and be taken for dots.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    delegate.paint(&painter, option, index);
    painter.end();
    return picture;
}

QImage taskCard(const QString &assignee, int width)
{
    BranchTasksModel model;
    BranchTaskItem task;
    task.id = u"task-1"_s;
    task.title = u"جرد المخزن"_s;
    task.assigneeName = assignee;
    task.dueLabel = u"13/05 10:30 ص"_s;
    model.setTasks({task});
    // Declared before the delegate that receives it, so it is destroyed after the delegate.
    QListView view;
    BranchTaskCardDelegate delegate(&view);
    return paintedRow(delegate, model.index(0), width);
}

QImage rosterRow(const QString &name, int width)
{
    BranchEmployeesModel model;
    BranchEmployeeItem employee;
    employee.id = u"e-1"_s;
    employee.name = name;
    employee.jobTitle = u"محاسب"_s;
    model.setEmployees({employee});
    BranchEmployeeRowDelegate delegate;
    return paintedRow(delegate, model.index(0), width);
}

// Leaves the label showing the given text; the caller has to put the old text back.
QImage pictureOf(QLabel *label, const QString &text)
{
    label->setText(text);
    return label->grab().toImage();
}

enum class PaintedRow { taskCard, rosterRow };

} // namespace

// Lets the enum travel through a test data column. The macro has to stand at global scope, so it
// comes after the unnamed namespace closes.
Q_DECLARE_METATYPE(PaintedRow)

class TestNamesDrawnWhole final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase() { startStandIn(); }

    void paintedRowDrawsTheDotsOfTheName_data();
    void paintedRowDrawsTheDotsOfTheName();
    void dailyTaskCardsDrawTheDotsOfTheNames_data() { screenRows(); }
    void dailyTaskCardsDrawTheDotsOfTheNames();

private:
    // Kept out of the private slots, because Qt Test would run it there as a test of its own.
    static void screenRows();
};

void TestNamesDrawnWhole::screenRows()
{
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<QSize>("window");
    QTest::newRow("Arabic, 1280 by 720") << false << QSize(1280, 720);
    QTest::newRow("Arabic, 900 by 700") << false << QSize(900, 700);
    QTest::newRow("Kurdish, 1280 by 720") << true << QSize(1280, 720);
    QTest::newRow("Kurdish, 900 by 700") << true << QSize(900, 700);
}

void TestNamesDrawnWhole::paintedRowDrawsTheDotsOfTheName_data()
{
    QTest::addColumn<PaintedRow>("row");
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<QSize>("window");
    const QList<std::pair<const char *, PaintedRow>> rows {
        {"task board card", PaintedRow::taskCard}, {"roster row", PaintedRow::rosterRow}};
    const QList<std::pair<const char *, bool>> languages {{"Arabic", false}, {"Kurdish", true}};
    // Two rows, two languages and two sizes give 8 cases. The values must be streamed in the order
    // the columns were added.
    for (const auto &[rowName, row] : rows) {
        for (const auto &[languageName, kurdish] : languages) {
            for (const QSize window : {QSize(1280, 720), QSize(900, 700)}) {
                QTest::addRow("%s, %s, %d by %d", rowName, languageName, window.width(), window.height())
                    << row << kurdish << window;
            }
        }
    }
}

// Were the dots cut off, the row with the name and the row with its dotless spelling would look alike. Noto Kufi
// sets the dots of a final ي lower than Cairo does.
void TestNamesDrawnWhole::paintedRowDrawsTheDotsOfTheName()
{
    QFETCH(PaintedRow, row);
    QFETCH(bool, kurdish);
    QFETCH(QSize, window);
    testsupport::WayInFixture app(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    app.navigator->view()->resize(window);
    QCoreApplication::processEvents();
    const auto paint = row == PaintedRow::taskCard ? &taskCard : &rosterRow;
    // Both pictures need the same width, so that the last letter is the only thing that differs:
    // 1040 for the 1280 window, 660 for the 900 one.
    const QImage stored = paint(kName, window.width() - 240);
    // The task card writes the assignee 13 high in bold, the roster the name 15 high in bold.
    const QFont font = appFontFor(kName, platform::pxFont(row == PaintedRow::taskCard ? 13 : 15), QFont::Bold);
    QVERIFY(showsTheDots(stored, paint(dotless(kName), window.width() - 240), font, kName));
    // Reached only once the dots have passed, as a failed QVERIFY returns at once. A name comes
    // out as task_card_name_ckb_1280.png.
    QVERIFY(stored.save(QDir(testsupport::artifactsDir())
                            .filePath(u"%1_name_%2_%3.png"_s
                                          .arg(row == PaintedRow::taskCard ? u"task_card"_s : u"roster_row"_s,
                                              kurdish ? u"ckb"_s : u"ar"_s)
                                          .arg(window.width()))));
}

void TestNamesDrawnWhole::dailyTaskCardsDrawTheDotsOfTheNames()
{
    QFETCH(bool, kurdish);
    QFETCH(QSize, window);
    testsupport::WayInFixture app(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    app.navigator->view()->resize(window);
    app.api.signInAs(*_server, "org_admin");
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    QVERIFY(!all.items.isEmpty());
    (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(all.items.first()));
    auto *home = platform::ControllerRegistry::instance().find<BranchHomeController>();
    QVERIFY(home);
    // The spy sees only signals emitted after it is created, so it is set up before the event loop
    // runs in the wait below.
    QSignalSpy started(home, &BranchHomeController::startupFinished);
    QVERIFY(started.wait(10'000));
    home->openDailyTasksSummary();
    QTRY_VERIFY(qobject_cast<DailyTasksSummaryPage *>(app.page()));
    auto *summary = platform::ControllerRegistry::instance().find<DailyTasksSummaryController>();
    QVERIFY(summary);
    // Waits for both conditions, so that the cards are not searched while employees are still
    // missing or a load is under way.
    QTRY_VERIFY_WITH_TIMEOUT(summary->employeesLoaded.peek() && !summary->isLoading.peek(), 10'000);
    QWidget *page = app.page();
    QList<QLabel *> names;
    for (QWidget *card : page->findChildren<QWidget *>(u"taskSummaryCard"_s)) {
        for (QLabel *label : card->findChildren<QLabel *>()) {
            // Other endings have no dots to lose in this comparison, and dotless() would swap in a
            // different letter.
            if (label->text().endsWith(QChar(0x064A)))
                names.append(label);
        }
    }
    // With an empty list the loop below would check nothing and the test would still pass.
    QVERIFY2(!names.isEmpty(), "no card names a person whose name ends in ي");
    // Taken before the loop changes any label, so it shows the stored names and exists even when a
    // check fails.
    testsupport::saveScreenshot(
        app.navigator->view(), u"daily_task_names_%1_%2.png"_s.arg(kurdish ? u"ckb"_s : u"ar"_s).arg(window.width()));
    for (QLabel *label : names) {
        // Laid out: a label still at its first geometry shows only the start of its text.
        QTRY_VERIFY(label->width() >= label->sizeHint().width() && label->height() >= label->sizeHint().height());
        const QString name = label->text();
        // The order in which the two pictures are taken is unspecified in C++. That does no harm,
        // as each call sets its own text first, but either spelling may be left in the label,
        // hence the reset that follows.
        QVERIFY(showsTheDots(pictureOf(label, name), pictureOf(label, dotless(name)), label->font(), name));
        label->setText(name);
    }
}

// The class is declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(TestNamesDrawnWhole)
#include "tst_names_drawn_whole.moc"
