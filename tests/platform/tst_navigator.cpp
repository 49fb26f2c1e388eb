/*
 * Checks the navigator's page stack together with the controller registry: in which order a
 * route's binding, controllers and page come to life, which route a controller belongs to and when
 * it closes, and what the task of a push completes with. The controllers, bindings and pages
 * defined here write to one shared log, events(), which tests compare with the expected order.
 * Each test takes a new navigator from makeNavigator(), but the registry and the log live as long
 * as the process, so init() and cleanup() have to empty them in between.
 */
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "platform/view.h"

#include <QHash>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// What happened, in order: bindings, controller starts and stops, page builds.
QStringList &events()
{
    // Created at the first call and handed out by reference, so that callers append to, compare
    // and clear the same list.
    static QStringList log;
    return log;
}

// Logs its start and stop under the given name, for instance "home:init" and "home:close", so that
// a test can read the life of a controller from the log.
class NamedController : public platform::Controller
{
    Q_OBJECT

public:
    explicit NamedController(QString name)
        : _name(std::move(name))
    { }
    // A test sets this to a number other than 0 on one instance; reading 0 later shows that the
    // registry holds a newly built one.
    int state = 0;

protected:
    void onInit() override { events().append(_name + u":init"_s); }
    void onClose() override { events().append(_name + u":close"_s); }

private:
    QString _name;
};

// The registry looks controllers up by type, so each label needs a class of its own. The default
// constructor lets lazyPut<Type>() name just the type and have the instance built at its first
// lookup.
#define TEST_CONTROLLER(Type, label)                                                                                   \
    class Type final : public NamedController                                                                          \
    {                                                                                                                  \
        Q_OBJECT                                                                                                       \
    public:                                                                                                            \
        Type()                                                                                                         \
            : NamedController(QString::fromUtf8(label))                                                                \
        { }                                                                                                            \
    };

TEST_CONTROLLER(LocaleKeeper, "locale")
TEST_CONTROLLER(HomeController, "home")
TEST_CONTROLLER(ProfileController, "profile")
TEST_CONTROLLER(SummaryController, "summary")
TEST_CONTROLLER(ListController, "list")

// A branch record passed as the one typed argument of a route.
struct BranchRecord
{
    QString id;
    QString name;
};

// Turns a plain function into a route's binding and passes the route's argument on to it. The
// function must not be empty, since calling an empty std::function throws; probeRoute() makes a
// binding only when it was given one.
class LambdaBinding final : public platform::Binding
{
public:
    explicit LambdaBinding(std::function<void(const QVariant &)> body)
        : _body(std::move(body))
    { }
    void dependencies(const QVariant &argument) override { _body(argument); }

private:
    std::function<void(const QVariant &)> _body;
};

// A page that records when it is built and which controllers it found.
class ProbePage final : public platform::View
{
    Q_OBJECT

public:
    explicit ProbePage(QString route)
        : _route(std::move(route))
    {
        setObjectName(u"probePage"_s);
    }

protected:
    // Logs the route and the controllers registered at this moment, such as
    // "/home:build[HomeController,ProfileController]". It reads registeredTypes() and does not
    // call find(), because looking up a lazy controller would create it and spoil what the tests
    // check.
    void build(QWidget *content) override
    {
        auto &registry = platform::ControllerRegistry::instance();
        QStringList found;
        // Going through a fixed list keeps the names in the log in this order, whatever order the
        // registry reports them in.
        for (const char *type : {"HomeController", "ProfileController", "SummaryController"}) {
            const QByteArray key(type);
            if (registry.registeredTypes().contains(key))
                found.append(QString::fromLatin1(key));
        }
        events().append(_route + u":build["_s + found.join(QLatin1Char(',')) + u"]"_s);
        auto *layout = new QVBoxLayout(content);
        layout->addWidget(new QLabel(_route, content));
    }

private:
    QString _route;
};

// Makes a route whose page logs its build and whose binding, if given, logs before it runs.
// Without a binding only the build is logged.
platform::Route probeRoute(const QString &name, const std::function<void(const QVariant &)> &binding = {})
{
    platform::Route route;
    route.name = name;
    route.page = [name](const QVariant &) { return new ProbePage(name); };
    if (binding) {
        // The name and the function are copied, as the navigator runs this long after probeRoute()
        // has returned. Logging first puts "/home:binding" ahead of the "home:init" that the
        // binding causes.
        route.binding = std::make_shared<LambdaBinding>([name, binding](const QVariant &argument) {
            events().append(name + u":binding"_s);
            binding(argument);
        });
    }
    return route;
}

} // namespace

