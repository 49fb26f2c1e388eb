/*
 * Exercises the employees tab of a branch: its list model, row menu, filter chips, swipe, paging
 * and presence refresh, and the dialogs and transfer sheet used with it. Tests that need the
 * screen build a WayInFixture and go through _openTab(), which signs in, opens the first branch
 * and waits for the roster; they then drive the roster controller or the mouse and read the tab
 * and its model. Three tests use the model alone. The server is shared by the class, except in the
 * presence test, which removes data and starts its own.
 */
#include "controller/account/me_profile_controller.h"
#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_roster_controller.h"
#include "core/api_exception.h"
#include "core/civil_day_math.h"
#include "service_layer/branches_api_service.h"
#include "view/branch/branch_employee_row_delegate.h"
#include "view/branch/branch_employees_model.h"
#include "view/branch/branch_employees_tab.h"
#include "view/branch/employee_delete_confirm_dialog.h"
#include "view/branch/employee_filter_chip.h"
#include "view/branch/employee_row_menu.h"
#include "widget/employee_transfer_branch_sheet.h"
#include "widget/my_text.h"
#include "widget/suspend_employee_confirm_dialog.h"

#include "platform/delay.h"
#include "platform/design_size.h"
#include "platform/manual_timers.h"
#include "platform/snackbar_queue.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include "database.h"

#include <qcoro/qcorotimer.h>

#include <QAbstractItemModelTester>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

#include <algorithm>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// Ten employees numbered 0 to 9, all with one presence.
QList<BranchEmployeeItem> tenEmployees(BranchEmployeePresence presence)
{
    QList<BranchEmployeeItem> rows;
    for (int i = 0; i < 10; ++i) {
        BranchEmployeeItem item;
        // The id equals the row number, so the model tests can speak of rows and ids alike.
        item.id = QString::number(i);
        item.name = u"موظف %1"_s.arg(i);
        item.presence = presence;
        rows.append(item);
    }
    return rows;
}

// Each step of the transfer sheet replaces its content; the content it left is deleted later.
template <typename T> T *shownChild(QWidget *sheet, const QString &name)
{
    // Without this flush findChild() could return the widget of the same name from the step just
    // left. The result is null when the current step has no such child, and it holds only until
    // the next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return sheet->findChild<T *>(name);
}

// The callers use the result at once, so the branch page must be open first, which _openTab()
// takes care of.
BranchHomeController *home()
{
    return platform::ControllerRegistry::instance().find<BranchHomeController>();
}

// Ids of the roster rows whose presence is the code, over every page of the server's roster.
QStringList rosterIdsWithPresence(BranchRosterController *c, const QString &code, int *onFirstPage)
{
    // Collected from the server, not from the tab, so the result depends neither on the chip in
    // force nor on how many pages the tab has loaded. The branch and the anchor day are the
    // controller's own, which keeps both sides on the same roster.
    QStringList ids;
    for (qint64 page = 1;; ++page) {
        const BranchEmployeesRosterResult answer = awaitTask(
            BranchesApiService().fetchBranchEmployeesRoster(c->branchId(), page, {}, c->employeeAnchorYmd()));
        for (const BranchEmployeeRosterItem &item : answer.items)
            if (item.presence.trimmed() == code)
                ids.append(item.employeeId.trimmed());
        // Written in the first round even when nobody matches, so the caller gets 0 and not an old
        // value.
        if (page == 1)
            *onFirstPage = int(ids.size());
        // The loop has no other end: it stops at the last page the server reports, or at an empty
        // page whatever that number says.
        if (answer.items.isEmpty() || page >= answer.pages)
            return ids;
    }
}

QStringList shownIds(BranchEmployeesTab *tab)
{
    QStringList ids;
    for (int i = 0; i < tab->model()->rowCount(); ++i)
        ids.append(tab->model()->itemAt(i).id);
    return ids;
}

// The list area's text each time the roster's rows or paging flags changed while further pages existed.
struct TextsWhilePagesCome
{
    // Filled only by changes seen while employeesHasMore is true, so the text of the finished list
    // never gets in.
    QStringList texts;

    void follow(BranchRosterController *c, BranchEmployeesTab *tab, QObject *context)
    {
        // The tab is held by a QPointer because the controller may still signal after the tab is
        // gone; the note is then skipped.
        const auto note = [this, c, tab = QPointer(tab)] {
            if (tab && c->employeesHasMore.peek())
                texts.append(tab->overlayText());
        };
        // The casts give the three observables one element type, which the braced list needs. Each
        // may change on its own while a page loads, so all three are followed.
        for (platform::ObservableBase *watched : {static_cast<platform::ObservableBase *>(&c->filteredEmployees),
                 static_cast<platform::ObservableBase *>(&c->employeesLoadingMore),
                 static_cast<platform::ObservableBase *>(&c->employeesHasMore)})
            QObject::connect(watched, &platform::ObservableBase::changed, context, note);
    }
};

} // namespace

