#include "controller/settings/locale_controller.h"
#include "controller/tasks/employee_tasks_controller.h"
#include "core/corvantile_api_client.h"
#include "core/token_storage.h"
#include "routes.h"
#include "utils/app_colors.h"
#include "view/tasks/employee_task_card_delegate.h"
#include "view/tasks/employee_task_details_page.h"
#include "view/tasks/employee_tasks_list_model.h"
#include "view/tasks/employee_tasks_page.h"
#include "widget/employee_picker_sheet.h"
#include "widget/tap_tile.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/pull_to_refresh.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/fake_platform_services.h"
#include "support/scripted_http_peer.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "support/text_language.h"
#include "support/way_in_fixture.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// A chosen status chip draws its line along its bottom.
bool carriesUnderline(QPushButton *chip)
{
    // The size is taken from the grabbed image and not from the chip, since a scaled screen gives
    // the image more pixels than the widget has units. A grab of 100 by 40 is read at (50, 39),
    // and the colour has to match exactly.
    const QImage drawn = chip->grab().toImage();
    return drawn.pixelColor(drawn.width() / 2, drawn.height() - 1) == AppColors::primary();
}

// What a tab can show in place of its list. answerFor turns each value into the server answer that
// brings it about.
enum class TabState { empty, failed, loading };

testsupport::ScriptedHttpPeer::Answer answerFor(TabState state)
{
    // The detail text comes back on the page: the failed rows of the pull test expect this same
    // sentence as the message.
    if (state == TabState::failed)
        return testsupport::jsonAnswer(500, "{\"detail\":\"الخادم مشغول\"}");
    testsupport::ScriptedHttpPeer::Answer answer
        = testsupport::jsonAnswer(200, "{\"items\":[],\"total\":0,\"pages\":1}");
    // Loading shares the body of the empty answer and differs in this flag alone.
    answer.silent = state == TabState::loading;
    return answer;
}

void sendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    // The buttons argument is the state after the event, so a press and a move pass the left
    // button and a release passes none. sendEvent delivers before it returns, which is why the
    // event can live on the stack.
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A press, moves down past the trigger distance and a release, as a hand pulls the list.
void pullDown(QWidget *widget)
{
    // Starts near the top edge so that the whole way down lies ahead of the pointer.
    const QPoint from(widget->width() / 2, 10);
    // The extra 40 pixels carry the pull past the trigger, so the test does not hang on the exact
    // limit.
    const QPoint by(0, platform::PullToRefresh::kDefaultTriggerDistance + 40);
    sendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // Multiplying before dividing makes the last move land exactly on the release point. With a
    // trigger distance of 80 the way is 120, and the moves end at 30, 60, 90 and 120.
    for (int step = 1; step <= 4; ++step)
        sendMouse(widget, QEvent::MouseMove, from + by * step / 4, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, from + by, Qt::NoButton);
}

// 09:00 in Baghdad, that many days from the anchor.
TaskListRow taskAround(const QString &id, const QString &status, const CivilDate &anchor, int days = 0)
{
    TaskListRow task;
    task.id = id;
    task.employeeId = u"e1"_s;
    // The title repeats the id, so a card read through TitleRole can be matched to its task.
    task.title = id;
    task.status = status;
    // 06:00 UTC is 09:00 at UTC+3, so the task has the same calendar date in both zones and cannot
    // slip into a neighbouring day.
    task.dueDate = QDateTime(anchor.toQDate().addDays(days), QTime(6, 0), Qt::UTC);
    return task;
}

