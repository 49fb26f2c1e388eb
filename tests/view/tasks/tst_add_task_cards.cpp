/*
 * Tests the cards of the task form together with a live controller but without a server or the
 * real form page. A host widget stacks the cards over one controller, so a tap on a card can be
 * checked in the controller and a change in the controller can be checked on the cards. Each test
 * opens a fresh app, controller and host in the locale it needs. The last test fills in the form
 * and saves pictures of it and of the question about which tasks of a series an edit covers.
 */
#include "controller/settings/locale_controller.h"
#include "controller/tasks/add_task_controller.h"
#include "controller/tasks/recurring_task_scope_choice.h"
#include "view/tasks/pool_reward_card.h"
#include "view/tasks/pool_task_mode_card.h"
#include "view/tasks/recurring_task_card.h"
#include "view/tasks/task_create_button.h"
#include "view/tasks/task_due_row.h"
#include "view/tasks/task_tap_field.h"
#include "widget/auth_input_field.h"
#include "widget/toggle_switch.h"

#include "dev_server.h"
#include "support/dev_server_fixture.h"
#include "support/test_clock.h"
#include "support/way_in_fixture.h"

#include "platform/detach.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// The task form's cards in one column over a controller, until the form page places them.
class CardsHost final : public QWidget
{
public:
    // All the cards share this one controller by reference, so it must outlive the host. The
    // stretch keeps the create button at the bottom edge, and the layout runs right to left in
    // both tested locales.
    explicit CardsHost(AddTaskController &c)
    {
        setLayoutDirection(Qt::RightToLeft);
        setStyleSheet(u"background: #F8FAFC;"_s);
        auto *column = new QVBoxLayout(this);
        column->addWidget(new PoolTaskModeCard(c, this));
        column->addWidget(new TaskDueRow(c, this));
        column->addWidget(new PoolRewardCard(c, this));
        column->addWidget(new RecurringTaskCard(c, this));
        column->addStretch(1);
        column->addWidget(new TaskCreateButton(c, this));
    }
};

// Wraps the question in a task that drops the answer, because the screenshot needs just the open
// dialog.
QCoro::Task<> askEditScope()
{
    (void)co_await pickRecurringTaskScopeGet(false, 5);
}

// Sends a real mouse click to the centre, so a widget that is disabled does not react. The flush
// lets the next lookup see the cards as they are after the click.
void tap(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    platform::View::flushPendingRebuilds();
}

} // namespace

class TestAddTaskCards final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dayMarkAndToggle_data();
    void dayMarkAndToggle();
    void poolAndRewardCards();
    void recurringCardDrivesTheController();
    void createButtonLabel();
    void screenshots_data();
    void screenshots();

private:
    AddTaskController *_open(const QLocale &locale, const QVariantMap &argument = {});
    // Returns null when no such child exists; several checks use that to prove that a card is
    // hiding a control.
    template <typename T> T *_find(const QString &name) const
    {
        platform::View::flushPendingRebuilds();
        return _host->findChild<T *>(name);
    }

    std::unique_ptr<testsupport::WayInFixture> _app;
    // Becomes null by itself when the page is destroyed along with the app, so it cannot point to
    // a deleted host.
    QPointer<QWidget> _host;
};

void TestAddTaskCards::init()
{
    testsupport::TestClock::reset();
}

void TestAddTaskCards::cleanup()
{
    _app.reset();
}

// No server runs behind this base URL; the cards work from the controller alone. The registry owns
// the controller, and the returned pointer is for the test to drive and read it.
AddTaskController *TestAddTaskCards::_open(const QLocale &locale, const QVariantMap &argument)
{
    _app = std::make_unique<testsupport::WayInFixture>(u"http://127.0.0.1:9"_s, locale);
    auto *c = platform::ControllerRegistry::instance().put(std::make_unique<AddTaskController>(argument));
    (void)_app->navigator->pushPage([c](const QVariant &) { return new CardsHost(*c); });
    _host = _app->page();
    return c;
}

void TestAddTaskCards::dayMarkAndToggle_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("morning");
    QTest::addColumn<QString>("evening");
    QTest::newRow("Arabic") << LocaleController::arabic() << u"ص"_s << u"م"_s;
    QTest::newRow("Kurdish") << LocaleController::kurdish() << u"ب.ن"_s << u"د.ن"_s;
}

// Two toggles bring 00:15 back to itself: 12 hours are added and then taken away. The tap then
// makes it 12:15, and since both times read 12:15 on the 12-hour clock, the day mark alone tells
// them apart.
void TestAddTaskCards::dayMarkAndToggle()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, morning);
    QFETCH(QString, evening);
    AddTaskController *c = _open(locale);
    c->dueDate.set(CivilDate {2026, 5, 14});
    c->dueTime.set(QTime(0, 15));
    c->toggleDueAmPm();
    c->toggleDueAmPm();
    QCOMPARE(_find<TaskTapField>(u"dueAmPmField"_s)->text(), morning);
    QCOMPARE(_find<TaskTapField>(u"dueTimeField"_s)->text(), u"12:15"_s);
    tap(_find<TaskTapField>(u"dueAmPmField"_s));
    QCOMPARE(c->dueTime.peek(), QTime(12, 15));
    QCOMPARE(_find<TaskTapField>(u"dueAmPmField"_s)->text(), evening);
    QCOMPARE(_find<TaskTapField>(u"dueDateField"_s)->text(), u"2026/05/14"_s);
}

