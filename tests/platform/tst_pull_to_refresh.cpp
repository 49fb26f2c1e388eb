/*
 * Drives a pull-to-refresh wrapper around scrollable widgets with hand-made mouse events and the
 * F5 key. The refresh work is a coroutine that stops at a gate, so a test can look at the running
 * state for as long as it likes and then end it with release. Mouse events are delivered
 * synchronously and opening the gate resumes the work at once, so results are checked straight
 * after each step. Animation is moved by manual timers instead of waiting.
 */
#include "platform/manual_timers.h"
#include "platform/pending_result.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"

#include "support/test_env.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

namespace {

// The refresh work of a test: it runs until the test opens the gate.
struct Gate
{
    // Holds the result the next refresh will wait on; release swaps in a new one each time.
    platform::PendingResult open;
    int started = 0;
    bool fails = false;
};

// Takes the pointer by value so that the coroutine frame owns a share of the gate and can still
// read it after the widget and the action are gone.
QCoro::Task<> waitAtGate(std::shared_ptr<Gate> gate)
{
    // Counted before the first suspension, so a test sees the start as soon as the refresh has
    // been asked for.
    ++gate->started;
    // Waits on its own copy, because release replaces the member before it completes the old
    // result. Failure is read after the wait, so a test may set it until the gate opens.
    platform::PendingResult open = gate->open;
    co_await open;
    if (gate->fails)
        throw std::runtime_error("refresh failed");
}

platform::RefreshAction actionOf(const std::shared_ptr<Gate> &gate)
{
    // The lambda is no coroutine itself: it passes the gate on as an argument, so the running work
    // does not depend on the lambda's captures staying alive.
    return [gate] { return waitAtGate(gate); };
}

void release(const std::shared_ptr<Gate> &gate)
{
    // The fresh result goes in before the old one completes, since completing runs the waiting
    // coroutine right here. A refresh started later then waits again instead of passing through a
    // gate that is already open.
    platform::PendingResult open = gate->open;
    gate->open = platform::PendingResult();
    open.complete();
}

QListView *listOf(int rows)
{
    QStringList names;
    for (int row = 0; row < rows; ++row)
        names.append(u"موظف "_s + QString::number(row + 1));
    auto *list = new QListView;
    // The list is the model's parent, so the model is deleted together with it.
    list->setModel(new QStringListModel(names, list));
    return list;
}

void send(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    // The position is given both in the widget's own coordinates and on the screen. The buttons
    // argument says what is held after the event: left for a press or move, none for a release.
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A press, moves in steps and a release, all sent to the widget under the press as the pointer grab does.
void drag(QWidget *widget, QPoint from, QPoint by, bool releaseAtEnd = true)
{
    // The moves go a quarter of the way each: a drag by 120 passes 30, 60, 90 and 120. Multiplying
    // before dividing makes the last move land exactly on the end point. With a distance of zero
    // this is a plain tap. Leaving out the release lets a test look at a pull that is still held.
    send(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        send(widget, QEvent::MouseMove, from + by * step / 4, Qt::LeftButton);
    if (releaseAtEnd)
        send(widget, QEvent::MouseButtonRelease, from + by, Qt::NoButton);
}

} // namespace

class PullToRefreshTest final : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the wrapper goes before the fixture's share of
    // the gate. The list is a plain pointer that the fixture does not delete.
    struct Fixture
    {
        std::shared_ptr<Gate> gate = std::make_shared<Gate>();
        std::unique_ptr<platform::PullToRefresh> pull;
        QListView *list = nullptr;
    };

    static Fixture listFixture(int rows)
    {
        Fixture fixture;
        fixture.list = listOf(rows);
        fixture.pull = std::make_unique<platform::PullToRefresh>(fixture.list, actionOf(fixture.gate));
        fixture.pull->resize(400, 500);
        // Shown at once, because the tests ask whether the indicator is visible, and a child of a
        // hidden window never is.
        fixture.pull->show();
        return fixture;
    }

private Q_SLOTS:
    void dragPastTheTopStartsTheRefresh_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("scrolledDown");
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<bool>("refreshes");
        QTest::newRow("a short list pulled past the trigger") << 3 << false << QPoint(0, 120) << true;
        QTest::newRow("a long list at its top pulled past the trigger") << 200 << false << QPoint(0, 120) << true;
        // The two rows at 80 and 79 pin the limit: reaching the trigger distance is enough, one
        // pixel less is not.
        QTest::newRow("a pull just reaching the trigger") << 3 << false << QPoint(0, 80) << true;
        QTest::newRow("a pull short of the trigger") << 3 << false << QPoint(0, 79) << false;
        QTest::newRow("a long list scrolled down") << 200 << true << QPoint(0, 120) << false;
        // Goes down far enough to trigger, but further sideways (150 against 120), so it does not
        // count as a pull.
        QTest::newRow("a sideways drag") << 3 << false << QPoint(150, 120) << false;
        QTest::newRow("an upward drag") << 3 << false << QPoint(0, -120) << false;
    }

