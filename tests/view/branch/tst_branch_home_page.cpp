#include "controller/account/me_profile_controller.h"
#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_task_board_controller.h"
#include "service_layer/branches_api_service.h"
#include "view/branch/branch_home_page.h"
#include "view/branch/branch_picker_sheet.h"
#include "view/branch/branch_side_navigation.h"
#include "widget/my_text.h"
#include "widget/tap_tile.h"

#include "platform/snackbar_queue.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVariantAnimation>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// The texts come in the order in which findChildren walks the widget tree, so comparing the whole
// list checks the number and order of the labels as well as their words. No match gives an empty
// list.
QStringList textsOf(const QWidget *root, const QString &name)
{
    QStringList texts;
    for (const MyText *text : root->findChildren<MyText *>(name))
        texts.append(text->text());
    return texts;
}

// On a null widget QVERIFY records the failure and leaves this helper only; the caller's next
// lines still run.
void tap(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace

class TestBranchHomePage final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();

    void withoutABranchMovesOnToTheBranchList_data();
    void withoutABranchMovesOnToTheBranchList();
    void showsTheFiguresAndTheTabsInTheLanguage_data();
    void showsTheFiguresAndTheTabsInTheLanguage();
    void sideNavigationSelectsTabsAndKeepsThemBuilt();
    void sideNavigationTilesAnimateTheSelection();
    void sideNavigationLabelsShowWholeAtEverySize_data();
    void sideNavigationLabelsShowWholeAtEverySize();
    void branchPickerFollowsTheNumberOfBranches_data();
    void branchPickerFollowsTheNumberOfBranches();

private:
    // Signs in with the role, opens the branch home of the role's first branch and waits for its start-up.
    BranchHomeController *_open(testsupport::WayInFixture &app, const std::string &role);
};

void TestBranchHomePage::initTestCase()
{
    startStandIn();
}