// Qt Test runs the slots in the order they are declared, against one shared server. What a test
// changes there, such as the moves made by transferDismissedWhileMovingAnswersFalse(), is what the
// tests after it find.
class TestBranchEmployeesTab final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();

    void showsTheRosterMenuDialogAndSheetInTheLanguage_data();
    void showsTheRosterMenuDialogAndSheetInTheLanguage();
    void swipeMovesTheFilterFromTheThreshold_data();
    void swipeMovesTheFilterFromTheThreshold();
    void modelPassesTheTesterAndPatchesOnlyChangedRows();
    void replacedRowsAreTheOnlyRowsTold_data();
    void replacedRowsAreTheOnlyRowsTold();
    void presencePatchFromTheServerUnderTheTester_data();
    void presencePatchFromTheServerUnderTheTester();
    void pictureSideFollowsThePixelRatio_data();
    void pictureSideFollowsThePixelRatio();
    void transferFailureStaysOnTheConfirmationUntilARetry();
    void transferDismissedWhileMovingAnswersFalse_data();
    void transferDismissedWhileMovingAnswersFalse();
    void lateChipShowsTheLateOfLaterPages_data();
    void lateChipShowsTheLateOfLaterPages();
    void emptyChipTextOnlyAfterTheLastPage();

private:
    // Returns null when the startup or the first roster load takes more than ten seconds, and sets
    // *roster only on success. The callers therefore check the returned tab before they use the
    // controller.
    BranchEmployeesTab *_openTab(testsupport::WayInFixture &app, BranchRosterController **roster);
    static BranchEmployeesTab *_openTab(
        testsupport::WayInFixture &app, testsupport::DevServerFixture &server, BranchRosterController **roster);
};

void TestBranchEmployeesTab::initTestCase()
{
    startStandIn();
}

BranchEmployeesTab *TestBranchEmployeesTab::_openTab(testsupport::WayInFixture &app, BranchRosterController **out)
{
    return _openTab(app, *_server, out);
}

