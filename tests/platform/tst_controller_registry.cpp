/*
 * Checks how the registry ties a controller's life to a route. A test opens a RouteScope,
 * registers a controller through put, putFresh or lazyPut, then removes it or lets its route go,
 * and reads what happened from a log that the controllers write on start and close. Registry and
 * log are shared by the whole process, so both are emptied before each test.
 */
#include "platform/controller_registry.h"
#include "platform/manual_timers.h"
#include "platform/observable.h"
#include "platform/timer.h"
#include "platform/worker.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

namespace {

// Every start and stop, in order, as "<name>#<serial>:init" / ":close".
QStringList &lifeLog()
{
    // One list for the process, returned by reference so that controllers append to it and init()
    // can clear it.
    static QStringList log;
    return log;
}

// Base of the test controllers. It turns the two life-cycle hooks into log lines, so a test can
// compare the order of starts and closes across instances.
class LoggingController : public platform::Controller
{
    Q_OBJECT

public:
    explicit LoggingController(QString name)
        : _name(std::move(name))
    {
        // The counter runs on across tests and is not reset, so two instances of one type have
        // different labels. Expected lines must therefore be built from label(), not written out
        // with a fixed number.
        static int serials = 0;
        _serial = ++serials;
    }
    [[nodiscard]] QString label() const { return _name + QLatin1Char('#') + QString::number(_serial); }

protected:
    void onInit() override { lifeLog().append(label() + u":init"_s); }
    void onClose() override { lifeLog().append(label() + u":close"_s); }

private:
    QString _name;
    int _serial = 0;
};

// Registration and lookup go by type, so each kind of controller needs its own class, and Q_OBJECT
// gives it a class name of its own in staticMetaObject.
class ProfileController final : public LoggingController
{
    Q_OBJECT

public:
    ProfileController()
        : LoggingController(u"profile"_s)
    { }
};

class LocaleLikeController final : public LoggingController
{
    Q_OBJECT

public:
    LocaleLikeController()
        : LoggingController(u"locale"_s)
    { }
};

// Polls on its own timer and watches a value, like a live dashboard.
class PollingController final : public LoggingController
{
    Q_OBJECT

public:
    explicit PollingController(platform::Observable<int> &watched)
        : LoggingController(u"poll"_s)
        , _watched(watched)
    { }
    // Public counters that the test reads directly, before and after the route is released.
    int polls = 0;
    int reactions = 0;

protected:
    void onInit() override
    {
        // The base call keeps this controller's start in the log.
        LoggingController::onInit();
        auto *timer = new platform::Timer(this);
        connect(timer, &platform::Timer::timeout, this, [this] { ++polls; });
        timer->start(3s);
        // The callback runs on later changes, not on registration: one set() after the start gives
        // a count of 1.
        platform::ever(this, _watched, [this](int) { ++reactions; });
    }

private:
    platform::Observable<int> &_watched;
};

} // namespace

