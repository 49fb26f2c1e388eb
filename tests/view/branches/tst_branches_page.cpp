/*
 * Drives the branches page through a real navigator against one local server and checks the list,
 * its cards, the tutorial, deletion, the empty state and keyboard use. The server is started once
 * and its branches are shared by the tests, while a test that shows a page builds its own
 * application fixture. Where branches are needed, a common helper signs in, marks the tutorial as
 * done and waits for the list before handing back the page. The tests then click at points
 * computed from the delegate's own layout and compare routes, route arguments and texts with the
 * expected ones.
 */
#include "controller/account/me_profile_controller.h"
#include "controller/branches/branches_controller.h"
#include "view/branches/branch_card_delegate.h"
#include "view/branches/branch_list_model.h"
#include "view/branches/branches_list_view.h"
#include "view/branches/branches_page.h"
#include "view/branches/branches_tutorial_overlay.h"
#include "view/branches/delete_branch_sheet.h"
#include "widget/keyboard_rows.h"
#include "widget/my_text.h"

#include "platform/pull_to_refresh.h"
#include "platform/snackbar_queue.h"

#include "database.h"
#include "support/app_session.h"
#include "support/dev_server_fixture.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QToolButton>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

const QLocale kArabic(QLocale::Arabic);
const QLocale kKurdish(QLocale::CentralKurdish, QLocale::Iraq);

// Any locale that is not Central Kurdish gets "ar", so a third language would overwrite the Arabic
// screenshots unless it gets a suffix here.
QString suffixOf(const QLocale &locale)
{
    return locale.language() == QLocale::CentralKurdish ? u"ckb"_s : u"ar"_s;
}

// Searches the model from the top and gives -1 when no branch has the id, which the deletion test
// uses as proof that the row is gone. The cast is not checked, so the list must hold a
// BranchListModel.
int rowOf(BranchesListView *list, const QString &id)
{
    auto *model = qobject_cast<BranchListModel *>(list->model());
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->branchAt(row).id == id)
            return row;
    }
    return -1;
}

// Asks the delegate for the layout it would use for this row, in viewport coordinates. The result
// holds only until the list scrolls or lays out again, so take it after any scrollTo. The row must
// be valid: a -1 from rowOf has to be ruled out first.
BranchCardGeometry geometryOf(BranchesListView *list, int row)
{
    auto *model = qobject_cast<BranchListModel *>(list->model());
    return list->cardDelegate()->geometry(
        list->visualRect(model->index(row)), model->branchAt(row), row == 0, list->layoutDirection());
}

void longPress(QWidget *viewport, const QPoint &at)
{
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    // Holds for 150 ms longer than the platform's press-and-hold interval, so that the hold is
    // recognised before the release arrives. A shorter wait would turn the gesture into a tap.
    QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 150);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

} // namespace

class TestBranchesPage final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();

    void modelPassesTheTester();
    void cards_data();
    void cards();
    void tutorialWalksItsThreeSteps_data();
    void tutorialWalksItsThreeSteps();
    void deletionSheetClosesBeforeTheRequest_data();
    void deletionSheetClosesBeforeTheRequest();
    void emptyState_data();
    void emptyState();
    void homePlaceholderOpensTheList();
    void keyboardReachesMovesAndOpensACard();

private:
    // Signs in with the role (the tutorial done), opens "/branches" and waits for its list.
    BranchesPage *_open(testsupport::WayInFixture &app, const std::string &role);

    // Branch made inactive and given a very long address by initTestCase; cards() compares it with
    // the plain one.
    std::string _inactiveId;
    std::string _plainId;
};

// Qt Test runs this once before the other tests, so the changes made straight in the database are
// in place before a page loads its list.
void TestBranchesPage::initTestCase()
{
    startStandIn();
    // Branches of the test's own: one inactive, one with an empty address and staff of its own.
    _inactiveId = testsupport::addBranchWithStaff(*_server, 2, "IN");
    _plainId = testsupport::addBranchWithStaff(*_server, 0, "PL");
    devserver::Database db(_server->dbPath().toStdString());
    std::string address = "أربيل، شارع ٦٠ متري، قرب المجمع التجاري الكبير، الطابق الثاني، مقابل الحديقة العامة";
    // The right side is built in full before it is appended, so the result is three copies of the
    // address joined by commas, long enough to need more lines than the empty one.
    address += "، " + address + "، " + address;
    db.execute("UPDATE branches SET is_active = 0, address = ? WHERE id = ?", {address, _inactiveId});
}