Q_DECLARE_METATYPE(BranchRecord)

class NavigatorTest final : public QObject
{
    Q_OBJECT

private:
    platform::ControllerRegistry &registry() { return platform::ControllerRegistry::instance(); }

    std::unique_ptr<platform::Navigator> makeNavigator()
    {
        auto navigator = std::make_unique<platform::Navigator>();
        // Refers to the one registry of the process, so the bindings may go on using it after this
        // function has returned.
        auto &reg = registry();
        // The routes cover the ways to register a controller: /home makes a fresh one each time,
        // /summary keeps one that exists, and /list leaves the building to the first lookup.
        // /splash, /login and /details have no binding.
        navigator->setRoutes({
            probeRoute(u"/splash"_s),
            probeRoute(u"/login"_s),
            probeRoute(u"/home"_s,
                [&reg](const QVariant &) {
                    // Replaces the instance even when an earlier /home is still on the stack.
                    // ProfileController is dropped and registered again, so that its next lookup
                    // builds a new one.
                    reg.putFresh(std::make_unique<HomeController>());
                    reg.remove<ProfileController>();
                    reg.lazyPut<ProfileController>();
                }),
            probeRoute(u"/summary"_s,
                [&reg](const QVariant &) {
                    // An instance put by an earlier /summary stays, together with its state; only
                    // a missing one is made.
                    if (!reg.isRegistered<SummaryController>())
                        reg.put(std::make_unique<SummaryController>());
                }),
            probeRoute(u"/list"_s, [&reg](const QVariant &) { reg.lazyPut<ListController>(); }),
            probeRoute(u"/details"_s),
        });
        return navigator;
    }

private Q_SLOTS:
    void init()
    {
        // The registry is cleared before the log, so that whatever closing controllers write is
        // wiped as well.
        registry().clear();
        events().clear();
    }
    void cleanup()
    {
        registry().clear();
        // Objects passed to deleteLater() wait for the event loop. Sending these events by hand
        // destroys them before the next test begins.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // HomeController starts inside the binding, so the page can count on it while it is being
    // built. ProfileController appears in the page's list because it is registered, yet it is not
    // created, as nothing has looked it up.
    void bindingRegistersAndStartsControllersBeforeThePageIsBuilt()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/home"_s);
        QCOMPARE(events(),
            QStringList({u"/home:binding"_s, u"home:init"_s, u"/home:build[HomeController,ProfileController]"_s}));
        QVERIFY(!registry().isCreated<ProfileController>());
        QCOMPARE(navigator->currentRoute(), u"/home"_s);
    }

    void routeLeavingTheStackDeletesItsControllersAfterItsPage()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/splash"_s);
        (void)navigator->push(u"/home"_s);
        // A QPointer turns null when its object is deleted, which lets the test ask about the page
        // after the pop without touching freed memory.
        QPointer<QWidget> page = navigator->currentPage();
        (void)registry().find<ProfileController>();
        QPointer<HomeController> home = registry().find<HomeController>();
        QSignalSpy closed(home.data(), &platform::Controller::closed);
        // Runs at the moment the controller closes. By then the page must be deleted or hidden, so
        // that no visible page is left with a closed controller.
        connect(
            home.data(), &platform::Controller::closed, this, [page] { QVERIFY(page.isNull() || !page->isVisible()); });