BranchHomeController *TestBranchHomePage::_open(testsupport::WayInFixture &app, const std::string &role)
{
    // Signing in comes before the fetch, so that the branch list is asked for as this role. Each
    // step that gives no result returns null, which the callers check before using the controller.
    app.api.signInAs(*_server, role);
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    if (all.items.isEmpty())
        return nullptr;
    (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(all.items.first()));
    auto *controller = platform::ControllerRegistry::instance().find<BranchHomeController>();
    // The spy is attached after the navigation, so start-up has to end in a later turn of the
    // event loop. A signal sent during replaceAll would be missed, and the wait would run out
    // after 10 seconds.
    QSignalSpy finished(controller, &BranchHomeController::startupFinished);
    if (!finished.wait(10'000))
        return nullptr;
    // The profile is waited for separately, so the tests begin with it in place whichever of the
    // two finishes first.
    auto *me = platform::ControllerRegistry::instance().find<MeProfileController>();
    if (!QTest::qWaitFor([me] { return me->profile.peek().has_value(); }, 5000))
        return nullptr;
    return controller;
}

void TestBranchHomePage::withoutABranchMovesOnToTheBranchList_data()
{
    QTest::addColumn<QVariant>("argument");
    // Neither argument holds a BranchItem, which is what _open passes. The second row shows that a
    // map with a mere id counts as no branch too.
    QTest::newRow("no argument") << QVariant();
    QTest::newRow("a map with a branch id") << QVariant(QVariantMap {{u"branch_id"_s, u"b1"_s}});
}

void TestBranchHomePage::withoutABranchMovesOnToTheBranchList()
{
    QFETCH(QVariant, argument);
    testsupport::WayInFixture app(_server->baseUrl());
    (void)app.navigator->replaceAll(u"/branch/home"_s, argument);
    // Checked before the event loop runs again: the page exists without tabs and the route is
    // still its own. The move to the list happens in a later turn, which QTRY_COMPARE lets run.
    auto *page = qobject_cast<BranchHomePage *>(app.navigator->currentPage());
    QVERIFY(page);
    QVERIFY(!page->tabs());
    QCOMPARE(app.navigator->currentRoute(), u"/branch/home"_s);
    QTRY_COMPARE(app.navigator->currentRoute(), u"/branches"_s);
    // A single route on the stack means the list took the place of the home page, so going back
    // cannot return to a page without a branch.
    QCOMPARE(app.navigator->pageRoutes(), QStringList {u"/branches"_s});
    QVERIFY(!platform::ControllerRegistry::instance().isRegistered<BranchHomeController>());
}

void TestBranchHomePage::showsTheFiguresAndTheTabsInTheLanguage_data()
{
    // Row values are matched to columns by position. Four columns share the type QStringList, so
    // Qt's type check would not notice two of them being swapped.
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<QStringList>("tabs");
    // the dashboard's words: headings, quick tiles in their order, daily event titles
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QStringList>("quickTiles");
    QTest::addColumn<QStringList>("events");
    const QStringList arabic {u"الرئيسية"_s, u"الموظفين"_s, u"المهام"_s, u"الإحصائيات"_s, u"المزيد"_s};
    const QStringList central {u"سەرەکی"_s, u"فەرمانبەرەکان"_s, u"ئەرکەکان"_s, u"ئامارەکان"_s, u"زیاتر"_s};
    const QStringList arabicHeadings {u"الفرع الحالي"_s, u"الوصول السريع"_s, u"الاحداث اليومية"_s, u"موظف الشهر"_s};
    const QStringList centralHeadings {
        u"لقی ئێستا"_s, u"دەستگەیشتنی خێرا"_s, u"ڕووداوە ڕۆژانەکان"_s, u"کارمەندی مانگ"_s};
    const QStringList arabicTiles {
        u"ارسال تنبيه"_s, u"اضافة مهمة"_s, u"اضافة موظف"_s, u"صرف مكافأة"_s, u"بصمة فورية"_s, u"خصم راتب"_s};
    // The instant fingerprint keeps its Arabic name.
    const QStringList centralTiles {u"ناردنی ئاگادارکردنەوە"_s, u"زیادکردنی ئەرک"_s, u"زیادکردنی فەرمانبەر"_s,
        u"پاداشت دراو"_s, u"بصمة فورية"_s, u"کەمکردنەوە لە مووچە"_s};
    const QStringList arabicEvents {u"المهام غير المنجزة"_s, u"المتأخرين اليوم"_s, u"الرواتب المستحقة"_s};
    const QStringList centralEvents {u"ئەرکی تەواو نەکراو"_s, u"دواکەوتووانی ئەمڕۆ"_s, u"مووچەی پێویست"_s};
    // Both roles expect the same words in a given language; the role decides whether the
    // attendance card is expected.
    QTest::newRow("organisation manager, Arabic")
        << u"org_admin"_s << false << arabic << arabicHeadings << arabicTiles << arabicEvents;
    QTest::newRow("organisation manager, Kurdish")
        << u"org_admin"_s << true << central << centralHeadings << centralTiles << centralEvents;
    QTest::newRow("branch administrator, Arabic")
        << u"branch_admin"_s << false << arabic << arabicHeadings << arabicTiles << arabicEvents;
    QTest::newRow("branch administrator, Kurdish")
        << u"branch_admin"_s << true << central << centralHeadings << centralTiles << centralEvents;
}

void TestBranchHomePage::showsTheFiguresAndTheTabsInTheLanguage()
{
    QFETCH(QString, role);
    QFETCH(bool, kurdish);
    QFETCH(QStringList, tabs);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, quickTiles);
    QFETCH(QStringList, events);
    testsupport::WayInFixture app(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    BranchHomeController *controller = _open(app, role.toStdString());
    QVERIFY(controller);
    QWidget *page = app.page();
    QCOMPARE(textsOf(page, u"branchNavLabel"_s), tabs);
    QStringList shownHeadings;
    // The names stand in the order of the expected headings. value(0) yields an empty string for a
    // missing label, so the comparison fails and the list is not read out of range.
    for (const QString &name :
        {u"currentBranchCaption"_s, u"quickActionsTitle"_s, u"dailyEventsTitle"_s, u"eomTitle"_s})
        shownHeadings.append(textsOf(page, name).value(0));
    QCOMPARE(shownHeadings, headings);
    QCOMPARE(textsOf(page, u"quickTileLabel"_s), quickTiles);
    QCOMPARE(textsOf(page, u"eventTitle"_s), events);
    QCOMPARE(textsOf(page, u"currentBranchName"_s), QStringList {controller->currentBranch.peek().name});
    // These lines hold figures from the server, so they are compared with the controller's own
    // text. Their order, tasks, late arrivals, salaries, is that of the event titles above.
    const QStringList lines = textsOf(page, u"eventLine"_s);
    QCOMPARE(lines,
        QStringList({controller->dashboardTasksLine.peek(), controller->dashboardLateLine.peek(),
            controller->dashboardSalariesLine.peek()}));
    // Open tasks come first and attendance second, the latter with a percent sign: 3 and 75 are
    // expected as "3" and "75%".
    const QStringList numbers = textsOf(page, u"figureNumber"_s);
    QCOMPARE(numbers,
        QStringList({QString::number(controller->dashboardOpenTasksToday.peek()),
            QString::number(controller->dashboardAttendancePercent.peek()) + u"%"_s}));

    // The own attendance card is placed for a branch administrator only, and shows while his attendance is on.
    auto *card = page->findChild<QWidget *>(u"branchAdminSelfAttendanceCard"_s);
    QCOMPARE(card != nullptr, role == u"branch_admin"_s);
    if (card)
        QCOMPARE(card->isVisible(), controller->selfAttendanceEnabled.peek());

    // Role and language are both in the name, so the four rows do not overwrite each other's
    // picture, as in branch_home_org_admin_ckb.png.
    testsupport::saveScreenshot(
        app.navigator->view(), u"branch_home_%1_%2.png"_s.arg(role, kurdish ? u"ckb"_s : u"ar"_s));
}

void TestBranchHomePage::sideNavigationSelectsTabsAndKeepsThemBuilt()
{
    testsupport::WayInFixture app(_server->baseUrl());
    BranchHomeController *controller = _open(app, "org_admin");
    QVERIFY(controller);
    auto *page = qobject_cast<BranchHomePage *>(app.page());
    // Kept to compare by address at the end: the same pointer after leaving and returning shows
    // that the tab was not built anew.
    QWidget *dashboard = page->tabs()->widget(0);
    // Looks the tile up afresh at each call, since a rebuild may replace the tiles and leave a
    // stored pointer dangling.
    const auto tile = [&](int index) -> QWidget * {
        for (QWidget *candidate : app.page()->findChildren<TapTile *>(u"branchNavTile"_s)) {
            if (candidate->property("index").toInt() == index)
                return candidate;
        }
        return nullptr;
    };
    tap(tile(3));
    QCOMPARE(controller->navIndex.peek(), 3);
    QCOMPARE(page->tabs()->currentIndex(), 3);
    QCOMPARE(controller->statisticsReloadTick.peek(), 1);
    // The index and the reload count change within the tap, but the tiles' "selected" property is
    // read after the queued rebuild has run.
    platform::View::flushPendingRebuilds();
    QVERIFY(tile(3)->property("selected").toBool());
    QVERIFY(!tile(0)->property("selected").toBool());
    // Tapping the tab that is already open counts as well: the tick goes from 1 to 2, so a reload
    // follows the tap and not a change of index.
    tap(tile(3));
    QCOMPARE(controller->statisticsReloadTick.peek(), 2);
    tap(tile(0));
    QCOMPARE(page->tabs()->currentIndex(), 0);
    QCOMPARE(page->tabs()->widget(0), dashboard);
}

void TestBranchHomePage::sideNavigationLabelsShowWholeAtEverySize_data()
{
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<int>("width");
    // Two languages at four widths give eight rows, named like "Kurdish at 800".
    for (const bool kurdish : {false, true}) {
        for (const int width : {1366, 1024, 900, 800})
            QTest::addRow("%s at %d", kurdish ? "Kurdish" : "Arabic", width) << kurdish << width;
    }
}

// Opened at 1280 and resized, with the employees' tile (the longest Kurdish label) drawn selected in bold.
void TestBranchHomePage::sideNavigationLabelsShowWholeAtEverySize()
{
    QFETCH(bool, kurdish);
    QFETCH(int, width);
    testsupport::WayInFixture app(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    BranchHomeController *controller = _open(app, "org_admin");
    QVERIFY(controller);
    controller->setNavIndex(1);
    // The order matters: the first pass of events lets the new size reach the page, and the flush
    // then runs the rebuilds queued by then. Measuring earlier could read the labels at their old
    // width.
    app.navigator->view()->resize(width, 720);
    QCoreApplication::processEvents();
    platform::View::flushPendingRebuilds();
    // The fresh tiles are laid out on the next turn.
    QCoreApplication::processEvents();
    const QList<MyText *> labels = app.page()->findChildren<MyText *>(u"branchNavLabel"_s);
    QCOMPARE(labels.size(), 5);
    // The label must show exactly one line equal to its full text, so a wrapped or a shortened
    // label fails. The message gives the width it has and the width it would like.
    for (const MyText *label : labels)
        QVERIFY2(label->visibleLines() == QStringList {label->text()},
            qPrintable(u"%1: %2 of %3 px"_s.arg(label->text()).arg(label->width()).arg(label->sizeHint().width())));
}

void TestBranchHomePage::sideNavigationTilesAnimateTheSelection()
{
    testsupport::WayInFixture app(_server->baseUrl());
    BranchHomeController *controller = _open(app, "org_admin");
    QVERIFY(controller);
    const auto tile = [&](int index) -> QWidget * {
        for (QWidget *candidate : app.page()->findChildren<TapTile *>(u"branchNavTile"_s)) {
            if (candidate->property("index").toInt() == index)
                return candidate;
        }
        return nullptr;
    };
    // Goes through the tile lookup each time, so the bar belongs to the tile now on the page.
    const auto bar = [&](int index) { return tile(index)->findChild<QWidget *>(u"branchNavSelectionBar"_s); };
    // The first build draws the selection at once.
    QVERIFY(!tile(0)->findChild<QVariantAnimation *>());
    // The selected tile's bar serves as the measure for the end of both animations. The minimum of
    // 4 keeps the later width checks from passing with 0 against 0.
    const int full = bar(0)->width();
    QVERIFY(full >= 4);
    QCOMPARE(bar(1)->width(), 0);

    tap(tile(1));
    platform::View::flushPendingRebuilds();
    auto *growing = tile(1)->findChild<QVariantAnimation *>(u"branchNavTileAnimation"_s);
    auto *fading = tile(0)->findChild<QVariantAnimation *>(u"branchNavTileAnimation"_s);
    QVERIFY(growing && fading);
    // Pausing stops the clock from moving the animations, so the widths below depend only on the
    // times set by hand and not on the speed of the machine.
    for (QVariantAnimation *animation : {growing, fading}) {
        QCOMPARE(animation->duration(), 200);
        QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutCubic);
        animation->pause();
    }
    // A tile whose selection did not change gets no animation.
    QVERIFY(!tile(2)->findChild<QVariantAnimation *>());
    growing->setCurrentTime(0);
    fading->setCurrentTime(0);
    QCOMPARE(bar(1)->width(), 0);
    QCOMPARE(bar(0)->width(), full);
    // Ease-out: more than half of the way after half of the time.
    growing->setCurrentTime(100);
    // OutCubic at half time gives 1 - 0.5 * 0.5 * 0.5 = 0.875, between the two limits. A linear
    // curve would give 0.5 and fail the first.
    QVERIFY(tile(1)->property("selectedness").toDouble() > 0.8);
    QVERIFY(tile(1)->property("selectedness").toDouble() < 1.0);
    growing->setCurrentTime(200);
    fading->setCurrentTime(200);
    QCOMPARE(bar(1)->width(), full);
    QCOMPARE(bar(0)->width(), 0);
    QCOMPARE(tile(1)->property("selectedness").toDouble(), 1.0);
    QCOMPARE(tile(0)->property("selectedness").toDouble(), 0.0);
    // The selected tile ends on the primary colour at 10 % over white, just inside its border.
    testsupport::saveScreenshot(app.navigator->view(), u"branch_home_nav_after_ar.png"_s);
    QWidget *window = app.navigator->view();
    const QImage image = window->grab().toImage();
    // The point is mapped to the window because the grabbed image has the window's origin. It lies
    // three pixels below the tile's top edge, past the border, in the middle of its width.
    const QColor fill = image.pixelColor(tile(1)->mapTo(window, QPoint(tile(1)->width() / 2, 3)));
    // White at 90 % leaves 229.5 in each channel and the primary colour adds a tenth of its own,
    // so a red of 35 gives 233. The tolerance of 2 absorbs rounding.
    QVERIFY2(qAbs(fill.red() - 233) <= 2 && qAbs(fill.green() - 243) <= 2 && qAbs(fill.blue() - 251) <= 2,
        qPrintable(fill.name()));
}

void TestBranchHomePage::branchPickerFollowsTheNumberOfBranches_data()
{
    QTest::addColumn<QString>("role");
    QTest::newRow("organisation manager with several branches") << u"org_admin"_s;
    QTest::newRow("branch administrator with one branch") << u"branch_admin"_s;
}

void TestBranchHomePage::branchPickerFollowsTheNumberOfBranches()
{
    QFETCH(QString, role);
    testsupport::WayInFixture app(_server->baseUrl());
    BranchHomeController *controller = _open(app, role.toStdString());
    QVERIFY(controller);
    const QList<BranchItem> branches = controller->allBranches();
    tap(app.page()->findChild<QWidget *>(u"branchButton"_s));

    // The number of branches the controller holds decides what is expected, not the role. With one
    // branch or none, a snackbar appears in place of the sheet, and the rest of the test has no
    // rows to work on.
    if (branches.size() <= 1) {
        QVERIFY(!app.navigator->isBottomSheetOpen());
        const auto shown = app.navigator->snackbars().current();
        QVERIFY(shown.has_value());
        QCOMPARE(shown->title, u"الفروع"_s);
        QCOMPARE(shown->message, u"لديك فرع واحد فقط حالياً"_s);
        return;
    }
    QVERIFY(app.navigator->isBottomSheetOpen());
    auto *sheet = qobject_cast<BranchPickerSheet *>(app.navigator->topOverlayContent());
    QVERIFY(sheet);
    const QList<TapTile *> rows = sheet->findChildren<TapTile *>(u"branchPickerRow"_s);
    QCOMPARE(rows.size(), branches.size());
    QStringList marked;
    // Ends as the last row that is not marked. With three branches and the first one current, that
    // is the third row.
    TapTile *other = nullptr;
    for (int i = 0; i < rows.size(); ++i) {
        // Rows are matched to branches by index, so the sheet must keep the controller's order.
        QCOMPARE(rows.at(i)->property("branchId").toString(), branches.at(i).id);
        if (rows.at(i)->property("current").toBool()) {
            marked.append(rows.at(i)->property("branchId").toString());
            QVERIFY(rows.at(i)->findChild<QWidget *>(u"currentBranchCheck"_s));
        } else {
            QVERIFY(!rows.at(i)->findChild<QWidget *>(u"currentBranchCheck"_s));
            other = rows.at(i);
        }
    }
    // Comparing the whole list proves that one row is marked, and that it is the current branch.
    QCOMPARE(marked, QStringList {controller->currentBranch.peek().id});
    testsupport::saveScreenshot(app.navigator->view(), u"branch_home_picker_ar.png"_s);

    QVERIFY(other);
    // The id is copied before the tap, because the tap closes the sheet and its rows may go with
    // it.
    const QString chosen = other->property("branchId").toString();
    auto *board = platform::ControllerRegistry::instance().find<BranchTaskBoardController>();
    // Set by hand so that finding it false after the choice proves that changing the branch reset
    // the task board, whether or not the board had loaded before.
    board->tasksLoaded.set(true);
    tap(other);
    QVERIFY(!app.navigator->isBottomSheetOpen());
    QCOMPARE(controller->currentBranch.peek().id, chosen);
    QVERIFY(!board->tasksLoaded.peek());
    // The controller already holds the new branch here, while the label follows with a later
    // rebuild, so this comparison retries.
    QTRY_COMPARE(textsOf(app.page(), u"currentBranchName"_s), QStringList {controller->currentBranch.peek().name});
}

QTEST_MAIN(TestBranchHomePage)
#include "tst_branch_home_page.moc"