// Gives nullptr when the profile or the branches don't arrive in time, or when another page is
// showing. QVERIFY can't be used here because it returns without a value, so each caller checks
// the pointer itself.
BranchesPage *TestBranchesPage::_open(testsupport::WayInFixture &app, const std::string &role)
{
    app.api.signInAs(*_server, role);
    // Set before the page opens; otherwise the tutorial could start and its overlay would block
    // the taps of the other tests.
    platform::KeyValueStore::defaultBox().putBool(BranchesController::kTutorialDoneKey, true);
    auto *me = platform::ControllerRegistry::instance().put(
        std::make_unique<MeProfileController>(), platform::ControllerRegistry::Lifetime::Permanent);
    // The profile has to be there before the navigation, so that the page is not built ahead of
    // it.
    if (!QTest::qWaitFor([me] { return me->profile.peek().has_value(); }, 5000))
        return nullptr;
    (void)app.navigator->replaceAll(u"/branches"_s);
    auto *controller = platform::ControllerRegistry::instance().find<BranchesController>();
    // Waits for at least one branch, so a role that sees none would run into the ten-second limit
    // and fail in the caller.
    if (!QTest::qWaitFor([controller] { return !controller->branches.peek().isEmpty(); }, 10'000))
        return nullptr;
    auto *page = qobject_cast<BranchesPage *>(app.page());
    // Lets the event loop run briefly so that the list can settle before callers measure cards.
    QTest::qWait(30);
    return page;
}

void TestBranchesPage::modelPassesTheTester()
{
    BranchItem branch;
    branch.id = u"b"_s;
    // The same branch twice, so two rows are expected: equal ids must not be merged.
    BranchListModel model({branch, branch});
    // The tester checks the model's contract when it is built, and in this mode reports a
    // violation as a failure of the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(1), BranchListModel::BranchRole).value<BranchItem>(), branch);
}

void TestBranchesPage::cards_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("canDelete");
    QTest::newRow("organisation manager, Arabic") << "org_admin" << kArabic << true;
    QTest::newRow("organisation manager, Kurdish") << "org_admin" << kKurdish << true;
    QTest::newRow("branch administrator, Arabic") << "branch_admin" << kArabic << false;
    QTest::newRow("branch administrator, Kurdish") << "branch_admin" << kKurdish << false;
}

void TestBranchesPage::cards()
{
    QFETCH(QString, role);
    QFETCH(QLocale, locale);
    QFETCH(bool, canDelete);
    testsupport::WayInFixture app(_server->baseUrl(), locale);
    BranchesPage *page = _open(app, role.toStdString());
    QVERIFY(page);
    QCOMPARE(page->findChild<MyText *>(u"appBarTitle"_s)->text(), locale == kArabic ? u"الفروع"_s : u"لقەکان"_s);
    BranchesListView *list = page->listView();
    QVERIFY(list);
    auto *controller = platform::ControllerRegistry::instance().find<BranchesController>();
    QCOMPARE(list->model()->rowCount(), controller->branches.peek().size());
    QCOMPARE(list->cardDelegate()->canDelete(), canDelete);
    const int first = 0;
    // The button must exist exactly when deletion is allowed. With canDelete true, isNull() has to
    // be false; with canDelete false, it has to be true.
    QVERIFY(geometryOf(list, first).deleteButton.isNull() != canDelete);
    testsupport::saveScreenshot(app.navigator->view(), u"branches_list_%1_%2.png"_s.arg(role, suffixOf(locale)));

    // The two branches made in initTestCase are looked up for the organisation manager only;
    // nothing is assumed about them in the branch administrator's list.
    if (role == u"org_admin"_s) {
        const int inactive = rowOf(list, QString::fromStdString(_inactiveId));
        const int plain = rowOf(list, QString::fromStdString(_plainId));
        QVERIFY(inactive >= 0 && plain >= 0);
        // The chip is drawn for an active branch and left out for an inactive one.
        QVERIFY(geometryOf(list, inactive).chip.isNull());
        QVERIFY(!geometryOf(list, plain).chip.isNull());
        // An empty address keeps its line; a long one wraps over more.
        QVERIFY(geometryOf(list, plain).address.height() > 0);
        QVERIFY(geometryOf(list, inactive).address.height() > geometryOf(list, plain).address.height());
    }

    // Long press: the sheet for managers only; a tap still opens the branch for everyone.
    const BranchCardGeometry g = geometryOf(list, first);
    const QPoint onName = g.name.center();
    longPress(list->viewport(), onName);
    QCOMPARE(app.navigator->isBottomSheetOpen(), canDelete);
    if (canDelete) {
        QVERIFY(qobject_cast<DeleteBranchSheet *>(app.navigator->topOverlayContent()));
        app.navigator->pop();
        // The sheet may take a moment to go, and the next click is meant for a page with no sheet
        // over it.
        QTRY_VERIFY(!app.navigator->isBottomSheetOpen());
    }
    // The release that ends a long press must not count as a tap as well, for either role.
    QCOMPARE(app.navigator->currentRoute(), u"/branches"_s);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, g.editButton.center());
    QCOMPARE(app.navigator->currentRoute(), u"/branch/add-edit"_s);
    // The edit button hands the branch over as the route argument, while the add button further
    // down opens the same route with no argument. That is how the two uses of the route differ.
    QCOMPARE(app.navigator->currentArgument().value<BranchItem>(), controller->branches.peek().first());
    app.navigator->pop();
    QTest::mouseClick(page->findChild<QToolButton *>(u"branchesAddButton"_s), Qt::LeftButton);
    QCOMPARE(app.navigator->currentRoute(), u"/branch/add-edit"_s);
    QVERIFY(!app.navigator->currentArgument().isValid());
}