BranchEmployeesTab *TestBranchEmployeesTab::_openTab(
    testsupport::WayInFixture &app, testsupport::DevServerFixture &server, BranchRosterController **out)
{
    // The sign-in comes first because the branch request that follows is made with its session.
    app.api.signInAs(server, "org_admin");
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(all.items.first()));
    auto *controller = platform::ControllerRegistry::instance().find<BranchHomeController>();
    // Attached before the event loop runs again, so a startup that finishes from there cannot be
    // missed.
    QSignalSpy finished(controller, &BranchHomeController::startupFinished);
    if (!finished.wait(10'000))
        return nullptr;
    // Switches to the employees tab; the roster controller is looked up and its first load awaited
    // only after that.
    controller->setNavIndex(1);
    auto *roster = platform::ControllerRegistry::instance().find<BranchRosterController>();
    if (!QTest::qWaitFor([roster] { return roster->employeesLoadedOnce.peek(); }, 10'000))
        return nullptr;
    *out = roster;
    // Looked up below the current page, so the caller gets the tab that is on screen and does not
    // own it.
    return app.page()->findChild<BranchEmployeesTab *>();
}

void TestBranchEmployeesTab::showsTheRosterMenuDialogAndSheetInTheLanguage_data()
{
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("empty");
    QTest::addColumn<QStringList>("chips"); // the presence filters
    QTest::addColumn<QStringList>("menu"); // the row menu's entries; the permissions entry stays Arabic
    QTest::addColumn<QString>("deleteQuestion"); // the name in its marks, the question mark after them
    QTest::newRow("Arabic") << false << u"قائمة الموظفين (25)"_s << u"لا يوجد موظفون بهذه النتائج"_s
                            << QStringList {u"الكل"_s, u"حاضر"_s, u"غائب"_s, u"متأخر"_s, u"مجاز"_s, u"معلق"_s}
                            << QStringList {u"تعديل"_s, u"تعديل الصلاحيات"_s, u"الادارة المالية"_s, u"نسخ الملف"_s,
                                   u"نقل"_s, u"تفعيل"_s, u"تعليق"_s, u"حذف"_s, u"إجازة"_s}
                            << u"هل أنت متأكد من حذف «%1»؟"_s;
    QTest::newRow("Kurdish") << true << u"لیستی فەرمانبەرەکان (25)"_s << u"هیچ فەرمانبەرێک لە ئەنجامی گەڕان نییە"_s
                             << QStringList {u"هەموو"_s, u"ئامادە"_s, u"نەهاتوو"_s, u"دواکەوتوو"_s, u"لە مۆڵەت"_s,
                                    u"ڕاگرتوو"_s}
                             << QStringList {u"دەستکاری"_s, u"تعديل الصلاحيات"_s, u"بەڕێوەبردنی دارایی"_s,
                                    u"کۆپیکردنی پرۆفایل"_s, u"گواستنەوە"_s, u"چالاککردن"_s, u"ڕاگرتن"_s, u"سڕینەوە"_s,
                                    u"مۆڵەت"_s}
                             << u"دڵنیایت لە سڕینەوەی «%1»؟"_s;
}

// One walk through all the surfaces in a single language: list, row menu, suspend dialog, delete
// question, transfer sheet and empty search. Each step expects the overlay of the step before it
// to be closed, so their order matters.
void TestBranchEmployeesTab::showsTheRosterMenuDialogAndSheetInTheLanguage()
{
    QFETCH(bool, kurdish);
    QFETCH(QString, count);
    QFETCH(QString, empty);
    QFETCH(QStringList, chips);
    QFETCH(QStringList, menu);
    QFETCH(QString, deleteQuestion);
    const QString lang = kurdish ? u"ckb"_s : u"ar"_s;
    testsupport::WayInFixture app(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    BranchRosterController *c = nullptr;
    BranchEmployeesTab *tab = _openTab(app, &c);
    QVERIFY(tab);
    QCOMPARE(tab->model()->rowCount(), 25);
    QCOMPARE(tab->findChild<MyText *>(u"employeesCountLine"_s)->text(), count);
    QVERIFY(tab->overlayText().isEmpty());
    QStringList shownChips;
    // The children come in their order below the tab, so the comparison covers the order of the
    // chips as well as their wording.
    for (const EmployeeFilterChip *chip : tab->findChildren<EmployeeFilterChip *>())
        shownChips.append(chip->label());
    QCOMPARE(shownChips, chips);
    testsupport::saveScreenshot(app.navigator->view(), u"employees-tab-list-%1.png"_s.arg(lang));

    // The menu of an active employee: suspend offered, activate not.
    const int activeRow = [&] {
        for (int i = 0; i < tab->model()->rowCount(); ++i)
            if (tab->model()->itemAt(i).isActive)
                return i;
        return -1;
    }();
    QVERIFY(activeRow >= 0);
    // Attached before the click because the menu may open while the click is still being handled.
    // The check below therefore accepts one signal already counted, for which wait() alone would
    // run into its timeout.
    QSignalSpy opened(app.navigator.get(), &platform::Navigator::overlayOpened);
    QSignalSpy menuAsked(tab->delegate(), &BranchEmployeeRowDelegate::menuRequested);
    // Rows are painted by a delegate and have no button widgets, so the place to click is computed
    // from the row's rectangle.
    const QRect rowRect = tab->list()->visualRect(tab->model()->index(activeRow));
    QTest::mouseClick(
        tab->list()->viewport(), Qt::LeftButton, {}, BranchEmployeeRowDelegate::menuButtonRect(rowRect).center());
    QCOMPARE(menuAsked.count(), 1);
    QVERIFY(opened.count() == 1 || opened.wait(2000));
    // The signal carries the opened widget. The cast gives null if some other kind of overlay came
    // up, which the next check reports.
    auto *rowMenu = qobject_cast<EmployeeRowMenu *>(opened.last().first().value<QWidget *>());
    QVERIFY(rowMenu);
    QStringList entries;
    for (const MyText *label : rowMenu->findChildren<MyText *>(u"employeeRowMenuLabel"_s))
        entries.append(label->text());
    QCOMPARE(entries, menu);
    // Each entry has a mark of its own, not one circle for all.
    QList<QImage> marks;
    for (const QLabel *mark : rowMenu->findChildren<QLabel *>(u"employeeRowMenuIcon"_s)) {
        // All marks are brought to one format so that the image comparison looks at their pixels
        // and not at how each was stored.
        const QImage drawn = mark->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!marks.contains(drawn), qPrintable(u"mark %1 repeats one above it"_s.arg(marks.size())));
        marks.append(drawn);
    }
    QCOMPARE(marks.size(), menu.size());
    QVERIFY(rowMenu->entryWidget(u"suspend"_s)->isEnabled());
    QVERIFY(!rowMenu->entryWidget(u"activate"_s)->isEnabled());
    testsupport::saveScreenshot(app.navigator->view(), u"employees-tab-menu-%1.png"_s.arg(lang));

    // Suspend from the menu asks with the dialog; cancelling it sends nothing.
    QTRY_VERIFY(rowMenu->entryWidget(u"suspend"_s)->isVisible() && rowMenu->entryWidget(u"suspend"_s)->width() > 0);
    QSignalSpy chosen(rowMenu, &EmployeeRowMenu::chosen);
    QTest::mouseClick(rowMenu->entryWidget(u"suspend"_s), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    // The second overlay since the spy was attached; the first was the menu itself.
    QTRY_COMPARE(opened.count(), 2);
    auto *dialog = qobject_cast<SuspendEmployeeConfirmDialog *>(opened.last().first().value<QWidget *>());
    QVERIFY(dialog);
    testsupport::saveScreenshot(app.navigator->view(), u"employees-suspend-dialog-%1.png"_s.arg(lang));
    // The expected text comes from the dialog's own question(), so this checks that the dialog
    // names the employee whose row was clicked, not the wording.
    QCOMPARE(dialog->findChild<MyText *>(u"suspendEmployeeQuestion"_s)->text(),
        SuspendEmployeeConfirmDialog::question(tab->model()->itemAt(activeRow).name));
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!app.navigator->isDialogOpen());

    const QString name = tab->model()->itemAt(activeRow).name;
    // Built only to read its text and never shown, so no overlay has to be closed for it.
    const EmployeeDeleteConfirmDialog removal(name);
    QCOMPARE(removal.findChild<MyText *>(u"employeeDeleteQuestion"_s)->text(), deleteQuestion.arg(name));

    // The transfer sheet: pick, confirm, and the wait of a move that never ends here.
    QList<BranchItem> branches = home()->allBranches();
    // The first branch is the one _openTab() opened, where the employee already works, so it is no
    // target for a move.
    branches.removeFirst();
    bool moving = false;
    // The move waits until this owner goes at the end of the test, so no coroutine is left parked.
    QObject moveOwner;
    // The move sets the flag and then parks for an hour, which holds the sheet in its loading step
    // long enough for the screenshot.
    auto *sheet = new EmployeeTransferSheet(tab->model()->itemAt(0).name, branches, [&](BranchItem) -> QCoro::Task<> {
        moving = true;
        (void)co_await platform::delay(moveOwner, std::chrono::hours(1));
    });
    (void)app.navigator->showBottomSheet(sheet);
    testsupport::saveScreenshot(app.navigator->view(), u"employees-transfer-pick-%1.png"_s.arg(lang));
    sheet->chooseBranch(branches.first());
    testsupport::saveScreenshot(app.navigator->view(), u"employees-transfer-confirm-%1.png"_s.arg(lang));
    // The move runs up to its first suspension inside this call, so the flag is already set on the
    // next line without the event loop.
    sheet->submitTransfer();
    QVERIFY(moving);
    testsupport::saveScreenshot(app.navigator->view(), u"employees-transfer-loading-%1.png"_s.arg(lang));
    app.navigator->closeOverlay(sheet);

    // A search without results shows the empty text.
    c->employeeSearchQuery.set(u"zzzz"_s);
    // Awaited so that the rows for the new query are in before the text of the list area is read.
    awaitTask(c->refreshEmployeesPaging());
    QCOMPARE(tab->overlayText(), empty);
    testsupport::saveScreenshot(app.navigator->view(), u"employees-tab-empty-%1.png"_s.arg(lang));
}

// The roster comes sorted by name, 25 a page: the late chip keeps asking for pages until its rows fill the list,
// so the late employees of later pages show too.
void TestBranchEmployeesTab::lateChipShowsTheLateOfLaterPages_data()
{
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<QSize>("window");
    // The window's size decides how many rows fill the list, and with it how many pages the chip
    // has to ask for.
    QTest::newRow("Arabic wide") << false << QSize(1280, 720);
    QTest::newRow("Arabic narrow") << false << QSize(900, 700);
    QTest::newRow("Kurdish wide") << true << QSize(1280, 720);
    QTest::newRow("Kurdish narrow") << true << QSize(900, 700);
}

void TestBranchEmployeesTab::lateChipShowsTheLateOfLaterPages()
{
    QFETCH(bool, kurdish);
    QFETCH(QSize, window);
    testsupport::WayInFixture app(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    app.navigator->view()->resize(window);
    BranchRosterController *c = nullptr;
    BranchEmployeesTab *tab = _openTab(app, &c);
    QVERIFY(tab);
    int lateOnFirstPage = 0;
    const QStringList late = rosterIdsWithPresence(c, u"late"_s, &lateOnFirstPage);
    // If all the late employees were on page 1, the test would pass without a second page being
    // loaded.
    QVERIFY2(late.size() > lateOnFirstPage, "every late employee is on page 1");
    const QString empty = kurdish ? u"هیچ فەرمانبەرێک لە ئەنجامی گەڕان نییە"_s : u"لا يوجد موظفون بهذه النتائج"_s;
    TextsWhilePagesCome trace;
    // Connected before the chip changes, so the texts of the first steps are recorded too.
    trace.follow(c, tab, this);

    // Index 3 is the late chip: the chips stand in the order all, present, absent, late, on leave,
    // suspended, counted from 0.
    c->setEmployeeFilter(3);
    // Done: every late employee shows, or as many as fill the list beyond its near-end distance.
    const auto filled = [c, tab, &late] {
        // Forces the pending layout; otherwise the scroll bar's range could still belong to the
        // rows before the last change.
        tab->list()->doItemsLayout();
        const QScrollBar *bar = tab->list()->verticalScrollBar();
        const int shown = tab->model()->rowCount();
        // Both paging signs must be quiet first, or a pause between two pages could be taken for
        // the end.
        return !tab->morePagesComing() && !c->employeesLoadingMore.peek()
            && (shown == late.size()
                || bar->maximum() - bar->value() >= platform::px(BranchEmployeesTab::kNearEndDesignDistance));
    };
    QTRY_VERIFY_WITH_TIMEOUT(filled(), 20'000);
    const QStringList shown = shownIds(tab);
    QVERIFY(shown.size() > lateOnFirstPage);
    // The rows shown must be the start of the server's list, with no gap and in its order: if 7 of
    // 12 show, they are the first 7.
    QCOMPARE(shown, late.first(shown.size()));
    // The empty text may not flash up while further pages are still to come.
    QVERIFY(!trace.texts.contains(empty));
    testsupport::saveScreenshot(app.navigator->view(),
        u"employees-late-%1-%2x%3.png"_s.arg(kurdish ? u"ckb"_s : u"ar"_s).arg(window.width()).arg(window.height()));
}

// A chip that matches nobody: the empty text waits until the roster's last page is in.
void TestBranchEmployeesTab::emptyChipTextOnlyAfterTheLastPage()
{
    testsupport::WayInFixture app(_server->baseUrl());
    BranchRosterController *c = nullptr;
    BranchEmployeesTab *tab = _openTab(app, &c);
    QVERIFY(tab);
    // A month ahead nobody is present yet: the present chip matches nobody on any page.
    c->employeeAttendanceAnchorDate.set(civil::addDays(c->employeeAttendanceAnchorDate.peek(), 30));
    awaitTask(c->refreshEmployeesPaging());
    int chip = -1;
    // Takes the first of these presences that nobody on the moved day has, together with the index
    // of its chip. Which one it is depends on the server's data, so it is searched for instead of
    // fixed.
    for (const auto &[code, index] : {std::pair {u"present"_s, 1}, {u"late"_s, 3}, {u"vacation"_s, 4}}) {
        int onFirstPage = 0;
        if (rosterIdsWithPresence(c, code, &onFirstPage).isEmpty()) {
            chip = index;
            break;
        }
    }
    QVERIFY(chip > 0);
    // With everything already loaded there would be nothing to wait for, and the test would show
    // nothing.
    QVERIFY(c->employeesHasMore.peek());
    TextsWhilePagesCome trace;
    trace.follow(c, tab, this);
    c->setEmployeeFilter(chip);
    QTRY_COMPARE_WITH_TIMEOUT(tab->overlayText(), u"لا يوجد موظفون بهذه النتائج"_s, 20'000);
    QVERIFY(!c->employeesHasMore.peek());
    // Shows that changes were recorded while pages were still missing; on an empty trace the next
    // check would pass by itself.
    QVERIFY(!trace.texts.isEmpty());
    QVERIFY(!trace.texts.contains(u"لا يوجد موظفون بهذه النتائج"_s));
}

void TestBranchEmployeesTab::swipeMovesTheFilterFromTheThreshold_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<double>("velocity");
    QTest::addColumn<int>("to");
    // The threshold is inclusive: 249 leaves the filter alone and 250 moves it by one, up for a
    // swipe to the right and down for one to the left.
    QTest::newRow("249 px/s does nothing") << 2 << 249.0 << 2;
    QTest::newRow("250 px/s to the right") << 2 << 250.0 << 3;
    QTest::newRow("250 px/s to the left") << 2 << -250.0 << 1;
    // At both ends the index stays where it is; even 900 px/s does not wrap around to the other
    // side.
    QTest::newRow("past the last filter") << 5 << 900.0 << 5;
    QTest::newRow("before the first filter") << 0 << -900.0 << 0;
}

void TestBranchEmployeesTab::swipeMovesTheFilterFromTheThreshold()
{
    QFETCH(int, from);
    QFETCH(double, velocity);
    QFETCH(int, to);
    testsupport::WayInFixture app(_server->baseUrl());
    BranchRosterController *c = nullptr;
    BranchEmployeesTab *tab = _openTab(app, &c);
    QVERIFY(tab);
    c->setEmployeeFilter(from);
    // A drag of one second over the distance gives that velocity.
    platform::ManualTimers time;
    QWidget *viewport = tab->list()->viewport();
    // Starts half the distance before the middle, so the drag is centred: at 250 it runs from 125
    // pixels left of the middle to 125 right of it, and at -250 the other way.
    const QPoint start(viewport->width() / 2 - int(velocity) / 2, 40);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    time.advance(std::chrono::milliseconds(500));
    // Built by hand to look like a drag: no button caused the event, but the left one is held. It
    // goes a quarter of the distance, 62 pixels at 250, and the release covers the rest.
    QMouseEvent move(QEvent::MouseMove, start + QPoint(int(velocity) / 4, 0), viewport->mapToGlobal(start),
        Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &move);
    time.advance(std::chrono::milliseconds(500));
    // The press was 1000 ms ago on the manual clock and the pointer ends int(velocity) pixels
    // away, so the distance in pixels is also the speed in pixels per second.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(int(velocity), 0));
    QCOMPARE(c->employeeFilterIndex.peek(), to);
    // The filter index is checked straight after the release, while the chip is given time to
    // follow.
    QTRY_VERIFY(tab->chips().at(to)->isSelected());
    QCOMPARE(tab->chips().at(to)->animation()->duration(), EmployeeFilterChip::kAnimationMs);
}

void TestBranchEmployeesTab::modelPassesTheTesterAndPatchesOnlyChangedRows()
{
    BranchEmployeesModel model;
    // Checks the model's consistency at each signal it sends and reports a breach as a test
    // failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QList<BranchEmployeeItem> rows = tenEmployees(BranchEmployeePresence::absent);
    model.setEmployees(rows);
    // Both spies start after the first fill, so its signals are not in the counts.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QList<BranchEmployeeItem> patched = rows;
    // Changes presence and time in one row and keeps its id, which is the case the model must
    // patch in place.
    patched[4] = rows.at(4).withPresence(BranchEmployeePresence::late, u"9:12"_s);
    model.setEmployees(patched);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 4);
    QCOMPARE(changed.first().at(1).value<QModelIndex>().row(), 4);
    // Setting an equal list again must stay silent; the count still stands at the one signal from
    // before.
    model.setEmployees(patched);
    QCOMPARE(changed.count(), 1);
    // With a row removed the ids no longer line up by position, and the model answers with one
    // reset instead of patches.
    patched.removeAt(2);
    model.setEmployees(patched);
    QCOMPARE(reset.count(), 1);
}

// The rows a presence patch names: those that changed are told, one dataChanged() per run; a named row that lost its
// place (another id there, or a list of another length) makes the model take the whole list instead.
void TestBranchEmployeesTab::replacedRowsAreTheOnlyRowsTold_data()
{
    QTest::addColumn<QList<qsizetype>>("late");
    // The rows handed to replaceRows(); they may include rows that did not change.
    QTest::addColumn<QList<qsizetype>>("named");
    QTest::addColumn<bool>("shorter");
    // The row that gets another id, or -1 to leave the ids alone.
    QTest::addColumn<int>("otherIdAt");
    // First and last row of each dataChanged(), flattened: 2, 3, 7, 7 stands for one signal over
    // rows 2 to 3 and one for row 7 alone.
    QTest::addColumn<QList<int>>("told");
    QTest::addColumn<int>("resets");
    QTest::newRow("changed rows, two runs")
        << QList<qsizetype> {2, 3, 7} << QList<qsizetype> {2, 3, 7} << false << -1 << QList<int> {2, 3, 7, 7} << 0;
    // Row 1 is named but equal to what the model holds, so only row 5 may be reported.
    QTest::newRow("a named row that did not change")
        << QList<qsizetype> {5} << QList<qsizetype> {1, 5} << false << -1 << QList<int> {5, 5} << 0;
    QTest::newRow("another id in a named row")
        << QList<qsizetype> {4} << QList<qsizetype> {4} << false << 4 << QList<int> {} << 1;
    QTest::newRow("a shorter list") << QList<qsizetype> {4} << QList<qsizetype> {4} << true << -1 << QList<int> {} << 1;
}

void TestBranchEmployeesTab::replacedRowsAreTheOnlyRowsTold()
{
    QFETCH(QList<qsizetype>, late);
    QFETCH(QList<qsizetype>, named);
    QFETCH(bool, shorter);
    QFETCH(int, otherIdAt);
    QFETCH(QList<int>, told);
    QFETCH(int, resets);
    BranchEmployeesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QList<BranchEmployeeItem> rows = tenEmployees(BranchEmployeePresence::present);
    model.setEmployees(rows);
    QList<BranchEmployeeItem> next = rows;
    for (const qsizetype row : late)
        next[row] = rows.at(row).withPresence(BranchEmployeePresence::late, u"9:12"_s);
    if (otherIdAt >= 0)
        next[otherIdAt].id = u"another"_s;
    if (shorter)
        next.removeLast();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.replaceRows(next, named);
    QList<int> firstAndLast;
    // Keeps the signals in the order they came, so the runs must be reported from top to bottom.
    for (const QList<QVariant> &signal : changed)
        firstAndLast << signal.at(0).value<QModelIndex>().row() << signal.at(1).value<QModelIndex>().row();
    QCOMPARE(firstAndLast, told);
    QCOMPARE(reset.count(), resets);
    // Whichever way the model took, patch or reset, it must end with the new list.
    QCOMPARE(model.employees(), next);
}

// Two shown employees lose their check-in of the anchor day on the server; the next presence refresh, under the
// model tester, turns their rows absent where they stand (every other row as it was, only their rows reported
// changed), or takes them out of the present chip's rows.
void TestBranchEmployeesTab::presencePatchFromTheServerUnderTheTester_data()
{
    QTest::addColumn<int>("chip");
    QTest::newRow("all: the rows turn absent in place") << 0;
    QTest::newRow("present: the rows leave the chip") << 1;
}

void TestBranchEmployeesTab::presencePatchFromTheServerUnderTheTester()
{
    QFETCH(int, chip);
    // Its own stand-in, since the test removes check-ins.
    testsupport::DevServerFixture server;
    testsupport::WayInFixture app(server.baseUrl());
    BranchRosterController *c = nullptr;
    BranchEmployeesTab *tab = _openTab(app, server, &c);
    QVERIFY(tab);
    BranchEmployeesModel *model = tab->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Brings the rows up to the server's presence first, so that what differs after the second
    // refresh comes from the deleted check-ins alone.
    awaitTask(c->refreshEmployeesAttendanceForAnchorDate());
    c->setEmployeeFilter(chip);
    const QList<BranchEmployeeItem> before = model->employees();
    QStringList gone;
    for (const BranchEmployeeItem &item : before) {
        // Takes the first two present employees in list order; the size check below fails if the
        // day has fewer.
        if (item.presence == BranchEmployeePresence::present && gone.size() < 2)
            gone.append(item.id);
    }
    QCOMPARE(gone.size(), 2);
    // Opens the server's database file directly. The app hears nothing of the deletion, so only
    // the next refresh can bring it to the tab.
    devserver::Database db(server.dbPath().toStdString());
    for (const QString &id : gone)
        db.execute("DELETE FROM attendance WHERE employee_id = ? AND work_date = ?",
            {id.toStdString(), c->employeeAnchorYmd().toStdString()});

    // Attached after the chip change, which may itself reset or change rows.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    awaitTask(c->refreshEmployeesAttendanceForAnchorDate());

    // Builds the list that should result: with chip 0 a changed row keeps its place as absent with
    // a dash for its time, and with chip 1 it is left out.
    QList<BranchEmployeeItem> expected;
    QList<int> patchedRows;
    for (const BranchEmployeeItem &item : before) {
        if (!gone.contains(item.id)) {
            expected.append(item);
        } else if (chip == 0) {
            // The size before the append is the index the row is about to get, so this records the
            // row's position.
            patchedRows.append(int(expected.size()));
            expected.append(item.withPresence(BranchEmployeePresence::absent, u"—"_s));
        }
    }
    QCOMPARE(model->employees(), expected);
    QCOMPARE(model->rowCount(), expected.size());
    // Reads through the view's own interface as well, since employees() alone would not show
    // whether data() follows the new rows.
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->index(row).data().toString(), expected.at(row).name);
    testsupport::saveScreenshot(app.navigator->view(), u"employees-presence-patched-chip-%1.png"_s.arg(chip));
    // For rows that leave the chip only the result is checked; how the model announces them is
    // left open.
    if (chip != 0)
        return;
    QCOMPARE(reset.count(), 0);
    QList<int> told;
    for (const QList<QVariant> &signal : changed) {
        // Spreads each range into single rows, so 3 to 5 counts as 3, 4 and 5. The comparison then
        // holds whether neighbours were reported together or one by one, but fails on an extra or
        // repeated row.
        for (int row = signal.at(0).value<QModelIndex>().row(); row <= signal.at(1).value<QModelIndex>().row(); ++row)
            told.append(row);
    }
    QCOMPARE(told, patchedRows);
}

void TestBranchEmployeesTab::pictureSideFollowsThePixelRatio_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("side");
    // The side is 56 times the ratio, held between 56 and 256: 1.5 gives 84, 0.5 would give 28 and
    // is raised to 56, and 5 would give 280 and is cut to 256.
    QTest::newRow("ratio 1") << 1.0 << 56;
    QTest::newRow("ratio 1.5") << 1.5 << 84;
    QTest::newRow("below 1 is held at 56") << 0.5 << 56;
    QTest::newRow("ratio 5 is held at 256") << 5.0 << 256;
}

void TestBranchEmployeesTab::pictureSideFollowsThePixelRatio()
{
    QFETCH(double, ratio);
    QFETCH(int, side);
    QCOMPARE(BranchEmployeesModel::pictureDecodeSide(ratio), side);
}

// Takes one sheet through a failed move, back to the branch choice and through a second move that
// succeeds, and checks that the answer arrives only with the success.
void TestBranchEmployeesTab::transferFailureStaysOnTheConfirmationUntilARetry()
{
    testsupport::WayInFixture app(_server->baseUrl());
    BranchRosterController *c = nullptr;
    QVERIFY(_openTab(app, &c));
    QList<BranchItem> branches = home()->allBranches();
    branches.removeFirst();
    QVERIFY(!branches.isEmpty());
    int moves = 0;
    // Fails on the first call and succeeds on the second. The co_return makes it a coroutine, so
    // the exception surfaces where the task is awaited and not at the call.
    const EmployeeTransferSheet::Move move = [&moves](BranchItem) -> QCoro::Task<> {
        if (++moves == 1)
            throw ApiException(u"Exception: الفرع لا يقبل موظفين جدداً"_s);
        co_return;
    };
    // The task starts at once, so the sheet is already on top when the call returns; its answer
    // stays pending until the sheet closes.
    QCoro::Task<bool> answer = showEmployeeTransferBranchSheet(*app.navigator, u"مريم"_s, move, branches);
    auto *sheet = qobject_cast<EmployeeTransferSheet *>(app.navigator->topOverlayContent());
    QVERIFY(sheet);
    // Looks the button up anew each time, since the buttons of a step are deleted with it.
    const auto button = [sheet](const QString &name) { return shownChild<QPushButton>(sheet, name); };

    sheet->chooseBranch(branches.first());
    QTest::mouseClick(button(u"transferSubmitButton"_s), Qt::LeftButton);
    QTRY_COMPARE(sheet->step(), EmployeeTransferSheet::Step::confirm);
    QCOMPARE(moves, 1);
    // The "Exception: " in front of the thrown text is gone from what the sheet keeps and shows.
    QCOMPARE(sheet->error(), std::optional(u"الفرع لا يقبل موظفين جدداً"_s));
    auto *shown = shownChild<MyText>(sheet, u"transferErrorText"_s);
    QVERIFY(shown);
    QCOMPARE(shown->text(), u"الفرع لا يقبل موظفين جدداً"_s);
    QVERIFY(app.navigator->isBottomSheetOpen());

    QCOMPARE(button(u"transferCancelButton"_s)->text(), u"إلغاء"_s);
    // On the confirmation, cancelling goes one step back to the branch choice and does not close
    // the sheet. It also clears the error.
    QTest::mouseClick(button(u"transferCancelButton"_s), Qt::LeftButton);
    QCOMPARE(sheet->step(), EmployeeTransferSheet::Step::pickBranch);
    QVERIFY(!sheet->error());
    sheet->chooseBranch(branches.first());
    // The confirmation comes up without the old error, so a retry does not start under the message
    // of the first attempt.
    QVERIFY(!shownChild<QWidget>(sheet, u"transferErrorBox"_s));
    QTest::mouseClick(button(u"transferSubmitButton"_s), Qt::LeftButton);
    // A QCoro task can only be moved, so it is handed over here and not used again. It yields true
    // for the completed move.
    QVERIFY(awaitTask(std::move(answer)));
    QCOMPARE(moves, 2);
    QVERIFY(!app.navigator->isBottomSheetOpen());
}

void TestBranchEmployeesTab::transferDismissedWhileMovingAnswersFalse_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("tap outside") << false;
}

// Dismissing the sheet closes the view but does not call back the move already sent. Each row
// moves a real employee on the shared server, so the second row finds the roster one shorter than
// the first did.
void TestBranchEmployeesTab::transferDismissedWhileMovingAnswersFalse()
{
    QFETCH(bool, escape);
    testsupport::WayInFixture app(_server->baseUrl());
    BranchRosterController *c = nullptr;
    QVERIFY(_openTab(app, &c));
    // A copy, because the entry leaves the controller's list when the move succeeds and its id is
    // still needed afterwards.
    const BranchEmployeeItem someone = c->employees.peek().at(4);
    QCoro::Task<> transfer = c->transferEmployeeWithBranchPicker(someone);
    QTRY_VERIFY(app.navigator->isBottomSheetOpen());
    // The sheet may be deleted once it is dismissed, and a QPointer turns null then.
    QPointer sheet = qobject_cast<EmployeeTransferSheet *>(app.navigator->topOverlayContent());
    QVERIFY(sheet);
    const BranchItem target = home()->allBranches().last();
    sheet->chooseBranch(target);
    sheet->submitTransfer();
    // Checked without running the event loop, while no answer can have ended the loading step yet.
    QCOMPARE(sheet->step(), EmployeeTransferSheet::Step::loading);
    // The PATCH is on its way: its answer cannot arrive before the event loop runs again.
    QWidget *barrier = sheet->parentWidget();
    // Both ways go to the sheet's parent, which surrounds it. The tap lands 8 pixels below the
    // parent's upper edge, above a sheet that rises from the bottom.
    if (escape)
        QTest::keyClick(barrier, Qt::Key_Escape);
    else
        QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(barrier->width() / 2, 8));
    QVERIFY(!app.navigator->isBottomSheetOpen());
    // The controller's task must end by itself although nobody is left to confirm anything; a task
    // that hung would stop the test here.
    awaitTask(std::move(transfer));
    // Reads the controller's list anew at each call, which is what the polling below needs.
    const auto listed = [c, &someone] {
        return std::ranges::any_of(
            c->employees.peek(), [&](const BranchEmployeeItem &item) { return item.id == someone.id; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(!listed(), 10'000);
    // The index of names by id has to drop the employee together with the list.
    QVERIFY(!c->employeeNamesById().contains(someone.id));
    // Nothing is reported for a dismissed sheet.
    testsupport::drainEvents();
    const auto snackbar = app.navigator->snackbars().current();
    QVERIFY2(!snackbar, snackbar ? qPrintable(snackbar->message) : "");
}

QTEST_MAIN(TestBranchEmployeesTab)
#include "tst_branch_employees_tab.moc"
