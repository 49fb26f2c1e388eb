/*
 * Checks the finance movement card as a user meets it: its labels, its menu, the split of a task
 * id out of the reason text, the deletion flow and its rendering in two locales. Most cases build
 * a FinanceMovement in memory and read the card's child labels by object name. The deletion case
 * instead goes through the API services against the server started once in initTestCase, so it
 * creates its own deduction and checks the server's list afterwards. Prompts, locale and session
 * are shared beyond a single case, which is why the cases put the first two back and sign in
 * again.
 */
#include "controller/common_prompts.h"
#include "routes.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/finance_api_service.h"
#include "view/payroll/finance_movement_card.h"
#include "widget/deduction_card.h"
#include "widget/finance_movement_reason.h"
#include "widget/finance_movement_settlement_chip.h"
#include "widget/my_text.h"

#include "platform/snackbar_queue.h"
#include "platform/view_environment.h"

#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/demo_session.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/stand_in_test.h"
#include "support/test_env.h"
#include "widget/window_fixture.h"

#include <QDir>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <QTimeZone>
#include <QVBoxLayout>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// Exactly 24 hex digits; the split cases shorten it to 23 or extend it to 25 to fall just outside
// the accepted length.
const QString kTask = u"64a1f0c2b3d4e5f60718293a"_s;

// Answers the deletion question as told and counts it.
class AnswerDeletion final : public CommonPrompts
{
public:
    // Set before the card's menu is triggered; true stands for the user confirming.
    bool answer = true;
    int asked = 0;
    QString question;
    // Completes without awaiting anything, so no event loop turn is needed for the answer. Title
    // and text are joined into one string so that a single comparison covers both; the two
    // remaining arguments are ignored.
    QCoro::Task<bool> confirmDeletion(QString title, QString text, QString, QString) override
    {
        ++asked;
        question = title + u" | "_s + text;
        co_return answer;
    }
};

FinanceMovement movement(
    FinanceMovementKind kind, double amount, std::optional<QString> reason, std::optional<QString> payout = {})
{
    FinanceMovement m;
    m.id = u"m1"_s;
    m.kind = kind;
    m.amount = amount;
    m.reason = std::move(reason);
    m.salaryPayoutId = std::move(payout);
    // 21:30 UTC is chosen to cross midnight when shown: the card is expected to read 13/05 12:30
    // in the morning, three hours ahead and on the next day.
    m.setCreatedAt(QDateTime(QDate(2026, 5, 12), QTime(21, 30), QTimeZone::utc()));
    return m;
}

// The card must contain a MyText with this object name, since the lookup result is dereferenced
// directly.
QString titleOf(const FinanceMovementCard &card)
{
    return card.findChild<MyText *>(u"movementTitle"_s)->text();
}

} // namespace