class ControllerRegistryTest final : public QObject
{
    Q_OBJECT

private:
    platform::ControllerRegistry &registry() { return platform::ControllerRegistry::instance(); }

private Q_SLOTS:
    void init()
    {
        // The registry goes first, because a controller closed by clear() writes a line that would
        // otherwise be left in the log of the new test.
        registry().clear();
        lifeLog().clear();
    }
    void cleanup()
    {
        registry().clear();
        // Closed controllers are deleted through a posted event. Delivering it here keeps them
        // from lingering into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void putStartsAtOnceAndKeepsTheRegisteredInstance()
    {
        platform::ControllerRegistry::RouteScope route(1);
        auto *first = registry().put(std::make_unique<ProfileController>());
        QCOMPARE(lifeLog(), QStringList({first->label() + u":init"_s}));

        auto second = std::make_unique<ProfileController>();
        QPointer<ProfileController> dropped = second.get();
        // Since the type is already registered, put returns the existing instance and destroys the
        // offered one on the spot. It was never started, so the log still holds one line.
        QCOMPARE(registry().put(std::move(second)), first);
        QCOMPARE(registry().find<ProfileController>(), first);
        QVERIFY(dropped.isNull());
        QCOMPARE(lifeLog().size(), 1);
    }

    void freshAlwaysStartsANewController()
    {
        platform::ControllerRegistry::RouteScope route(1);
        auto *first = registry().put(std::make_unique<ProfileController>());
        // The label is copied while the controller is still in use, because putFresh closes it and
        // hands it over for deletion.
        const QString firstLabel = first->label();
        QPointer<ProfileController> old = first;
        auto *second = registry().putFresh(std::make_unique<ProfileController>());
        QVERIFY(second != first);
        // The old controller closes before the new one starts, so the two are never active
        // together.
        QCOMPARE(
            lifeLog(), QStringList({firstLabel + u":init"_s, firstLabel + u":close"_s, second->label() + u":init"_s}));
        // Closed does not mean gone: the object remains until the deferred deletion is delivered
        // just below.
        QVERIFY(old->isClosed());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
    }

    void lazyPutMakesTheControllerOnFirstLookupAndTiesItToThatRoute()
    {
        {
            // The scope ends before the lookup, which lets the test tell the registering route (5)
            // from the one that first asks (7).
            platform::ControllerRegistry::RouteScope opening(5);
            registry().lazyPut<ProfileController>();
        }
        QVERIFY(registry().isRegistered<ProfileController>());
        // Registered but not created: only the recipe exists so far, hence the empty log.
        QVERIFY(!registry().isCreated<ProfileController>());
        QVERIFY(lifeLog().isEmpty());

        ProfileController *made = nullptr;
        {
            platform::ControllerRegistry::RouteScope lookingUp(7);
            // This first lookup builds and starts the controller and assigns it to route 7.
            made = registry().find<ProfileController>();
        }
        QVERIFY(made);
        QCOMPARE(lifeLog(), QStringList({made->label() + u":init"_s}));
        QCOMPARE(registry().routeOf<ProfileController>(), quint64(7));
        QCOMPARE(registry().find<ProfileController>(), made);

        // Route 5 no longer owns anything here, so its release leaves the controller alone; the
        // release of route 7 closes it.
        registry().releaseRoute(5);
        QVERIFY(registry().isRegistered<ProfileController>());
        registry().releaseRoute(7);
        QVERIFY(!registry().isRegistered<ProfileController>());
        // The pointer can still be read after the release because deletion is deferred.
        QCOMPARE(lifeLog().constLast(), made->label() + u":close"_s);
    }

    void lazyPutOverARegisteredControllerChangesNothing()
    {
        platform::ControllerRegistry::RouteScope route(1);
        auto *registered = registry().put(std::make_unique<ProfileController>());
        bool factoryRan = false;
        registry().lazyPut<ProfileController>([&factoryRan] {
            factoryRan = true;
            return std::make_unique<ProfileController>();
        });
        QCOMPARE(registry().find<ProfileController>(), registered);
        QVERIFY(!factoryRan);
    }

    void aLazyRegistrationNeverLookedUpLeavesWithItsRoute()
    {
        {
            platform::ControllerRegistry::RouteScope opening(3);
            registry().lazyPut<ProfileController>();
        }
        // Without a lookup the registration stays with route 3 and leaves with it. No instance was
        // made, so nothing is logged.
        registry().releaseRoute(3);
        QVERIFY(!registry().isRegistered<ProfileController>());
        QVERIFY(lifeLog().isEmpty());
    }

    void putReplacesAnInstanceThatIsLeavingWithItsRoute_data()
    {
        QTest::addColumn<bool>("lazy");
        QTest::newRow("put") << false;
        QTest::newRow("lazy put") << true;
    }

    void putReplacesAnInstanceThatIsLeavingWithItsRoute()
    {
        QFETCH(bool, lazy);
        ProfileController *old = nullptr;
        {
            platform::ControllerRegistry::RouteScope route(1);
            old = registry().put(std::make_unique<ProfileController>());
        }
        const QString oldLabel = old->label();
        // Leaving is a state between registered and removed: isRegistered already says no, while
        // find still returns the old instance.
        registry().markLeaving(1);
        QVERIFY(!registry().isRegistered<ProfileController>());
        QCOMPARE(registry().find<ProfileController>(), old);
        platform::ControllerRegistry::RouteScope replacement(2);
        if (lazy)
            registry().lazyPut<ProfileController>();
        else
            registry().put(std::make_unique<ProfileController>());
        // The old route is released after the replacement is in place. This must not take the
        // replacement along, which belongs to route 2.
        registry().releaseRoute(1);
        // In the lazy row this lookup creates the new controller, still inside the scope of route
        // 2, so both rows expect the same route.
        auto *current = registry().find<ProfileController>();
        QVERIFY(current);
        QVERIFY(current != old);
        // Only the first two lines are compared; the start of the replacement follows them.
        QCOMPARE(lifeLog().mid(0, 2), QStringList({oldLabel + u":init"_s, oldLabel + u":close"_s}));
        QVERIFY(!current->isClosed());
        QCOMPARE(registry().routeOf<ProfileController>(), quint64(2));
    }

    void permanentControllersSurviveTheirRoute()
    {
        platform::ControllerRegistry::RouteScope route(1);
        registry().put(std::make_unique<LocaleLikeController>(), platform::ControllerRegistry::Lifetime::Permanent);
        registry().put(std::make_unique<ProfileController>());
        registry().markLeaving(1);
        registry().releaseRoute(1);
        QCOMPARE(registry().registeredTypes(), QList<QByteArray>({LocaleLikeController::staticMetaObject.className()}));
    }

    void removeRunsOnCloseOnceAndSignals()
    {
        platform::ControllerRegistry::RouteScope route(1);
        auto *controller = registry().put(std::make_unique<ProfileController>());
        QSignalSpy closed(controller, &platform::Controller::closed);
        QSignalSpy removed(&registry(), &platform::ControllerRegistry::controllerRemoved);
        QVERIFY(registry().remove<ProfileController>());
        // The second call finds nothing to remove, returns false and emits nothing, which is why
        // both spies stay at 1.
        QVERIFY(!registry().remove<ProfileController>());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).toByteArray(), QByteArray(ProfileController::staticMetaObject.className()));
        QVERIFY(registry().find<ProfileController>() == nullptr);
    }

    void removedControllerStopsItsTimersAndWorkers()
    {
        // Set up before the controller, so the timer it starts in onInit runs on this hand-driven
        // time.
        platform::ManualTimers time;
        platform::Observable<int> watched;
        platform::ControllerRegistry::RouteScope route(1);
        auto *controller = registry().put(std::make_unique<PollingController>(watched));
        // A 3 s timer fires at 3 s and 6 s, which gives two polls.
        time.advance(6s);
        watched.set(1);
        QCOMPARE(controller->polls, 2);
        QCOMPARE(controller->reactions, 1);

        registry().releaseRoute(1);
        // Nine more seconds would bring three more polls, and the second set() another reaction,
        // if the release had left the timer or the watch running.
        time.advance(9s);
        watched.set(2);
        QCOMPARE(controller->polls, 2);
        QCOMPARE(controller->reactions, 1);
        QCOMPARE(time.pendingCount(), 0);
    }
};

QTEST_GUILESS_MAIN(ControllerRegistryTest)
#include "tst_controller_registry.moc"