void TestBranchesPage::tutorialWalksItsThreeSteps_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("titles"); // one per step
    QTest::addColumn<QStringList>("buttons"); // next, skip, finish
    QTest::newRow("Arabic") << kArabic << QStringList {u"للدخول إلى الفرع"_s, u"تحديث البيانات"_s, u"حذف الفرع"_s}
                            << QStringList {u"التالي"_s, u"تخطي"_s, u"حسنا"_s};
    QTest::newRow("Kurdish") << kKurdish
                             << QStringList {u"بۆ چوونە ناو لق"_s, u"نوێکردنەوەی زانیاری"_s, u"سڕینەوەی لق"_s}
                             << QStringList {u"دواتر"_s, u"تێپەڕاندن"_s, u"باشە"_s};
}

void TestBranchesPage::tutorialWalksItsThreeSteps()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, buttons);
    testsupport::WayInFixture app(_server->baseUrl(), locale);
    BranchesPage *page = _open(app, "org_admin");
    QVERIFY(page);
    QVERIFY(page->listView());
    // Scrolled away from the top when the tutorial starts: it is not done, and the list builds again.
    page->listView()->verticalScrollBar()->setValue(120);
    // The scroll bar clamps its value, so this proves that the list is long enough to scroll.
    // Without it, the later check for 0 could pass on a list that had never moved.
    QCOMPARE(page->listView()->verticalScrollBar()->value(), 120);
    // _open() stored the flag as done. It is removed only after the page is up, so the refresh
    // below is what starts the tutorial.
    platform::KeyValueStore::defaultBox().remove(BranchesController::kTutorialDoneKey);
    auto *controller = platform::ControllerRegistry::instance().find<BranchesController>();
    QVERIFY(!controller->tutorialScheduled());
    controller->branches.refresh();
    QTRY_VERIFY(page->tutorialOverlay());
    QCOMPARE(controller->tutorialStep.peek(), std::optional<int>(0));
    // The tutorial points at the first card, so the list has to return to the top.
    QCOMPARE(page->listView()->verticalScrollBar()->value(), 0);
    // The page builds its list again with each step.
    const auto list = [page] { return page->listView(); };
    // Moves the first card's corner from viewport to window coordinates, the ones the controller's
    // cardRect() is compared in. The size stays as it is.
    const auto firstCard = [list] {
        return QRect(list()->viewport()->mapTo(list()->window(), list()->firstCardRect().topLeft()),
            list()->firstCardRect().size());
    };
    // The list may lay out once more after the step is shown (a loaded machine runs it late).
    QTRY_COMPARE(controller->cardRect(), std::optional<QRect>(firstCard()));
    const QRect card = firstCard();
    // The rectangle is optional, so its presence is tested before it is dereferenced.
    QVERIFY(controller->editRect() && card.contains(*controller->editRect()));

    const QStringList counters {u"1/3"_s, u"2/3"_s, u"3/3"_s};
    for (int step = 0; step < 3; ++step) {
        // The overlay can be missing while the page rebuilds. The -1 matches no step from 0 to 2,
        // so the check simply tries again instead of using a null pointer.
        QTRY_COMPARE(page->tutorialOverlay() ? page->tutorialOverlay()->step() : -1, step);
        // Finishes outstanding rebuilds first, so that the overlay pointer taken next is not
        // replaced while the checks below use it.
        platform::View::flushPendingRebuilds();
        BranchesTutorialOverlay *overlay = page->tutorialOverlay();
        QCOMPARE(overlay->geometry(), app.navigator->view()->rect());
        QCOMPARE(overlay->findChild<MyText *>(u"tutorialCounter"_s)->text(), counters.at(step));
        QCOMPARE(overlay->findChild<MyText *>(u"tutorialTitle"_s)->text(), titles.at(step));
        // A missing button gives an empty string, so one comparison covers both presence and text.
        // At step 2, next and skip must be empty and finish must carry its label; at steps 0 and 1
        // it is the other way round.
        const auto buttonText = [overlay](const QString &name) {
            const auto *button = overlay->findChild<QPushButton *>(name);
            return button ? button->text() : QString();
        };
        QCOMPARE(buttonText(u"tutorialNext"_s), step < 2 ? buttons.at(0) : QString());
        QCOMPARE(buttonText(u"tutorialSkip"_s), step < 2 ? buttons.at(1) : QString());
        QCOMPARE(buttonText(u"tutorialFinish"_s), step == 2 ? buttons.at(2) : QString());
        testsupport::saveScreenshot(
            app.navigator->view(), u"branches_tutorial_step%1_%2.png"_s.arg(step).arg(suffixOf(locale)));
        // The card under the overlay takes no tap, the add button no click.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->firstCardRect().center());
        QTest::mouseClick(page->findChild<QToolButton *>(u"branchesAddButton"_s), Qt::LeftButton);
        QCOMPARE(app.navigator->currentRoute(), u"/branches"_s);
        // The last step has no next button. Finish is pressed after the loop, so that the stored
        // flag can be checked first.
        if (step < 2)
            QTest::mouseClick(page->tutorialOverlay()->findChild<QPushButton *>(u"tutorialNext"_s), Qt::LeftButton);
    }
    // The value is an optional, so this asks whether anything is stored at all: walking through
    // the steps must not mark the tutorial as done, only finishing it does.
    QVERIFY(!platform::KeyValueStore::defaultBox().getBool(BranchesController::kTutorialDoneKey));
    QTest::mouseClick(page->tutorialOverlay()->findChild<QPushButton *>(u"tutorialFinish"_s), Qt::LeftButton);
    QTRY_VERIFY(!page->tutorialOverlay());
    QCOMPARE(
        platform::KeyValueStore::defaultBox().getBool(BranchesController::kTutorialDoneKey), std::optional<bool>(true));
    // The same tap that was ignored during the tutorial now opens the branch.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->firstCardRect().center());
    QCOMPARE(app.navigator->currentRoute(), u"/branch/home"_s);
}