    void dragPastTheTopStartsTheRefresh()
    {
        QFETCH(int, rows);
        QFETCH(bool, scrolledDown);
        QFETCH(QPoint, by);
        QFETCH(bool, refreshes);
        auto fixture = listFixture(rows);
        if (scrolledDown)
            fixture.list->verticalScrollBar()->setValue(fixture.list->verticalScrollBar()->maximum() / 2);
        QVERIFY(!fixture.pull->indicator()->isVisible());

        drag(fixture.list->viewport(), QPoint(200, 150), by, false);
        // A pull of 79 is a pull too, though it will not refresh. So this condition looks at
        // direction and scroll position and leaves the distance out.
        QCOMPARE(fixture.pull->isPulling(), by.y() > 0 && !scrolledDown && by.x() < by.y());
        if (fixture.pull->isPulling())
            QVERIFY(fixture.pull->indicator()->isVisible());
        send(fixture.list->viewport(), QEvent::MouseButtonRelease, QPoint(200, 150) + by, Qt::NoButton);

        // Nothing may start before the release. From here the indicator stays just for a running
        // refresh, and a pull that fell short hides it again.
        QCOMPARE(fixture.gate->started, refreshes ? 1 : 0);
        QCOMPARE(fixture.pull->isRefreshing(), refreshes);
        QCOMPARE(fixture.pull->indicator()->isVisible(), refreshes);
        if (refreshes)
            release(fixture.gate);
        // Holds for both outcomes: a refresh has ended at the gate, and a drag without one never
        // left the idle state.
        QVERIFY(!fixture.pull->isRefreshing());
        QVERIFY(!fixture.pull->indicator()->isVisible());
    }