        QVERIFY(navigator->pop());
        QCOMPARE(closed.count(), 1);
        QVERIFY(!registry().isRegistered<HomeController>());
        QVERIFY(!registry().isRegistered<ProfileController>());
        // The controllers close in the reverse of their creation: the profile, created by the
        // lookup above, goes before home, which the binding created.
        QCOMPARE(events().mid(events().size() - 2), QStringList({u"profile:close"_s, u"home:close"_s}));
        // Closing is expected within pop() itself, but deletion may be deferred, so the pending
        // deletes are sent before the pointers are checked for null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(home.isNull());
        QVERIFY(page.isNull());
        QCOMPARE(navigator->currentRoute(), u"/splash"_s);
    }

    // Two /home pages may be on the stack at once, but the registry holds one HomeController. The
    // second push closes the first instance and puts a new one with state 0 in its place, while
    // both pages stay.
    void freshBindingReplacesAnInstanceStillOnTheStack()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/home"_s, QVariant::fromValue(BranchRecord {u"1"_s, u"الرئيسي"_s}));
        auto *first = registry().find<HomeController>();
        first->state = 1;
        (void)navigator->push(u"/home"_s, QVariant::fromValue(BranchRecord {u"2"_s, u"الكرخ"_s}));
        auto *second = registry().find<HomeController>();
        QVERIFY(second != first);
        // Reading the replaced instance relies on its deletion being deferred: it is closed at
        // once, but the object still has to exist here.
        QVERIFY(first->isClosed());
        QCOMPARE(second->state, 0);
        QCOMPARE(navigator->currentArgument().value<BranchRecord>().id, u"2"_s);
        QCOMPARE(navigator->pageRoutes(), QStringList({u"/home"_s, u"/home"_s}));
    }

    // The second /summary finds the controller in place and puts none, so it stays with the first
    // route. Popping the second page leaves it open with its state of 42, and only replacing the
    // first page ends it.
    void putWhenMissingKeepsTheOldInstanceAndItsRoute()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/summary"_s);
        auto *summary = registry().find<SummaryController>();
        summary->state = 42;
        (void)navigator->push(u"/summary"_s);
        QCOMPARE(registry().find<SummaryController>(), summary);
        QCOMPARE(summary->state, 42);
        QCOMPARE(events().count(u"summary:init"_s), 1);

        QVERIFY(navigator->pop());
        QCOMPARE(registry().find<SummaryController>(), summary);
        QVERIFY(!summary->isClosed());
        (void)navigator->replace(u"/splash"_s);
        QVERIFY(!registry().isRegistered<SummaryController>());
    }

    // The binding of /list only registers the controller. The lookup that creates it comes while
    // /details is on top, so it belongs to /details and closes with that page, although /list is
    // still on the stack.
    void lazyControllerBelongsToTheRouteThatFirstLooksItUp()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/list"_s);
        const quint64 listRoute = navigator->currentRouteId();
        (void)navigator->push(u"/details"_s);
        auto *list = registry().find<ListController>();
        QVERIFY(list);
        QVERIFY(registry().routeOf<ListController>() != listRoute);

        QVERIFY(navigator->pop());
        QVERIFY(!registry().isRegistered<ListController>());
        QCOMPARE(events().constLast(), u"list:close"_s);
    }

    void replacingTheWholeStackKeepsOnlyPermanentControllers()
    {
        auto navigator = makeNavigator();
        // Put before there is any page and marked Permanent, so no route's end takes it along.
        registry().put(std::make_unique<LocaleKeeper>(), platform::ControllerRegistry::Lifetime::Permanent);
        (void)navigator->push(u"/home"_s);
        (void)registry().find<ProfileController>();
        (void)navigator->push(u"/summary"_s);
        (void)navigator->push(u"/list"_s);
        (void)registry().find<ListController>();
        // Home, profile, summary and list from the three routes, plus the permanent LocaleKeeper,
        // make five. The two lazy ones are looked up above, because a controller that was never
        // created would have no close to log.
        QCOMPARE(registry().registeredTypes().size(), 5);

        (void)navigator->replaceAll(u"/login"_s);
        QCOMPARE(navigator->pageRoutes(), QStringList({u"/login"_s}));
        QCOMPARE(registry().registeredTypes(), QList<QByteArray>({QByteArrayLiteral("LocaleKeeper")}));
        QCOMPARE(events().count(u"locale:close"_s), 0);
        for (const QString &closed : {u"home:close"_s, u"profile:close"_s, u"summary:close"_s, u"list:close"_s})
            QCOMPARE(events().count(closed), 1);
    }

    // The binding of /summary puts a controller only when none is registered. The one from the
    // stack being replaced must not count as such, or the new page would be left with a controller
    // that is about to close.
    void replacingTheStackWithARouteThatPutsTheSameControllerStartsItAgain()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/summary"_s);
        auto *old = registry().find<SummaryController>();
        old->state = 7;
        (void)navigator->replaceAll(u"/summary"_s);
        auto *renewed = registry().find<SummaryController>();
        QVERIFY(renewed);
        QVERIFY(renewed != old);
        QVERIFY(!renewed->isClosed());
        QCOMPARE(renewed->state, 0);
        // The second binding follows the first page's build directly, with no "summary:close" in
        // between: the new route is bound before the old controller closes.
        QCOMPARE(events().mid(0, 4),
            QStringList({u"/summary:binding"_s, u"summary:init"_s, u"/summary:build[SummaryController]"_s,
                u"/summary:binding"_s}));
    }

    // The first column names the way in which /details leaves the stack, the second what its push
    // has to yield. An invalid QVariant stands for leaving without a result.
    void pushCompletesWithTheResultItLeftWith_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("pop with true") << u"pop-true"_s << QVariant(true);
        QTest::newRow("pop with a map") << u"pop-map"_s << QVariant(QVariantMap {{u"changed"_s, 3}});
        QTest::newRow("pop without a result") << u"pop"_s << QVariant();
        QTest::newRow("popped through by pop until") << u"until"_s << QVariant();
        QTest::newRow("replaced by another route") << u"replace"_s << QVariant();
        QTest::newRow("whole stack replaced") << u"replace-all"_s << QVariant();
        QTest::newRow("closed by its route under another page") << u"close-route"_s << QVariant(true);
    }

    void pushCompletesWithTheResultItLeftWith()
    {
        QFETCH(QString, how);
        QFETCH(QVariant, expected);
        auto navigator = makeNavigator();
        (void)navigator->push(u"/splash"_s);
        auto opened = navigator->push(u"/details"_s, QVariantMap {{u"task_id"_s, u"t1"_s}});
        // The task of a push stays open for as long as its page is on the stack.
        QVERIFY(!opened.isReady());
        QCOMPARE(navigator->currentArgument().toMap().value(u"task_id"_s), QVariant(u"t1"_s));

        if (how == u"pop-true"_s)
            navigator->pop(true);
        else if (how == u"pop-map"_s)
            navigator->pop(QVariantMap {{u"changed"_s, 3}});
        else if (how == u"pop"_s)
            navigator->pop();
        else if (how == u"until"_s) {
            (void)navigator->push(u"/list"_s);
            QVERIFY(navigator->popUntil(u"/splash"_s));
        } else if (how == u"close-route"_s) {
            // The id is taken while /details is still on top, since currentRouteId() speaks of the
            // top page and the next push covers it.
            const quint64 details = navigator->currentRouteId();
            (void)navigator->push(u"/list"_s);
            QVERIFY(navigator->closeRoute(details, true));
        } else if (how == u"replace"_s)
            (void)navigator->replace(u"/login"_s);
        else
            (void)navigator->replaceAll(u"/login"_s);

        // Checked before waitFor(), which would turn the event loop without end on a task that
        // never completes and hang the test where it should fail.
        QVERIFY(opened.isReady());
        QCOMPARE(QCoro::waitFor(opened), expected);
    }

    void awaitingCoroutineContinuesWithTheResult()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/splash"_s);
        QStringList steps;
        // Parameters, not captures: a coroutine lambda's captures die with the temporary lambda.
        auto opener = [](platform::Navigator *nav, QStringList &done) -> QCoro::Task<> {
            // The coroutine stops here until /details leaves the stack, and then goes on with the
            // value given to pop().
            const QVariant changed = co_await nav->push(u"/details"_s);
            done.append(changed.toBool() ? u"reload"_s : u"keep"_s);
            // Recording the route after the wait shows that the stack has already changed when the
            // opener goes on: it reads /splash, not /details.
            done.append(nav->currentRoute());
        }(navigator.get(), steps);
        QVERIFY(steps.isEmpty());
        navigator->pop(true);
        // The test runs no event loop after pop(), so the coroutine has to have continued within
        // that call.
        QCOMPARE(steps, QStringList({u"reload"_s, u"/splash"_s}));
    }

    // An operation is a verb, followed for some by a space and a route. The expected names run
    // from the bottom page to the top, and an empty string stands for a page opened without a
    // route.
    void stackOperationsLeaveTheExpectedPages_data()
    {
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QStringList>("expectedStack");
        QTest::newRow("replace swaps only the top page") << QStringList {u"push /splash"_s, u"push /list"_s,
            u"replace /details"_s} << QStringList {u"/splash"_s, u"/details"_s};
        // /list is on the stack twice, at the second and fourth place. Only the /details above the
        // upper one goes, which leaves four of the five pages.
        QTest::newRow("pop until stops at the topmost page of the route") << QStringList {u"push /splash"_s,
            u"push /list"_s, u"push /details"_s, u"push /list"_s, u"push /details"_s,
            u"until /list"_s} << QStringList {u"/splash"_s, u"/list"_s, u"/details"_s, u"/list"_s};
        QTest::newRow("pop until a route not on the stack changes nothing") << QStringList {
            u"push /splash"_s, u"push /list"_s, u"until /home"_s} << QStringList {u"/splash"_s, u"/list"_s};
        QTest::newRow("the last page stays")
            << QStringList {u"push /splash"_s, u"pop"_s, u"pop"_s} << QStringList {u"/splash"_s};
        QTest::newRow("an unknown route leaves the stack as it was")
            << QStringList {u"push /splash"_s, u"push /nowhere"_s, u"replace /nowhere"_s, u"all /nowhere"_s}
            << QStringList {u"/splash"_s};
        QTest::newRow("an unnamed page sits on the stack without a name")
            << QStringList {u"push /splash"_s, u"page"_s} << QStringList {u"/splash"_s, QString()};
        QTest::newRow("an unnamed page takes the place of the top page") << QStringList {
            u"push /splash"_s, u"push /list"_s, u"replace-page"_s} << QStringList {u"/splash"_s, QString()};
        QTest::newRow("closing a route closes the pages over it too") << QStringList {u"push /splash"_s,
            u"push /list"_s, u"push /details"_s, u"close /list"_s} << QStringList {u"/splash"_s};
        // The id noted for /list belongs to a page that has been popped, so it must not match
        // /details, which now sits at the same depth.
        QTest::newRow("closing a route that left the stack changes nothing")
            << QStringList {u"push /splash"_s, u"push /list"_s, u"pop"_s, u"push /details"_s, u"close /list"_s}
            << QStringList {u"/splash"_s, u"/details"_s};
        QTest::newRow("closing the only page leaves it")
            << QStringList {u"push /splash"_s, u"close /splash"_s} << QStringList {u"/splash"_s};
        // /list is replaced from below /details, so both go and a single unnamed page takes their
        // place above /splash.
        QTest::newRow("an unnamed page takes the place of a route under the top") << QStringList {u"push /splash"_s,
            u"push /list"_s, u"push /details"_s, u"replace-page-of /list"_s} << QStringList {u"/splash"_s, QString()};
        QTest::newRow("a route that left the stack gets no page in its place") << QStringList {u"push /splash"_s,
            u"push /list"_s, u"pop"_s, u"replace-page-of /list"_s} << QStringList {u"/splash"_s};
    }

    void stackOperationsLeaveTheExpectedPages()
    {
        QFETCH(QStringList, operations);
        QFETCH(QStringList, expectedStack);
        auto navigator = makeNavigator();
        // Closing or replacing a route under the top goes by the id of one particular page, as a
        // name may be on the stack more than once. A name pushed twice keeps the later id.
        QHash<QString, quint64> routeIds;
        for (const QString &operation : std::as_const(operations)) {
            // "replace-page-of /list" splits at the space into the verb and the route; for "pop",
            // which has no space, the route is empty.
            const QString verb = operation.section(QLatin1Char(' '), 0, 0);
            const QString route = operation.section(QLatin1Char(' '), 1);
            if (verb == u"push"_s) {
                (void)navigator->push(route);
                // A push of an unknown route leaves the old page on top, so the name is then
                // stored with that page's id. No row closes such a name afterwards.
                routeIds.insert(route, navigator->currentRouteId());
            } else if (verb == u"close"_s)
                navigator->closeRoute(routeIds.value(route));
            else if (verb == u"replace-page-of"_s)
                (void)navigator->replaceRouteWithPage(
                    routeIds.value(route), [](const QVariant &) { return new QLabel(u"success"_s); });
            else if (verb == u"replace"_s)
                (void)navigator->replace(route);
            else if (verb == u"all"_s)
                (void)navigator->replaceAll(route);
            else if (verb == u"until"_s)
                navigator->popUntil(route);
            else if (verb == u"pop"_s)
                navigator->pop();
            else if (verb == u"page"_s)
                (void)navigator->pushPage([](const QVariant &) { return new QLabel(u"preview"_s); });
            else if (verb == u"replace-page"_s)
                (void)navigator->replacePage([](const QVariant &) { return new QLabel(u"success"_s); });
        }
        QCOMPARE(navigator->pageRoutes(), expectedStack);
        // Takes the last expected name, so a row must expect at least one page; the navigator
        // keeps its last page in any case.
        QCOMPARE(navigator->currentRoute(), expectedStack.constLast());
        auto *stack = navigator->view()->findChild<QStackedWidget *>(u"pageStack"_s);
        // One widget for each page: a page that left the stack but stayed in the widget would
        // raise this count.
        QCOMPARE(stack->count(), expectedStack.size());
        QCOMPARE(stack->currentWidget(), navigator->currentPage());
    }

    // The builder fails before there is a page to show, so no entry for it may remain: /login is
    // still the current route and the only page.
    void pageBuilderThatThrowsLeavesTheCurrentRouteAsItWas()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/login"_s);
        // An exception let out of the test would end the run. The catch is empty because only the
        // state left behind matters.
        try {
            (void)navigator->pushPage([](const QVariant &) -> QWidget * { throw std::runtime_error("no page"); });
        } catch (const std::runtime_error &) { }
        QCOMPARE(navigator->currentRoute(), u"/login"_s);
        QCOMPARE(navigator->pages().size(), 1);
    }

    // Replacing the page of /home ends all that hung on it: its push completes without a result,
    // the dialog over it closes and its controller leaves the registry.
    void unnamedReplacementEndsTheOldPageAndItsControllers()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/splash"_s);
        auto opened = navigator->push(u"/home"_s);
        (void)navigator->showDialog(new QLabel(u"dialog"_s));
        QPointer<HomeController> home = registry().find<HomeController>();
        QVariant argument;
        auto replaced = navigator->replacePage(
            [&argument](const QVariant &given) {
                // Copied out, so that the test can check after the call that the builder was given
                // the argument passed to replacePage().
                argument = given;
                return new QLabel(u"success"_s);
            },
            QVariantMap {{u"count"_s, 3}});
        QVERIFY(opened.isReady());
        QCOMPARE(QCoro::waitFor(opened), QVariant());
        QVERIFY(!navigator->isDialogOpen());
        QVERIFY(!registry().isRegistered<HomeController>());
        // Either outcome will do, as the closed controller may or may not have been deleted by
        // now.
        QVERIFY(home.isNull() || home->isClosed());
        QCOMPARE(argument.toMap().value(u"count"_s), QVariant(3));
        QCOMPARE(qobject_cast<QLabel *>(navigator->currentPage())->text(), u"success"_s);
        // The new page has a task of its own, apart from the one in opened. It is still pending
        // here and completes with "done" when this page is popped.
        QVERIFY(!replaced.isReady());
        navigator->pop(u"done"_s);
        QCOMPARE(QCoro::waitFor(replaced), QVariant(u"done"_s));
        QCOMPARE(navigator->pageRoutes(), QStringList({u"/splash"_s}));
    }

    // The second column puts the guard on a dialog's content instead of on the page, and the third
    // is the guard's answer. In each row the guard has to be asked exactly once.
    void popGuardDecidesPopAndEscape_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("overlay");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("pop of a page it refuses") << u"pop"_s << false << false;
        QTest::newRow("pop of a page it allows") << u"pop"_s << false << true;
        QTest::newRow("escape on a page it refuses") << u"escape"_s << false << false;
        QTest::newRow("escape on a page it allows") << u"escape"_s << false << true;
        QTest::newRow("pop of a dialog it refuses") << u"pop"_s << true << false;
        QTest::newRow("escape on a dialog it refuses") << u"escape"_s << true << false;
        QTest::newRow("press outside a dialog it refuses") << u"press"_s << true << false;
        QTest::newRow("press outside a dialog it allows") << u"press"_s << true << true;
    }

    void popGuardDecidesPopAndEscape()
    {
        QFETCH(QString, how);
        QFETCH(bool, overlay);
        QFETCH(bool, allowed);
        auto navigator = makeNavigator();
        // A view of this size leaves room around the dialog, so that the press at (5, 5) below
        // lands outside it.
        navigator->view()->resize(1280, 720);
        navigator->view()->show();
        (void)navigator->push(u"/splash"_s);
        auto opened = navigator->push(u"/details"_s);
        // Only showDialog() takes this label over, so it has to be deleted by hand in the rows
        // without an overlay.
        auto *dialogContent = new QLabel(u"dialog"_s);
        dialogContent->setMinimumHeight(100);
        // Without an overlay an empty task fills the place, only to give both branches one type;
        // closed then refers to opened.
        auto dialog = overlay ? navigator->showDialog(dialogContent) : QCoro::Task<QVariant>();
        if (!overlay)
            delete dialogContent;
        QWidget *guarded = overlay ? dialogContent : navigator->currentPage();
        int asked = 0;
        navigator->setPopGuard(guarded, [&asked, allowed] {
            ++asked;
            return allowed;
        });

        if (how == u"pop"_s) {
            QCOMPARE(navigator->pop(true), allowed);
        } else if (how == u"escape"_s) {
            // The parent of the dialog's content is the layer around it, which takes Escape for
            // the dialog and also the press outside it.
            QWidget *target = overlay ? dialogContent->parentWidget() : navigator->currentPage();
            QTest::keyClick(target, Qt::Key_Escape);
        } else {
            QTest::mouseClick(dialogContent->parentWidget(), Qt::LeftButton, {}, QPoint(5, 5));
        }
        QCOMPARE(asked, 1);
        auto &closed = overlay ? dialog : opened;
        QCOMPARE(closed.isReady(), allowed);
        // A refused close leaves everything as it was. An allowed one takes the dialog if there is
        // one and the page otherwise, so /splash comes up only without an overlay.
        QCOMPARE(navigator->isDialogOpen(), overlay && !allowed);
        QCOMPARE(navigator->currentRoute(), overlay || !allowed ? u"/details"_s : u"/splash"_s);
        if (overlay)
            QVERIFY(!opened.isReady());
    }

    // The guard answers pop() but has no say in popUntil(): the refused pop brings asked to 1, and
    // it is still 1 after the page has gone.
    void routeChangesCloseAGuardedPageWithoutAsking()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/splash"_s);
        (void)navigator->push(u"/list"_s);
        int asked = 0;
        navigator->setPopGuard(navigator->currentPage(), [&asked] {
            ++asked;
            return false;
        });
        QVERIFY(!navigator->pop());
        QVERIFY(navigator->popUntil(u"/splash"_s));
        QCOMPARE(asked, 1);
        QCOMPARE(navigator->pageRoutes(), QStringList({u"/splash"_s}));

        (void)navigator->push(u"/list"_s);
        navigator->setPopGuard(navigator->currentPage(), [] { return false; });
        // An empty function takes the guard away again, so the pop that follows goes through
        // although the guard set just before refuses.
        navigator->setPopGuard(navigator->currentPage(), {});
        QVERIFY(navigator->pop());
    }

    void everyPageIsRightToLeft()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/splash"_s);
        (void)navigator->pushPage([](const QVariant &) {
            // This page asks for left to right itself, so the check shows that the navigator's
            // direction wins over a page's own choice.
            auto *latin = new QLabel(u"Latin text"_s);
            latin->setLayoutDirection(Qt::LeftToRight);
            return latin;
        });
        for (QWidget *page : navigator->pages())
            QCOMPARE(page->layoutDirection(), Qt::RightToLeft);
    }

    // A coroutine waiting on a push would stay suspended for good if the navigator went without
    // completing it. The controllers of the remaining routes have to leave the registry too, since
    // it outlives the navigator.
    void destroyingTheNavigatorCompletesOpenPushesAndReleasesRoutes()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/home"_s);
        auto opened = navigator->push(u"/details"_s);
        navigator.reset();
        QVERIFY(opened.isReady());
        QVERIFY(!registry().isRegistered<HomeController>());
        // With the navigator gone, current() has to be null, or callers would get a pointer to a
        // destroyed object.
        QVERIFY(platform::Navigator::current() == nullptr);
    }
};

QTEST_MAIN(NavigatorTest)
#include "tst_navigator.moc"