void TestBranchesPage::deletionSheetClosesBeforeTheRequest_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("done");
    QTest::addColumn<QStringList>("sheet"); // title, question with %1 for the branch, confirm, cancel
    QTest::newRow("Arabic") << kArabic << u"تم حذف الفرع"_s
                            << QStringList {u"حذف الفرع؟"_s,
                                   u"هل أنت متأكد من رغبتك في حذف '%1'؟ سيؤدي هذا الإجراء إلى إزالة جميع البيانات "
                                   u"المرتبطة بهذا الفرع وسجلات تسجيل الوصول السابقة، ولا يمكن التراجع عن هذا "
                                   u"الإجراء."_s,
                                   u"حذف"_s, u"إلغاء"_s};
    QTest::newRow("Kurdish") << kKurdish << u"لق سڕایەوە"_s
                             << QStringList {u"لق بسڕدرێتەوە؟"_s,
                                    u"دڵنیایت لە سڕینەوەی '%1'؟ ئەم کردارە هەموو زانیارییە پەیوەستەکان و تۆمارەکانی "
                                    u"چوونەژوورەوەی پێشوو دەسڕێتەوە، و ناتوانرێت بگەڕێندرێتەوە"_s,
                                    u"سڕینەوە"_s, u"هەڵوەشاندنەوە"_s};
}