    void indicatorTurnsUntilTheRefreshEndsAndASecondPullDoesNothing_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("the refresh succeeds") << false;
        QTest::newRow("the refresh fails") << true;
    }

    void indicatorTurnsUntilTheRefreshEndsAndASecondPullDoesNothing()
    {
        QFETCH(bool, fails);
        // Declared ahead of the fixture, so it is there before the indicator starts turning and
        // still there when the widgets are destroyed.
        platform::ManualTimers time;
        auto fixture = listFixture(3);
        fixture.gate->fails = fails;
        QSignalSpy running(fixture.pull->runner(), &platform::RefreshRunner::runningChanged);
        QTest::keyClick(fixture.list, Qt::Key_F5);
        QCOMPARE(fixture.gate->started, 1);
        platform::ProgressRing *ring = fixture.pull->indicator();
        QVERIFY(ring->isVisible());
        QVERIFY(ring->isTurning());
        QCOMPARE(ring->geometry().top(), fixture.pull->triggerDistance() - platform::PullToRefresh::kIndicatorSize);
        // QRect rounds its centre down, hence the one pixel less. In a width of 400, a ring 40
        // wide would cover 180 to 219, and its centre is reported as 199.
        QCOMPARE(ring->geometry().center().x(), fixture.pull->width() / 2 - 1);
        const int angle = ring->angle();
        // Moves the manual clock, so the turning is seen without a real wait.
        time.advance(160ms);
        QVERIFY(ring->angle() != angle);

        // This pull is long enough to trigger, so it is ignored solely because a refresh is
        // running. The key and the direct call must be turned down in the same way, and the count
        // of started refreshes stays at 1.
        drag(fixture.list->viewport(), QPoint(200, 100), QPoint(0, 150));
        QTest::keyClick(fixture.list, Qt::Key_F5);
        QVERIFY(!fixture.pull->refresh());
        QCOMPARE(fixture.gate->started, 1);
        QVERIFY(ring->isVisible());

        release(fixture.gate);
        QVERIFY(!ring->isVisible());
        QVERIFY(!ring->isTurning());
        // One change at the start and one at the end, also when the work throws: a failure has to
        // end the running state just as success does.
        QCOMPARE(running.count(), 2);
        QCOMPARE(running.at(1).at(0).toBool(), false);
        // A finished refresh, failed or not, must not block the next one. The gate was renewed by
        // the release, so this one waits again and has to be let go below.
        QTest::keyClick(fixture.list, Qt::Key_F5);
        QCOMPARE(fixture.gate->started, 2);
        release(fixture.gate);
    }

    void pullDoesNotClickWhatItStartedOn_data()
    {
        QTest::addColumn<int>("pullBy");
        QTest::addColumn<int>("clicks");
        QTest::newRow("a tap clicks") << 0 << 1;
        // The slop itself still belongs to a tap; a drag has to go beyond it before the click is
        // lost.
        QTest::newRow("a move within the slop still clicks") << platform::PullToRefresh::kDragSlop << 1;
        QTest::newRow("a pull does not click") << 120 << 0;
    }

    void pullDoesNotClickWhatItStartedOn()
    {
        QFETCH(int, pullBy);
        QFETCH(int, clicks);
        auto gate = std::make_shared<Gate>();
        auto *area = new QScrollArea;
        auto *content = new QWidget;
        auto *button = new QPushButton(u"المهام"_s, content);
        (new QVBoxLayout(content))->addWidget(button);
        area->setWidget(content);
        area->setWidgetResizable(true);
        platform::PullToRefresh pull(area, actionOf(gate));
        pull.resize(400, 300);
        pull.show();
        QSignalSpy clicked(button, &QPushButton::clicked);
        const QPoint centre = button->rect().center();
        // The events go to the button, not to the scroll area, so the wrapper has to notice a pull
        // that begins on a nested child.
        drag(button, centre, QPoint(0, pullBy));
        QCOMPARE(clicked.count(), clicks);
        // When the pull takes over, the button must not be left looking pressed.
        QVERIFY(!button->isDown());
        QCOMPARE(gate->started, pullBy >= pull.triggerDistance() ? 1 : 0);
        if (gate->started)
            release(gate);

        // The same three distances on a list, where the click comes from the view's row handling
        // and not from a button.
        auto rowList = listFixture(3);
        QSignalSpy rowClicked(rowList.list, &QListView::clicked);
        const QPoint row = rowList.list->visualRect(rowList.list->model()->index(1, 0)).center();
        drag(rowList.list->viewport(), row, QPoint(0, pullBy));
        QCOMPARE(rowClicked.count(), clicks);
        if (rowList.gate->started)
            release(rowList.gate);
    }

    void listBuiltAgainDuringARefreshShowsItThroughThePageRunner()
    {
        auto gate = std::make_shared<Gate>();
        // The runner belongs to the test here and is declared before the second list, so it
        // outlives both widgets that show its state.
        platform::RefreshRunner runner(actionOf(gate));
        auto first = std::make_unique<platform::PullToRefresh>(listOf(3), &runner);
        first->resize(400, 300);
        first->show();
        QVERIFY(first->refresh());
        // Destroys the widget in the middle of the refresh; the work goes on in the runner.
        first.reset();
        platform::PullToRefresh second(listOf(3), &runner);
        second.resize(400, 300);
        second.show();
        // The new widget has to take up the running state when it is built, since the change to
        // running was signalled before it existed.
        QVERIFY(second.isRefreshing());
        QVERIFY(second.indicator()->isVisible());
        QVERIFY(!second.refresh());
        release(gate);
        QVERIFY(!second.indicator()->isVisible());
        QCOMPARE(gate->started, 1);
    }

    void refreshOutlivingItsListEndsQuietly()
    {
        auto fixture = listFixture(3);
        QVERIFY(fixture.pull->refresh());
        // The work is still waiting when its widget goes. Opening the gate afterwards resumes it,
        // and it must finish without reaching for the destroyed list.
        fixture.pull.reset();
        release(fixture.gate);
        QCOMPARE(fixture.gate->started, 1);
    }

    void screenshotsOfThePullAndTheTurningIndicator()
    {
        platform::ManualTimers time;
        auto fixture = listFixture(8);
        fixture.pull->setLayoutDirection(Qt::RightToLeft);
        fixture.list->setSelectionMode(QAbstractItemView::NoSelection);
        fixture.pull->setStrokeWidth(2.5);
        const QDir dir(testsupport::artifactsDir());
        // Held at 60, short of the 80 that triggers, so the picture shows a pull under way.
        drag(fixture.list->viewport(), QPoint(200, 60), QPoint(0, 60), false);
        QVERIFY(fixture.pull->grab().save(dir.filePath(u"pull_to_refresh_pulling.png"_s)));
        send(fixture.list->viewport(), QEvent::MouseButtonRelease, QPoint(200, 200), Qt::NoButton);
        QTest::keyClick(fixture.list, Qt::Key_F5);
        // Turns the ring away from its starting angle before the picture is taken.
        time.advance(200ms);
        QVERIFY(fixture.pull->grab().save(dir.filePath(u"pull_to_refresh_refreshing.png"_s)));
        release(fixture.gate);
    }
};

QTEST_MAIN(PullToRefreshTest)
#include "tst_pull_to_refresh.moc"