// Two overdue tasks (o1 started, o2 pending), then the anchor day's t1 and t2 (completed), t3 (pending) and t4
// (started); or, interleaved, twenty of the anchor day, completed and pending by turns.
QList<TaskListRow> tasksOfTheDay(const CivilDate &anchor, bool interleaved)
{
    QList<TaskListRow> tasks;
    if (interleaved) {
        // Even numbers are completed and odd ones pending, ten of each. No two neighbours share a
        // status, so a status filter has to take out single rows all along the list.
        for (int i = 0; i < 20; ++i)
            tasks.append(taskAround(u"i%1"_s.arg(i), i % 2 == 0 ? u"completed"_s : u"pending"_s, anchor));
        return tasks;
    }
    return {taskAround(u"o1"_s, u"in_progress"_s, anchor, -3), taskAround(u"o2"_s, u"pending"_s, anchor, -2),
        taskAround(u"t1"_s, u"completed"_s, anchor), taskAround(u"t2"_s, u"completed"_s, anchor),
        taskAround(u"t3"_s, u"pending"_s, anchor), taskAround(u"t4"_s, u"in_progress"_s, anchor)};
}

// A header as "#key:count", a card as its task's id.
QStringList rowsShown(const QAbstractItemModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        // The count is part of the header's text, so a comparison also catches a header that
        // stayed in place with an old number.
        rows.append(index.data(EmployeeTasksListModel::IsHeaderRole).toBool()
                ? u"#%1:%2"_s.arg(index.data(EmployeeTasksListModel::SectionKeyRole).toString())
                      .arg(index.data(EmployeeTasksListModel::CountRole).toInt())
                : index.data(EmployeeTasksListModel::TitleRole).toString());
    }
    return rows;
}

} // namespace

// QTest columns and QFETCH carry values through QVariant, which needs the enum known as a
// metatype. The macro specialises a global template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(TabState)