// Qt Test runs a slot ending in _data first and then calls its partner once per row. A failed
// QVERIFY or QCOMPARE returns from the slot at once, so later lines may rely on what earlier
// checks established.
class TestFinanceMovementCard final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase() { startStandIn(); }

    void splitsTheTaskReference_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("taskId");
        // Each %1 is filled by arg(), so the rows vary only the id while the label and brackets
        // stay the same.
        const QString suffix = u"(معرّف المهمة: %1)"_s;
        QTest::newRow("short text and the suffix") << u"تأخير "_s + suffix.arg(kTask) << u"تأخير"_s << kTask;
        // Spaces around the reason and the id are dropped, but the id keeps its upper case rather
        // than being normalised.
        QTest::newRow("spaces around the parts, upper case")
            << u"  إنجاز   (معرّف المهمة:   %1 ) "_s.arg(kTask.toUpper()) << u"إنجاز"_s << kTask.toUpper();
        // With nothing in front of the suffix, the task id is still found, yet the shown text
        // stays whole instead of becoming empty.
        QTest::newRow("the suffix alone keeps the whole text") << suffix.arg(kTask) << suffix.arg(kTask) << kTask;
        // When the id is malformed the text comes back untouched, including its spacing, and there
        // is no task id. The next two rows expect the same for 25 digits and for 23 digits
        // followed by g.
        QTest::newRow("23 digits") << u"أ "_s + suffix.arg(kTask.left(23)) << u"أ "_s + suffix.arg(kTask.left(23))
                                   << QString();
        QTest::newRow("25 digits") << u"أ "_s + suffix.arg(kTask + u"b"_s) << u"أ "_s + suffix.arg(kTask + u"b"_s)
                                   << QString();
        QTest::newRow("a character outside hex") << u"أ "_s + suffix.arg(kTask.left(23) + u"g"_s)
                                                 << u"أ "_s + suffix.arg(kTask.left(23) + u"g"_s) << QString();
        // A break between words of the reason stops the suffix from being recognised, whereas in
        // the next row a break directly before the suffix counts as trimmed whitespace.
        QTest::newRow("a line break inside the reason")
            << u"سطر\nسطر "_s + suffix.arg(kTask) << u"سطر\nسطر "_s + suffix.arg(kTask) << QString();
        QTest::newRow("a line break right before the suffix") << u"سطر\n"_s + suffix.arg(kTask) << u"سطر"_s << kTask;
        QTest::newRow("no reason") << QString() << QString() << QString();
    }
    void splitsTheTaskReference()
    {
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        QFETCH(QString, taskId);
        // A null string in the row stands for an absent reason; an empty but non-null one would be
        // passed on as a present value.
        const auto split
            = splitFinanceMovementReasonAndTaskId(reason.isNull() ? std::nullopt : std::optional<QString>(reason));
        QCOMPARE(split.reason, shown);
        // An absent id is folded into an empty string, which matches the QString() used in the
        // rows without a task.
        QCOMPARE(split.taskId.value_or(QString()), taskId);
    }

    void showsKindAmountAndSettlement_data()
    {
        QTest::addColumn<bool>("bonus");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("payout");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("money");
        QTest::addColumn<bool>("settled");
        QTest::newRow("deduction, rounded") << false << 1500.4 << QString() << u"خصم"_s << u"- 1,500 د.ع"_s << false;
        // The amount is negative but the title is a bonus, so the expected text is + 1,500: the
        // sign follows the kind, and the number is the rounded magnitude.
        QTest::newRow("bonus sign from the kind")
            << true << -1500.4 << u"p1"_s << u"مكافأة"_s << u"+ 1,500 د.ع"_s << true;
        QTest::newRow("payout id of spaces is not settled")
            << true << 10.0 << u"   "_s << u"مكافأة"_s << u"+ 10 د.ع"_s << false;
    }
    void showsKindAmountAndSettlement()
    {
        QFETCH(bool, bonus);
        QFETCH(double, amount);
        QFETCH(QString, payout);
        QFETCH(QString, title);
        QFETCH(QString, money);
        QFETCH(bool, settled);
        FinanceMovementCard card(movement(bonus ? FinanceMovementKind::bonus : FinanceMovementKind::deduction, amount,
                                     std::nullopt, payout.isNull() ? std::nullopt : std::optional<QString>(payout)),
            {}, u"  سارة  "_s);
        QCOMPARE(titleOf(card), title);
        QCOMPARE(card.findChild<MyText *>(u"movementAmount"_s)->text(), money);
        QCOMPARE(card.findChild<MyText *>(u"movementEmployeeName"_s)->text(), u"سارة"_s);
        // The day-part mark is joined by U+202F, a narrow no-break space, so an ordinary space
        // here would fail the comparison.
        QCOMPARE(card.findChild<MyText *>(u"movementTime"_s)->text(), u"13/05 12:30\u202Fص"_s);
        QCOMPARE(card.findChild<FinanceMovementSettlementChip *>()->isSettled(), settled);
    }

    void viewOpensTheTaskOnlyWithOne()
    {
        testsupport::WindowFixture window;
        window.navigator->setRoutes({platform::Route {u"/home"_s, [](const QVariant &) { return new QWidget; }, {}},
            platform::Route {routes::branchTaskDetails, [](const QVariant &) { return new QWidget; }, {}}});
        FinanceMovementCard plain(movement(FinanceMovementKind::bonus, 5, u"بلا مهمة"_s), {});
        QMenu *menu = plain.openMenu();
        QVERIFY(!menu->actions().first()->isEnabled());
        // Calls the handler directly, past the disabled menu entry, to show that the choice itself
        // also leaves the route alone when there is no task.
        plain.choose(u"view"_s);
        QCOMPARE(window.navigator->currentRoute(), u"/home"_s);
        FinanceMovementCard linked(
            movement(FinanceMovementKind::deduction, 5, u"تأخير (معرّف المهمة: %1)"_s.arg(kTask)), {});
        menu = linked.openMenu();
        QVERIFY(menu->actions().first()->isEnabled());
        // The linked card goes through the real action instead, covering the connection from menu
        // entry to navigation and the task_id argument.
        menu->actions().first()->trigger();
        QCOMPARE(window.navigator->currentRoute(), routes::branchTaskDetails);
        QCOMPARE(window.navigator->currentArgument().toMap().value(u"task_id"_s).toString(), kTask);
    }

    void deletion_data()
    {
        // Roles are wrapped in std::string explicitly because Qt Test stores a bare literal in a
        // row as QString, which would not match this column's type.
        QTest::addColumn<std::string>("role");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("blankId");
        QTest::addColumn<bool>("reloadFails");
        QTest::addColumn<bool>("gone");
        QTest::addColumn<QString>("title");
        QTest::newRow("confirmed: deleted, then reloaded")
            << std::string("org_admin") << true << false << false << true << u"تم"_s;
        QTest::newRow("dismissed: nothing sent")
            << std::string("org_admin") << false << false << false << false << QString();
        // The server has already deleted the record when the reload throws, so the row expects it
        // gone although the title is that of a warning.
        QTest::newRow("failed reload reports under تنبيه")
            << std::string("org_admin") << true << false << true << true << u"تنبيه"_s;
        QTest::newRow("blank id is a failure")
            << std::string("org_admin") << true << true << false << false << u"تنبيه"_s;
        QTest::newRow("an employee is refused by the server")
            << std::string("employee") << true << false << false << false << u"تنبيه"_s;
    }
    void deletion()
    {
        QFETCH(std::string, role);
        QFETCH(bool, confirm);
        QFETCH(bool, blankId);
        QFETCH(bool, reloadFails);
        QFETCH(bool, gone);
        QFETCH(QString, title);
        testsupport::WindowFixture window;
        testsupport::ApiTestEnvironment api(_server->baseUrl());
        // The deduction is created as org_admin whatever the row's role; the session changes only
        // once the target has been fetched.
        api.signInAs(*_server, "org_admin");
        // A fresh unsettled deduction of the first employee of the manager's list.
        const QString employeeId = testsupport::signedInEmployeeId().isEmpty()
            ? awaitTask(EmployeesApiService().fetchEmployees()).items.first().id
            : testsupport::signedInEmployeeId();
        awaitTask(FinanceApiService().createDeduction(employeeId, u"للحذف"_s, 100));
        const auto before = awaitTask(FinanceApiService().getAllSalaryDeductionsByPaging(employeeId));
        auto target = std::find_if(before.cbegin(), before.cend(),
            [](const FinanceMovement &m) { return m.reason == u"للحذف"_s && !m.appliedInSalaryPayout(); });
        QVERIFY(target != before.cend());
        FinanceMovement chosen = *target;
        // Kept before the id may be blanked, so that the final lookup and the cleanup still
        // address the real record.
        const QString id = chosen.id;
        if (blankId)
            chosen.id = u"  "_s;
        if (role != "org_admin")
            api.signInAs(*_server, role);
        AnswerDeletion prompts;
        prompts.answer = confirm;
        const testsupport::PromptSet previous = testsupport::installPrompts(&prompts);
        // Runs on early returns too, and being declared after prompts it is destroyed first, so
        // the installed set stops pointing at that local before it goes away.
        const auto restore = qScopeGuard([previous] { testsupport::installPrompts(previous); });
        int reloads = 0;
        auto *card = new FinanceMovementCard(chosen, [&reloads, reloadFails]() -> QCoro::Task<> {
            // Counted before the throw, so a failing reload still registers as one call. The
            // exception travels through the returned task to whoever awaits it.
            ++reloads;
            if (reloadFails)
                throw std::runtime_error("تعذر تحديث القائمة");
            co_return;
        });
        QPointer<FinanceMovementCard> alive(card);
        card->openMenu()->actions().last()->trigger();
        // A dismissed prompt shows no snackbar, so that row waits for the question having been
        // asked instead. The short wait after it leaves time for an unexpected message or reload
        // to turn up.
        QTRY_VERIFY(window.navigator->snackbars().isShowing() || (!confirm && prompts.asked == 1));
        QTest::qWait(50);
        // A blank id is turned down before the user is asked, hence zero questions in that row.
        QCOMPARE(prompts.asked, blankId ? 0 : 1);
        if (!blankId)
            QCOMPARE(prompts.question, u"تأكيد الحذف | هل أنت متأكد من حذف هذا الخصم؟"_s);
        const auto shown = window.navigator->snackbars().current();
        QCOMPARE(shown ? shown->title : QString(), title);
        // The title comparison above has passed, so shown holds a snackbar here and can be
        // dereferenced.
        if (title == u"تم"_s)
            QCOMPARE(shown->message, u"تم حذف الخصم"_s);
        QCOMPARE(reloads, gone ? 1 : 0);
        QVERIFY(alive);
        // The employee row leaves the session with that role; the list is read back, and any
        // leftover deleted, as org_admin.
        api.signInAs(*_server, "org_admin");
        const auto after = awaitTask(FinanceApiService().getAllSalaryDeductionsByPaging(employeeId));
        const bool still
            = std::any_of(after.cbegin(), after.cend(), [&id](const FinanceMovement &m) { return m.id == id; });
        QCOMPARE(still, !gone);
        delete card;
        // Rows share the same reason text, and the search above takes the first unsettled match,
        // so a surviving record could be picked up by the next row.
        if (still)
            awaitTask(FinanceApiService().deleteDeduction(id));
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::newRow("Arabic") << false;
        QTest::newRow("Kurdish") << true;
    }
    void screenshots()
    {
        QFETCH(bool, kurdish);
        platform::ViewEnvironment::instance().setLocale(
            kurdish ? QLocale(QLocale::CentralKurdish) : QLocale(QLocale::Arabic));
        // The locale lives in a process-wide instance, so it is set back to Arabic however the
        // case ends.
        const auto restore
            = qScopeGuard([] { platform::ViewEnvironment::instance().setLocale(QLocale(QLocale::Arabic)); });
        testsupport::WindowFixture window({520, 900});
        auto *column = new QWidget;
        column->setLayoutDirection(Qt::RightToLeft);
        column->setStyleSheet(u"background: #F8FAFC;"_s);
        auto *list = new QVBoxLayout(column);
        list->addWidget(new FinanceMovementCard(
            movement(FinanceMovementKind::bonus, 50000, u"مكافأة إنجاز الجرد السنوي"_s, u"p1"_s), {}, u"محمد علي"_s));
        list->addWidget(
            new FinanceMovementCard(movement(FinanceMovementKind::deduction, 25000, u"غياب بدون إذن"_s), {}));
        list->addWidget(new FinanceMovementCard(
            movement(FinanceMovementKind::deduction, 5000, u"خصم تأخير مهمة (معرّف المهمة: %1)"_s.arg(kTask)), {}));
        list->addWidget(new DeductionCard(false));
        list->addStretch(1);
        column->resize(520, 900);
        column->show();
        QTest::qWait(30);
        // The locale code is part of the file name, which keeps the second row from overwriting
        // the first row's image.
        const QString path
            = QDir(testsupport::artifactsDir()).filePath(u"movement_cards_%1.png"_s.arg(kurdish ? u"ckb"_s : u"ar"_s));
        QVERIFY(column->grab().save(path));
        // Holds for both rows: the sample amount keeps the same digits, grouping and currency text
        // in Kurdish as in Arabic.
        QCOMPARE(
            column->findChild<DeductionCard *>()->findChild<MyText *>(u"sampleAmount"_s)->text(), u"+ 25,000 د.ع"_s);
        // The card's menu: a framed panel, each label beside its icon.
        window.navigator->view()->resize(1280, 720);
        platform::ViewEnvironment::instance().setWindowSize({1280, 720});
        // Index 2 is the third movement card added, the one whose reason carries a task id, so its
        // menu is captured with the view entry enabled.
        QMenu *menu = column->findChildren<FinanceMovementCard *>().at(2)->openMenu();
        QTRY_VERIFY(menu->isVisible());
        QTest::qWait(30);
        QVERIFY(menu->grab().save(
            QDir(testsupport::artifactsDir()).filePath(u"movement_menu_%1.png"_s.arg(kurdish ? u"ckb"_s : u"ar"_s))));
        menu->close();
        delete column;
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the moc output has to be included after it for
// the slots to be found and linked.
QTEST_MAIN(TestFinanceMovementCard)
#include "tst_finance_movement_card.moc"