void TestBranchesPage::deletionSheetClosesBeforeTheRequest()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, done);
    QFETCH(QStringList, sheet);
    // Each row deletes its branch, so it adds one of its own under a distinct name and leaves the
    // shared ones alone.
    const std::string id = testsupport::addBranchWithStaff(*_server, 1, locale == kArabic ? "DA" : "DK");
    testsupport::WayInFixture app(_server->baseUrl(), locale);
    BranchesPage *page = _open(app, "org_admin");
    QVERIFY(page);
    BranchesListView *list = page->listView();
    const int row = rowOf(list, QString::fromStdString(id));
    QVERIFY(row >= 0);
    // A card outside the viewport can't be clicked, so the list scrolls first and the button's
    // position is computed afterwards.
    list->scrollTo(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, geometryOf(list, row).deleteButton.center());
    QVERIFY(app.navigator->isBottomSheetOpen());
    auto *shownSheet = qobject_cast<DeleteBranchSheet *>(app.navigator->topOverlayContent());
    QVERIFY(shownSheet);
    // For the Arabic row the name is "فرع DA", which replaces %1 in the expected question.
    const QString name = u"فرع "_s + QString::fromStdString(locale == kArabic ? "DA" : "DK");
    QCOMPARE(shownSheet->findChild<MyText *>(u"deleteBranchTitle"_s)->text(), sheet.at(0));
    QCOMPARE(shownSheet->findChild<MyText *>(u"deleteBranchMessage"_s)->text(), sheet.at(1).arg(name));
    QCOMPARE(shownSheet->findChild<QPushButton *>(u"deleteBranchConfirm"_s)->text(), sheet.at(2));
    QCOMPARE(shownSheet->findChild<QPushButton *>(u"deleteBranchCancel"_s)->text(), sheet.at(3));
    testsupport::saveScreenshot(app.navigator->view(), u"branches_delete_sheet_%1.png"_s.arg(suffixOf(locale)));

    auto *controller = platform::ControllerRegistry::instance().find<BranchesController>();
    QSignalSpy finished(controller, &BranchesController::deleteFinished);
    QTest::mouseClick(shownSheet->findChild<QPushButton *>(u"deleteBranchConfirm"_s), Qt::LeftButton);
    // Checked at once and without retrying: the sheet must be gone when the click returns, before
    // the event loop can deliver the server's answer.
    QVERIFY(!app.navigator->isBottomSheetOpen());
    // wait() needs a signal that arrives after it starts, so this relies on deleteFinished coming
    // later through the event loop and not during the click.
    QVERIFY(finished.wait(10'000));
    QCOMPARE(app.navigator->snackbars().current()->message, done);
    // Asks the page for its list again, as the one clicked above may have been rebuilt after the
    // deletion.
    QCOMPARE(rowOf(page->listView(), QString::fromStdString(id)), -1);
}

void TestBranchesPage::emptyState_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("title");
    QTest::newRow("Arabic") << kArabic << u"لا توجد فروع"_s;
    QTest::newRow("Kurdish") << kKurdish << u"هیچ لقێک نییە"_s;
}