// The task list tab over its controller against the stand-in: the roles, the employee chip and picker, the chip
// underline, the section headers and the proof thumbnails of completed tasks.
class TestEmployeeTasksList final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once for the class. Recording has to be on for managerFiltersByEmployee, which
        // proves the absence of a request from the record.
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    }
    void init()
    {
        // Runs before each test and each data row, so a moved clock or a changed fake does not
        // leak into the next one.
        testsupport::TestClock::reset();
        _fakes = std::make_unique<testsupport::FakePlatformServices>();
        _app = std::make_unique<testsupport::WayInFixture>(_server->baseUrl());
        _app->navigator->view()->resize(720, 900);
    }
    void cleanup()
    {
        // Reverse order of init: the app goes while the fakes are still there. The server stays
        // up, so only its record is emptied.
        _app.reset();
        _fakes.reset();
        _server->clearRecordedRequests();
    }

    // A manager gets the page title as name, the directory and the employee chip; a chosen employee narrows the
    // list, and clearing the filter restores it without a reload.
    void managerFiltersByEmployee()
    {
        EmployeeTasksPage *page = _open("org_admin");
        QVERIFY(page);
        auto *c = platform::ControllerRegistry::instance().find<EmployeeTasksController>();
        QCOMPARE(c->displayName.peek(), u"إدارة المهام"_s);
        QVERIFY(!c->employees.peek().isEmpty());
        // The unfiltered size is the yardstick twice: the filter must give fewer rows, and
        // clearing it must give this number again.
        const int all = int(c->filteredTasks().size());
        QVERIFY(all > 0);
        // Taking the employee from a loaded task guarantees that the filter finds at least one
        // row.
        const QString someone = c->tasks.peek().first().employeeId;
        auto *chip = page->findChild<QPushButton *>(u"employeeChipButton"_s);
        QVERIFY(chip);
        // The clear button belongs to a set filter, so it must be absent before a choice is made.
        QVERIFY(!page->findChild<QPushButton *>(u"employeeChipClear"_s));
        QTest::mouseClick(chip, Qt::LeftButton);
        EmployeePickerSheet *sheet = nullptr;
        // The assignment sits inside the retried condition, so sheet holds the overlay of the try
        // that succeeded.
        QTRY_VERIFY((sheet = qobject_cast<EmployeePickerSheet *>(_app->navigator->topOverlayContent())));
        QVERIFY(!sheet->allRow() || sheet->allRow()->isHidden());
        sheet->searchField()->setText(u"  zzz-nobody  "_s);
        QCOMPARE(sheet->messageText(), u"لا يوجد نتائج"_s);
        // The search above matches nobody and leaves a message in place of rows. Without this
        // clearing, shownRows would have no row for the wanted employee.
        sheet->searchField()->clear();
        const auto rows = sheet->shownRows();
        // The rows are told apart by their employeeId property and not by the name they show, as
        // names need not be unique.
        const auto target = std::find_if(rows.begin(), rows.end(),
            [&someone](const TapTile *row) { return row->property("employeeId").toString() == someone; });
        QVERIFY(target != rows.end());
        QTest::mouseClick(*target, Qt::LeftButton);
        QTRY_COMPARE(c->employeeFilterId.peek(), std::optional<QString>(someone));
        QVERIFY(c->filteredTasks().size() < all);
        for (const TaskListRow &row : c->filteredTasks())
            QCOMPARE(row.employeeId, someone);
        // Emptied after the filter is set and before it is cleared, so the last check of this test
        // sees just the requests of the clearing.
        _server->clearRecordedRequests();
        (void)_app->page();
        QPushButton *clear = nullptr;
        QTRY_VERIFY((clear = page->findChild<QPushButton *>(u"employeeChipClear"_s)));
        testsupport::saveScreenshot(_app->navigator->view(), u"employee_tasks_manager_filtered_ar.png"_s);
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(c->employeeFilterId.peek(), std::nullopt);
        QCOMPARE(int(c->filteredTasks().size()), all);
        QVERIFY(!_server->lastRequest("GET", "/tasks"));
    }

    void employeeHasNoEmployeeChip()
    {
        // For an employee the display name is the account's own name, where the manager gets the
        // page title. The chip must be missing altogether, not merely hidden.
        EmployeeTasksPage *page = _open("employee");
        QVERIFY(page);
        QCOMPARE(platform::ControllerRegistry::instance().find<EmployeeTasksController>()->displayName.peek(),
            u"محمد علي الساعدي"_s);
        QVERIFY(!page->findChild<QWidget *>(u"employeeChip"_s));
    }

    // The underline slides from the chip selected before to the new one over 180 ms; then the chip carries it.
    void chipUnderlineSlides()
    {
        EmployeeTasksPage *page = _open("employee");
        QVERIFY(page);
        QVERIFY(carriesUnderline(page->findChild<QPushButton *>(u"statusChip0"_s)));
        // At rest the chip itself draws the line, and the separate underline widget does not
        // exist.
        QVERIFY(!page->findChild<QWidget *>(u"statusChipUnderline"_s));
        QTest::mouseClick(page->findChild<QPushButton *>(u"statusChip2"_s), Qt::LeftButton);
        (void)_app->page();
        QVariantAnimation *slide = page->findChild<QVariantAnimation *>(u"statusChipUnderlineSlide"_s);
        QVERIFY(slide);
        QCOMPARE(slide->duration(), 180);
        auto *chip0 = page->findChild<QPushButton *>(u"statusChip0"_s);
        auto *chip2 = page->findChild<QPushButton *>(u"statusChip2"_s);
        // While the line travels the new chip must not draw its own, or two underlines would show
        // at once.
        QVERIFY(!carriesUnderline(chip2));
        QTRY_VERIFY(slide->state() == QAbstractAnimation::Running);
        // Sets the animation to its halfway time by hand, so the position does not depend on how
        // fast the machine runs.
        slide->setCurrentTime(90);
        const int midway = page->findChild<QWidget *>(u"statusChipUnderline"_s)->x();
        // Compared against the smaller and the larger x, because in a right-to-left layout the
        // first chip lies to the right of the third.
        QVERIFY2(midway > std::min(chip0->x(), chip2->x()) && midway < std::max(chip0->x(), chip2->x()),
            qPrintable(QString::number(midway)));
        // Reaching the full duration ends the animation, after which the chip takes the line over.
        slide->setCurrentTime(180);
        QTRY_VERIFY(carriesUnderline(chip2));
        QVERIFY(!carriesUnderline(chip0));
    }

    // A status chip gives the three tabs' lists their new rows in place: the page is not built again.
    void chipsChangeTheListsWithoutARebuild()
    {
        EmployeeTasksPage *page = _open("org_admin");
        QVERIFY(page);
        auto *c = platform::ControllerRegistry::instance().find<EmployeeTasksController>();
        page->setCurrentTab(2);
        (void)_app->page();
        QListView *month = page->tabList(2);
        QVERIFY(month);
        // Watches the signals the model sends while it changes and reports a broken row sequence
        // as a test failure.
        QAbstractItemModelTester tester(page->tabModel(2), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int builds = page->buildCount();
        const qsizetype all = page->tabModel(2)->tasks().size();
        // Chip 0 comes last, so the loop ends on the unfiltered list and the size taken before it
        // must be back.
        for (int chip : {1, 2, 0}) {
            QTest::mouseClick(page->findChild<QPushButton *>(u"statusChip%1"_s.arg(chip)), Qt::LeftButton);
            (void)_app->page();
            // Compares ids in order, so a row in the wrong place fails as well as a missing one.
            const auto idsOf = [](const QList<TaskListRow> &rows) {
                QStringList ids;
                for (const TaskListRow &row : rows)
                    ids.append(row.id);
                return ids;
            };
            QCOMPARE(idsOf(page->tabModel(2)->tasks()), idsOf(c->filteredTasksForPeriod(EmployeeTaskPeriod::month)));
            // The same view object must still be there: a new one would lose its scroll position
            // and mean that the tab was rebuilt.
            QCOMPARE(page->tabList(2), month);
        }
        QCOMPARE(page->tabModel(2)->tasks().size(), all);
        QCOMPARE(page->buildCount(), builds);
    }

    // A status chip moves the today tab's rows in place while few runs of rows change, and resets the list once
    // when many would; either way the rows shown are the chip's, and the first chip brings back every row.
    void chipChangesTheRowsShown_data()
    {
        QTest::addColumn<bool>("interleaved");
        QTest::addColumn<int>("chip");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("inPlace");
        // The full list has eight rows: overdue header, o1, o2, today header, t1 to t4. The
        // completed chip takes out two runs, the whole overdue section and then t3 with t4, and
        // today's count falls from 4 to 2.
        QTest::newRow("completed chip drops the unfinished runs in place")
            << false << 2 << QStringList {u"#today:2"_s, u"t1"_s, u"t2"_s} << true;
        // Again two runs go: o2 alone, then t1 to t3. Both headers stay and must change their
        // counts to 1.
        QTest::newRow("in progress chip keeps the started tasks in place")
            << false << 1 << QStringList {u"#overdue:1"_s, u"o1"_s, u"#today:1"_s, u"t4"_s} << true;
        // Expects the header and i0, i2 up to i18, eleven rows in all. Reaching them row by row
        // would take ten separate removals, which is the case for a reset.
        QStringList everyOther {u"#today:10"_s};
        for (int i = 0; i < 20; i += 2)
            everyOther.append(u"i%1"_s.arg(i));
        QTest::newRow("interleaved statuses reset the list once") << true << 2 << everyOther << false;
    }
    void chipChangesTheRowsShown()
    {
        QFETCH(bool, interleaved);
        QFETCH(int, chip);
        QFETCH(QStringList, rows);
        QFETCH(bool, inPlace);
        EmployeeTasksPage *page = _open("employee");
        QVERIFY(page);
        auto *c = platform::ControllerRegistry::instance().find<EmployeeTasksController>();
        // Dates hang on the controller's own anchor day, so the fixture falls into the today tab
        // whatever day the clock says.
        const QList<TaskListRow> fixture = tasksOfTheDay(c->anchorDay.peek(), interleaved);
        c->tasks.update([&fixture](QList<TaskListRow> &all) { all = fixture; });
        (void)_app->page();
        EmployeeTasksListModel *today = page->tabModel(0);
        QVERIFY(today);
        const QStringList every = rowsShown(*today);
        // Twenty cards under one header make 21 rows; six cards under two headers make 8.
        QCOMPARE(every.size(), interleaved ? 21 : 8);
        // Attached after the fixture is in, like the spies below, so that they see the chip
        // changes and not the filling of the list. Fatal mode stops the run at the first
        // inconsistent signal.
        QAbstractItemModelTester tester(today, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy resets(today, &QAbstractItemModel::modelReset);
        QSignalSpy removals(today, &QAbstractItemModel::rowsRemoved);
        const int builds = page->buildCount();

        QTest::mouseClick(page->findChild<QPushButton *>(u"statusChip%1"_s.arg(chip)), Qt::LeftButton);
        (void)_app->page();
        QCOMPARE(page->tabModel(0), today);
        QCOMPARE(rowsShown(*today), rows);
        // The two checks go together: in place means no reset and at least one removal, otherwise
        // exactly one reset and no removal.
        QCOMPARE(resets.size(), inPlace ? 0 : 1);
        QCOMPARE(removals.isEmpty(), !inPlace);
        // The cards still open their own tasks.
        for (int row = 0; row < today->rowCount(); ++row) {
            // TaskIndexRole points into the filtered tasks, so it must move along when rows leave.
            // In the fixture t1 is task 2, but after the completed chip it has to be task 0, or
            // its card would open another task.
            const QModelIndex index = today->index(row, 0);
            if (!index.data(EmployeeTasksListModel::IsHeaderRole).toBool())
                QCOMPARE(today->tasks().at(index.data(EmployeeTasksListModel::TaskIndexRole).toInt()).id,
                    index.data(EmployeeTasksListModel::TitleRole).toString());
        }

        // Going back has to insert the lost rows in their old places and restore the counts, still
        // without building the page again.
        QTest::mouseClick(page->findChild<QPushButton *>(u"statusChip0"_s), Qt::LeftButton);
        (void)_app->page();
        QCOMPARE(rowsShown(*today), every);
        QCOMPARE(page->buildCount(), builds);
    }

    // A section header draws its title beside the bar, right to left, clear of the count pill.
    void sectionHeaderDrawsItsTitle()
    {
        EmployeeTasksPage *page = _open("employee");
        QVERIFY(page);
        page->setCurrentTab(2);
        (void)_app->page();
        QListView *list = page->tabList(2);
        QTRY_VERIFY(list && list->model()->rowCount() > 0);
        const QModelIndex header = list->model()->index(0, 0);
        QVERIFY(header.data(EmployeeTasksListModel::IsHeaderRole).toBool());
        // Paints the header through the delegate onto a plain white canvas of known size, so the
        // pixel columns checked below do not depend on the window.
        QImage image(600, 48, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is saved and read.
            QPainter painter(&image);
            painter.setLayoutDirection(Qt::RightToLeft);
            QStyleOptionViewItem option;
            option.rect = image.rect();
            option.direction = Qt::RightToLeft;
            list->itemDelegate()->paint(&painter, option, header);
        }
        image.save(QDir(testsupport::artifactsDir()).filePath(u"employee_tasks_header_row.png"_s));
        // Dark title ink in the right half, left of the bar.
        int ink = 0;
        // The canvas is 600 wide, so columns 300 to 569 are the right half without the last 30,
        // which leaves out the bar. A grey value under 120 counts as ink, and more than 20 such
        // pixels pass.
        for (int x = 300; x < 570; ++x)
            for (int y = 0; y < 48; ++y)
                ink += qGray(image.pixel(x, y)) < 120 ? 1 : 0;
        QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
        testsupport::saveScreenshot(_app->navigator->view(), u"employee_tasks_month_ar.png"_s);
    }

    // A photo without a note reads as such on the card, in the interface language.
    void photoOnlyProofLine_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QString>("line");
        QTest::newRow("in Arabic") << false << u"تم إرفاق صورة مع الإكمال"_s;
        QTest::newRow("in Kurdish") << true << u"وێنە هاوپێچ کرا لەگەڵ تەواوکردن"_s;
    }
    void photoOnlyProofLine()
    {
        QFETCH(bool, kurdish);
        QFETCH(QString, line);
        TaskListRow task;
        task.id = u"t1"_s;
        task.status = u"completed"_s;
        task.dueDate = QDateTime(QDate(2026, 5, 12), QTime(11, 0), Qt::UTC);
        // A note of blanks has to count as no note, otherwise the card would show an empty line.
        task.completionNote = u"  "_s;
        task.completionImageUrl = u"/uploads/proof.jpg"_s;
        EmployeeTasksListModel model;
        // Set before the model is filled and held to the end of the test, so the text is in the
        // right language whether it is made on filling or on reading.
        const testsupport::TextLanguageScope language(kurdish);
        model.setTasks({task}, CivilDate {2026, 5, 13});
        // Row 0 is the section header and row 1 the card, which is why the line is read from index
        // 1.
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(1).data(EmployeeTasksListModel::ProofNoteRole).toString(), line);
    }

    // A completed task with a photo shows its thumbnail; a tap on it opens the preview, not the details.
    void proofThumbnailOpensThePreview()
    {
        EmployeeTasksPage *page = _open("employee");
        QVERIFY(page);
        QListView *list = page->tabList(0);
        QTRY_VERIFY(list && list->model()->rowCount() > 0);
        QModelIndex proof;
        QModelIndex noteOnly;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (!index.data(EmployeeTasksListModel::ProofImageRole).toString().isEmpty())
                proof = index;
        }
        QVERIFY(proof.isValid());
        // Where a photo comes with a note, the role gives the note itself and not the photo
        // sentence.
        QCOMPARE(proof.data(EmployeeTasksListModel::ProofNoteRole).toString(), u"تم الإيداع وهذا وصل المصرف"_s);
        // visualRect is relative to the viewport, so the card has to be scrolled into sight before
        // its thumbnail can be clicked.
        list->scrollTo(proof);
        const QRect thumbnail = EmployeeTaskCardDelegate::thumbnailRect(list->visualRect(proof));
        // The card is painted by the delegate and is no widget of its own, so the click goes to
        // the viewport at the thumbnail's position.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, thumbnail.center());
        QTRY_VERIFY(_app->navigator->view()->findChild<QWidget *>(u"networkImagePreview"_s));
        // Gives a details page opened by mistake time to appear before its absence is checked.
        QTest::qWait(50);
        QVERIFY(!qobject_cast<EmployeeTaskDetailsPage *>(_app->navigator->currentPage()));
    }

    // Whatever a tab shows in place of its list, pulling it down asks the server again; a failure also offers
    // its retry.
    void everyTabStateCanBePulledToReload_data()
    {
        // The column named shown holds the object name of the expected widget. An empty text means
        // that it is no label, an empty retry that there is no button.
        QTest::addColumn<TabState>("state");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("text"); // what the message says
        QTest::addColumn<QString>("retry"); // the retry button, when there is one
        const QString busy = u"الخادم مشغول"_s; // the server's own text, in both languages
        // The empty and failed rows swap their window sizes between the languages, so each
        // language is seen in both sizes.
        QTest::newRow("empty tab") << TabState::empty << u"employeeTasksEmpty"_s << false << QSize(1280, 720)
                                   << u"لا توجد مهام ضمن هذا التصفية"_s << QString();
        QTest::newRow("failed load") << TabState::failed << u"employeeTasksError"_s << false << QSize(900, 700) << busy
                                     << u"إعادة المحاولة"_s;
        QTest::newRow("load still running")
            << TabState::loading << u"employeeTasksLoading"_s << false << QSize(1280, 720) << QString() << QString();
        QTest::newRow("empty tab in Kurdish") << TabState::empty << u"employeeTasksEmpty"_s << true << QSize(900, 700)
                                              << u"هیچ ئەرکێک لەم فلتەرەدا نییە"_s << QString();
        QTest::newRow("failed load in Kurdish") << TabState::failed << u"employeeTasksError"_s << true
                                                << QSize(1280, 720) << busy << u"دووبارە هەوڵبدەرەوە"_s;
    }
    void everyTabStateCanBePulledToReload()
    {
        QFETCH(TabState, state);
        QFETCH(QString, shown);
        QFETCH(bool, kurdish);
        QFETCH(QSize, window);
        QFETCH(QString, text);
        QFETCH(QString, retry);
        _app.reset();
        testsupport::ScriptedHttpPeer peer;
        // Set before the controller exists, so its very first request already gets this answer.
        // The peer is declared ahead of the app and therefore outlives it.
        peer.setAnswer(answerFor(state));
        testsupport::WayInFixture app(
            peer.baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        app.navigator->view()->resize(window);
        // The session is stored directly, as the peer gives one fixed answer and could not play a
        // sign-in.
        testsupport::awaitTask(TokenStorage::saveSession(u"a.b.c"_s, u"e"_s, u"employee"_s));
        platform::ControllerRegistry::instance().put(std::make_unique<EmployeeTasksController>());
        (void)app.navigator->pushPage([](const QVariant &) -> QWidget * { return new EmployeeTasksPage; });
        // The today tab's own view: the other tabs hold the same state, hidden.
        const auto shownInTab = [&app, &shown]() -> QWidget * {
            // Looks the widget up anew on each call, since a reload can replace it and leave an
            // older pointer dangling.
            auto *today = app.find<QWidget>(u"employeeTasksState0"_s);
            return today ? today->findChild<QWidget *>(shown) : nullptr;
        };
        QWidget *message = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((message = shownInTab()) && message->isVisible(), 10'000);
        auto *retryButton = message->parentWidget()->findChild<QPushButton *>(u"employeeTasksRetry"_s);
        QCOMPARE(retryButton ? retryButton->text() : QString(), retry);
        auto *label = qobject_cast<QLabel *>(message);
        QCOMPARE(label ? label->text() : QString(), text);
        QTRY_VERIFY_WITH_TIMEOUT(!peer.requests().isEmpty(), 10'000);
        // The first load has reached the peer by now, so a higher number later can be put down to
        // the pull.
        const qsizetype asked = peer.requests().size();

        pullDown(message);
        QTRY_VERIFY_WITH_TIMEOUT(peer.requests().size() > asked, 10'000);
        QCOMPARE(peer.lastRequest().method, QByteArray("GET"));
        // An empty or failed tab is shown again after the reload, so its widget is fetched anew
        // for the picture. The loading state gets no answer and has nothing to wait for.
        if (state != TabState::loading)
            QTRY_VERIFY_WITH_TIMEOUT((message = shownInTab()) && message->isVisible(), 10'000);
        testsupport::saveScreenshot(app.navigator->view(),
            u"employee_tasks_%1_%2.png"_s.arg(
                QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'), kurdish ? u"ckb"_s : u"ar"_s));
    }

    // A reload the server cannot answer keeps the tasks shown, marked as not current; the mark's retry renews them.
    void aFailedReloadKeepsTheTasksShown()
    {
        EmployeeTasksPage *page = _open("employee");
        QVERIFY(page);
        auto *c = platform::ControllerRegistry::instance().find<EmployeeTasksController>();
        // A copy of the list, so the later comparison is not touched by what the reload does to
        // the controller.
        const QList<TaskListRow> shown = c->tasks.peek();
        QVERIFY(!shown.isEmpty());
        // With pooled connections closed, the reload has to open a new one, and the server is
        // stopped by then.
        CorvantileApiClient::closeIdleConnections();
        _server->stop();
        // The load runs to its end while the server is down; restarting earlier could let it
        // succeed.
        testsupport::awaitTask(c->loadTasks());
        _server->restart();
        platform::View::flushPendingRebuilds();
        QCOMPARE(c->tasks.peek().size(), shown.size());
        // errorText would put the error in place of the list. With tasks already there the failure
        // goes to notCurrentText, and the bar appears beside them.
        QVERIFY(!c->errorText.peek());
        QVERIFY(!page->findChild<QWidget *>(u"employeeTasksError"_s));
        QWidget *bar = nullptr;
        QTRY_VERIFY((bar = page->findChild<QWidget *>(u"notCurrentBar"_s)) && bar->isVisible());
        QCOMPARE(bar->findChild<QLabel *>(u"notCurrentText"_s)->text(),
            u"ليست آخر البيانات: تعذّر الوصول إلى الخادم. تحقّق من الاتصال"_s);
        // The spy is in place before the click, so the change cannot slip by unseen.
        QSignalSpy answered(&c->tasks, &platform::ObservableBase::changed);
        bar->findChild<QPushButton *>(u"notCurrentRetry"_s)->click();
        QVERIFY(answered.wait(10'000));
        QVERIFY(!c->notCurrentText.peek());
        platform::View::flushPendingRebuilds();
        QVERIFY(!page->findChild<QWidget *>(u"notCurrentBar"_s));
        QCOMPARE(c->tasks.peek().size(), shown.size());
    }

    // A pull while the first load still waits: the first answer, late, neither ends the loading nor shows its
    // list; the pull's answer does both.
    void lateFirstAnswerGivesWayToThePull()
    {
        testsupport::ScriptedHttpPeer peer;
        int taskLists = 0;
        peer.setResponder([&taskLists](const testsupport::ScriptedHttpPeer::Request &request) {
            testsupport::ScriptedHttpPeer::Answer answer;
            answer.body = R"({"items":[],"total":0,"pages":1})";
            // Counts task list requests alone; other requests get the empty list at once and do
            // not disturb the order.
            if (request.target.startsWith("/tasks")) {
                const bool first = ++taskLists == 1;
                answer.body = first ? R"({"items":[{"id":"old","employee_id":"e1","title":"قديمة"}],"pages":1})"
                                    : R"({"items":[{"id":"new","employee_id":"e1","title":"جديدة"}],"pages":1})";
                // The second answer must still be on its way when the first arrives. If the pull
                // goes out 50 ms after the first request, the answers come at about 300 and 950
                // ms.
                answer.delayMs = first ? 300 : 900;
            }
            return answer;
        });
        _app.reset();
        _app = std::make_unique<testsupport::WayInFixture>(peer.baseUrl());
        testsupport::awaitTask(TokenStorage::saveSession(u"a.b.c"_s, u"employee@example.com"_s, u"employee"_s));
        // Putting the controller is enough to send the first request; no page is needed.
        auto *c = platform::ControllerRegistry::instance().put(std::make_unique<EmployeeTasksController>());
        QTRY_COMPARE(taskLists, 1);
        // Detached and not awaited, so that this load overlaps the first one, which is still
        // waiting.
        platform::detach(c, c->loadTasks());
        QTRY_COMPARE(taskLists, 2);
        QVERIFY(c->loading.peek());

        // If the first answer ended the loading, this wait would stop early and the list would
        // hold the old task.
        QTRY_VERIFY_WITH_TIMEOUT(!c->loading.peek(), 10'000);
        QCOMPARE(c->tasks.peek().size(), 1);
        QCOMPARE(c->tasks.peek().first().id, u"new"_s);
    }

private:
    // Signs in before the controller is made, because the controller starts loading at once and
    // needs the session. Returns null when the load takes over ten seconds or another page is on
    // top, so callers check the result with QVERIFY, which cannot be used in a function that
    // returns a value.
    EmployeeTasksPage *_open(const std::string &role)
    {
        _app->api.signInAs(*_server, role);
        platform::ControllerRegistry::instance().put(std::make_unique<EmployeeTasksController>());
        auto *c = platform::ControllerRegistry::instance().find<EmployeeTasksController>();
        (void)_app->navigator->pushPage([](const QVariant &) -> QWidget * { return new EmployeeTasksPage; });
        if (!QTest::qWaitFor([c] { return !c->loading.peek(); }, 10'000))
            return nullptr;
        return qobject_cast<EmployeeTasksPage *>(_app->page());
    }

    // Members are destroyed in reverse order, so the app goes before the fakes here too, as in
    // cleanup.
    std::unique_ptr<testsupport::FakePlatformServices> _fakes;
    std::unique_ptr<testsupport::WayInFixture> _app;
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(TestEmployeeTasksList)
#include "tst_employee_tasks_list.moc"