void TestAddTaskCards::poolAndRewardCards()
{
    AddTaskController *c = _open(LocaleController::arabic());
    QVERIFY(!_find<AuthInputField>(u"poolRewardField"_s));
    _find<corvantile::ToggleSwitch>(u"poolTaskSwitch"_s)->setChecked(true);
    QVERIFY(c->isPoolTask.peek());
    tap(_find<QPushButton>(u"rewardChip_amount"_s));
    c->poolRewardController.set(u"15,000"_s);
    // A second tap on the same chip empties the reward text.
    tap(_find<QPushButton>(u"rewardChip_amount"_s));
    QCOMPARE(c->poolRewardController.peek(), QString());
    tap(_find<QPushButton>(u"rewardChip_points"_s));
    QCOMPARE(c->poolRewardMode.peek(), u"points"_s);
    QVERIFY(_find<AuthInputField>(u"poolRewardField"_s));
    tap(_find<QPushButton>(u"rewardChip_none"_s));
    QVERIFY(!_find<AuthInputField>(u"poolRewardField"_s));
}

// The repeat controls are not built until the switch is on, so the first lookup must find nothing.
void TestAddTaskCards::recurringCardDrivesTheController()
{
    AddTaskController *c = _open(LocaleController::arabic());
    QVERIFY(!_find<QPushButton>(u"weeklyChip"_s));
    _find<corvantile::ToggleSwitch>(u"recurringSwitch"_s)->setChecked(true);
    QVERIFY(c->isRecurring.peek());
    tap(_find<QPushButton>(u"weeksPlus"_s));
    QCOMPARE(c->recurrenceWeeks.peek(), 13);
    tap(_find<QPushButton>(u"byWeekdaysChip"_s));
    tap(_find<QPushButton>(u"weekdayChip_7"_s));
    tap(_find<QPushButton>(u"weekdayChip_3"_s));
    // Tapped as 7 and then 3 but kept as 3, 7: the controller holds the weekdays in ascending
    // order, not in the order of the taps.
    QCOMPARE(c->recurrenceWeekdays.peek(), QList<int>({3, 7}));
    tap(_find<QPushButton>(u"selectAllWeekdays"_s));
    QCOMPARE(c->recurrenceWeekdays.peek().size(), 7);
    tap(_find<QPushButton>(u"clearWeekdays"_s));
    QVERIFY(c->recurrenceWeekdays.peek().isEmpty());
}

void TestAddTaskCards::createButtonLabel()
{
    AddTaskController *c = _open(LocaleController::kurdish());
    QCOMPARE(_find<QPushButton>(u"createTaskButton"_s)->text(), u"دروستکردنی ئەرک"_s);
    c->submitting.set(true);
    QVERIFY(!_find<QPushButton>(u"createTaskButton"_s)->isEnabled());
    QVERIFY(_find<QWidget>(u"createTaskSpinner"_s));
    // Ends the first app before the second is built; assigning the new one in _open() would
    // construct it while the old one still existed. The old controller pointer must not be used
    // after this, so c is set again.
    _app.reset();
    // A task id among the arguments turns the form into an edit of that task, which changes the
    // button's label.
    c = _open(LocaleController::kurdish(), {{u"task_id"_s, u"t1"_s}});
    QCOMPARE(_find<QPushButton>(u"createTaskButton"_s)->text(), u"حفظ التعديلات"_s);
}

void TestAddTaskCards::screenshots_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("name");
    QTest::newRow("Arabic") << LocaleController::arabic() << u"add_task_cards_ar.png"_s;
    QTest::newRow("Kurdish") << LocaleController::kurdish() << u"add_task_cards_ckb.png"_s;
}

void TestAddTaskCards::screenshots()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, name);
    AddTaskController *c = _open(locale);
    c->dueDate.set(CivilDate {2026, 5, 14});
    c->dueTime.set(QTime(9, 30));
    // Moves 09:30 to 21:30, so the picture shows the evening mark.
    c->toggleDueAmPm();
    c->togglePoolTask(true);
    c->setPoolRewardMode(u"points"_s);
    // Set after the mode, because a tap on a mode chip can empty this text.
    c->poolRewardController.set(u"25"_s);
    c->toggleRecurring(true);
    c->setRecurrenceInterval(TaskRecurrenceInterval::byWeekdays);
    c->toggleWeekday(7);
    c->toggleWeekday(3);
    _app->navigator->view()->resize(720, 1000);
    testsupport::saveScreenshot(_app->navigator->view(), name);
    // The scope question that saving an edit of a task of a series of 5 asks.
    platform::detach(c, askEditScope());
    // The dialog opens asynchronously, so the test waits up to two seconds before taking the
    // picture.
    QVERIFY(QTest::qWaitFor([this] { return _app->navigator->isDialogOpen(); }, 2000));
    // replace() changes name itself, from add_task_cards_ar.png to add_task_scope_ar.png, so the
    // picture of the cards has to be saved first.
    testsupport::saveScreenshot(_app->navigator->view(), name.replace(u"cards"_s, u"scope"_s));
    // Closes the dialog so that the question is not left open when cleanup destroys the app.
    QVERIFY(_app->navigator->pop());
}

QTEST_MAIN(TestAddTaskCards)
#include "tst_add_task_cards.moc"