// Does not use _open(), which signs in and would time out on an empty list.
void TestBranchesPage::emptyState()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, title);
    testsupport::WayInFixture app(_server->baseUrl(), locale);
    // Without a session the list is empty at once.
    (void)app.navigator->replaceAll(u"/branches"_s);
    QTRY_VERIFY(app.find<MyText>(u"branchesEmptyTitle"_s));
    QCOMPARE(app.find<MyText>(u"branchesEmptyTitle"_s)->text(), title);
    // The empty state must still offer pull to refresh, so that a user can load the list again
    // from there.
    QVERIFY(app.find<platform::PullToRefresh>(u"pullToRefresh"_s));
    testsupport::saveScreenshot(app.navigator->view(), u"branches_empty_%1.png"_s.arg(suffixOf(locale)));
}

void TestBranchesPage::homePlaceholderOpensTheList()
{
    testsupport::WayInFixture app(_server->baseUrl(), kKurdish);
    (void)app.navigator->replaceAll(u"/home"_s);
    // The placeholder text is Arabic even though the fixture runs in Kurdish.
    QCOMPARE(app.find<MyText>(u"homePlaceholderText"_s)->text(), u"الشاشة الرئيسية قيد الإنشاء"_s);
    QVERIFY(!app.page()->findChild<QWidget *>(u"corvantileAppBar"_s));
    testsupport::saveScreenshot(app.navigator->view(), u"home_placeholder_ckb.png"_s);
    QTest::mouseClick(app.find<QPushButton>(u"homeBranchesButton"_s), Qt::LeftButton);
    // The list is pushed on top of the home page and does not replace it, so going back leads
    // home.
    QCOMPARE(app.navigator->pageRoutes(), (QStringList {u"/home"_s, u"/branches"_s}));
}

// Tab reaches the cards, the arrow keys move the marked one, and Enter opens its branch as a tap does.
void TestBranchesPage::keyboardReachesMovesAndOpensACard()
{
    testsupport::WayInFixture app(_server->baseUrl());
    BranchesPage *page = _open(app, "org_admin");
    QVERIFY(page);
    BranchesListView *list = page->listView();
    // Two rows are the least this test needs, because the Down key has to move the mark to row 1.
    QVERIFY(list && list->model()->rowCount() > 1);
    auto *keys = list->findChild<KeyboardRows *>();
    QVERIFY(keys);
    page->findChild<QToolButton *>(u"branchesAddButton"_s)->setFocus(Qt::TabFocusReason);
    // The limit of ten Tab presses ends the loop when the list can't be reached; the comparison
    // after it then fails instead of the test hanging.
    for (int step = 0; step < 10 && QApplication::focusWidget() != list; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    // Arriving by Tab marks the first row without an arrow key being pressed.
    QTRY_COMPARE(keys->markedRect(), list->visualRect(list->model()->index(0, 0)));
    QTest::keyClick(list, Qt::Key_Down);
    QTRY_COMPARE(keys->markedRect(), list->visualRect(list->model()->index(1, 0)));
    testsupport::saveScreenshot(app.navigator->view(), u"branches_keyboard_row_ar.png"_s);
    // Read before Enter is pressed, while the list is still the one on show.
    const QString second = qobject_cast<BranchListModel *>(list->model())->branchAt(1).id;
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_COMPARE(app.navigator->currentRoute(), u"/branch/home"_s);
    QCOMPARE(app.navigator->currentArgument().value<BranchItem>().id, second);
}

// The test class is declared in a .cpp file, so the generated .moc has to be included below for
// its Q_OBJECT code to be compiled in.
QTEST_MAIN(TestBranchesPage)
#include "tst_branches_page.moc"
