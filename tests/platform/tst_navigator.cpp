#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "platform/view.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <stdexcept>

namespace {

// What happened, in order: bindings, controller starts and stops, page builds.
QStringList &events()
{
    static QStringList log;
    return log;
}

class NamedController : public platform::Controller
{
    Q_OBJECT

public:
    explicit NamedController(QString name)
        : _name(std::move(name))
    { }
    int state = 0;

protected:
    void onInit() override { events().append(_name + u":init"_qs); }
    void onClose() override { events().append(_name + u":close"_qs); }

private:
    QString _name;
};

#define TEST_CONTROLLER(Type, label)                                                                                   \
    class Type final : public NamedController                                                                          \
    {                                                                                                                  \
        Q_OBJECT                                                                                                       \
    public:                                                                                                            \
        Type()                                                                                                         \
            : NamedController(QStringLiteral(label))                                                                   \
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
        setObjectName(QStringLiteral("probePage"));
    }

protected:
    void build(QWidget *content) override
    {
        auto &registry = platform::ControllerRegistry::instance();
        QStringList found;
        for (const char *type : {"HomeController", "ProfileController", "SummaryController"}) {
            const QByteArray key(type);
            if (registry.registeredTypes().contains(key))
                found.append(QString::fromLatin1(key));
        }
        events().append(_route + u":build["_qs + found.join(QLatin1Char(',')) + u"]"_qs);
        auto *layout = new QVBoxLayout(content);
        layout->addWidget(new QLabel(_route, content));
    }

private:
    QString _route;
};

platform::Route probeRoute(const QString &name, std::function<void(const QVariant &)> binding = {})
{
    platform::Route route;
    route.name = name;
    route.page = [name](const QVariant &) { return new ProbePage(name); };
    if (binding) {
        route.binding = std::make_shared<LambdaBinding>([name, binding](const QVariant &argument) {
            events().append(name + u":binding"_qs);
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
        auto &reg = registry();
        navigator->setRoutes({
            probeRoute(u"/splash"_qs),
            probeRoute(u"/login"_qs),
            probeRoute(u"/home"_qs,
                [&reg](const QVariant &) {
                    reg.putFresh(std::make_unique<HomeController>());
                    reg.remove<ProfileController>();
                    reg.lazyPut<ProfileController>();
                }),
            probeRoute(u"/summary"_qs,
                [&reg](const QVariant &) {
                    if (!reg.isRegistered<SummaryController>())
                        reg.put(std::make_unique<SummaryController>());
                }),
            probeRoute(u"/list"_qs, [&reg](const QVariant &) { reg.lazyPut<ListController>(); }),
            probeRoute(u"/details"_qs),
        });
        return navigator;
    }

private Q_SLOTS:
    void init()
    {
        registry().clear();
        events().clear();
    }
    void cleanup()
    {
        registry().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void bindingRegistersAndStartsControllersBeforeThePageIsBuilt()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/home"_qs);
        QCOMPARE(events(),
            QStringList({u"/home:binding"_qs, u"home:init"_qs, u"/home:build[HomeController,ProfileController]"_qs}));
        QVERIFY(!registry().isCreated<ProfileController>());
        QCOMPARE(navigator->currentRoute(), u"/home"_qs);
    }

    void routeLeavingTheStackDeletesItsControllersAfterItsPage()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/splash"_qs);
        (void)navigator->push(u"/home"_qs);
        QPointer<QWidget> page = navigator->currentPage();
        (void)registry().find<ProfileController>();
        QPointer<HomeController> home = registry().find<HomeController>();
        QSignalSpy closed(home.data(), &platform::Controller::closed);
        connect(
            home.data(), &platform::Controller::closed, this, [page] { QVERIFY(page.isNull() || !page->isVisible()); });

        QVERIFY(navigator->pop());
        QCOMPARE(closed.count(), 1);
        QVERIFY(!registry().isRegistered<HomeController>());
        QVERIFY(!registry().isRegistered<ProfileController>());
        QCOMPARE(events().mid(events().size() - 2), QStringList({u"profile:close"_qs, u"home:close"_qs}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(home.isNull());
        QVERIFY(page.isNull());
        QCOMPARE(navigator->currentRoute(), u"/splash"_qs);
    }

    void freshBindingReplacesAnInstanceStillOnTheStack()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/home"_qs, QVariant::fromValue(BranchRecord {u"1"_qs, u"الرئيسي"_qs}));
        auto *first = registry().find<HomeController>();
        first->state = 1;
        (void)navigator->push(u"/home"_qs, QVariant::fromValue(BranchRecord {u"2"_qs, u"الكرخ"_qs}));
        auto *second = registry().find<HomeController>();
        QVERIFY(second != first);
        QVERIFY(first->isClosed());
        QCOMPARE(second->state, 0);
        QCOMPARE(navigator->currentArgument().value<BranchRecord>().id, u"2"_qs);
        QCOMPARE(navigator->pageRoutes(), QStringList({u"/home"_qs, u"/home"_qs}));
    }

    void putWhenMissingKeepsTheOldInstanceAndItsRoute()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/summary"_qs);
        auto *summary = registry().find<SummaryController>();
        summary->state = 42;
        (void)navigator->push(u"/summary"_qs);
        QCOMPARE(registry().find<SummaryController>(), summary);
        QCOMPARE(summary->state, 42);
        QCOMPARE(events().count(u"summary:init"_qs), 1);

        QVERIFY(navigator->pop());
        QCOMPARE(registry().find<SummaryController>(), summary);
        QVERIFY(!summary->isClosed());
        (void)navigator->replace(u"/splash"_qs);
        QVERIFY(!registry().isRegistered<SummaryController>());
    }

    void lazyControllerBelongsToTheRouteThatFirstLooksItUp()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/list"_qs);
        const quint64 listRoute = navigator->currentRouteId();
        (void)navigator->push(u"/details"_qs);
        auto *list = registry().find<ListController>();
        QVERIFY(list);
        QVERIFY(registry().routeOf<ListController>() != listRoute);

        QVERIFY(navigator->pop());
        QVERIFY(!registry().isRegistered<ListController>());
        QCOMPARE(events().constLast(), u"list:close"_qs);
    }

    void replacingTheWholeStackKeepsOnlyPermanentControllers()
    {
        auto navigator = makeNavigator();
        registry().put(std::make_unique<LocaleKeeper>(), platform::ControllerRegistry::Lifetime::Permanent);
        (void)navigator->push(u"/home"_qs);
        (void)registry().find<ProfileController>();
        (void)navigator->push(u"/summary"_qs);
        (void)navigator->push(u"/list"_qs);
        (void)registry().find<ListController>();
        QCOMPARE(registry().registeredTypes().size(), 5);

        (void)navigator->replaceAll(u"/login"_qs);
        QCOMPARE(navigator->pageRoutes(), QStringList({u"/login"_qs}));
        QCOMPARE(registry().registeredTypes(), QList<QByteArray>({QByteArrayLiteral("LocaleKeeper")}));
        QCOMPARE(events().count(u"locale:close"_qs), 0);
        for (const QString &closed : {u"home:close"_qs, u"profile:close"_qs, u"summary:close"_qs, u"list:close"_qs})
            QCOMPARE(events().count(closed), 1);
    }

    void replacingTheStackWithARouteThatPutsTheSameControllerStartsItAgain()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/summary"_qs);
        auto *old = registry().find<SummaryController>();
        old->state = 7;
        (void)navigator->replaceAll(u"/summary"_qs);
        auto *renewed = registry().find<SummaryController>();
        QVERIFY(renewed);
        QVERIFY(renewed != old);
        QVERIFY(!renewed->isClosed());
        QCOMPARE(renewed->state, 0);
        QCOMPARE(events().mid(0, 4),
            QStringList({u"/summary:binding"_qs, u"summary:init"_qs, u"/summary:build[SummaryController]"_qs,
                u"/summary:binding"_qs}));
    }

    void pushCompletesWithTheResultItLeftWith_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("pop with true") << u"pop-true"_qs << QVariant(true);
        QTest::newRow("pop with a map") << u"pop-map"_qs << QVariant(QVariantMap {{u"changed"_qs, 3}});
        QTest::newRow("pop without a result") << u"pop"_qs << QVariant();
        QTest::newRow("popped through by pop until") << u"until"_qs << QVariant();
        QTest::newRow("replaced by another route") << u"replace"_qs << QVariant();
        QTest::newRow("whole stack replaced") << u"replace-all"_qs << QVariant();
    }

    void pushCompletesWithTheResultItLeftWith()
    {
        QFETCH(QString, how);
        QFETCH(QVariant, expected);
        auto navigator = makeNavigator();
        (void)navigator->push(u"/splash"_qs);
        auto opened = navigator->push(u"/details"_qs, QVariantMap {{u"task_id"_qs, u"t1"_qs}});
        QVERIFY(!opened.isReady());
        QCOMPARE(navigator->currentArgument().toMap().value(u"task_id"_qs), QVariant(u"t1"_qs));

        if (how == u"pop-true"_qs)
            navigator->pop(true);
        else if (how == u"pop-map"_qs)
            navigator->pop(QVariantMap {{u"changed"_qs, 3}});
        else if (how == u"pop"_qs)
            navigator->pop();
        else if (how == u"until"_qs) {
            (void)navigator->push(u"/list"_qs);
            QVERIFY(navigator->popUntil(u"/splash"_qs));
        } else if (how == u"replace"_qs)
            (void)navigator->replace(u"/login"_qs);
        else
            (void)navigator->replaceAll(u"/login"_qs);

        QVERIFY(opened.isReady());
        QCOMPARE(QCoro::waitFor(opened), expected);
    }

    void awaitingCoroutineContinuesWithTheResult()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/splash"_qs);
        QStringList steps;
        // Parameters, not captures: a coroutine lambda's captures die with the temporary lambda.
        auto opener = [](platform::Navigator *nav, QStringList &done) -> QCoro::Task<> {
            const QVariant changed = co_await nav->push(u"/details"_qs);
            done.append(changed.toBool() ? u"reload"_qs : u"keep"_qs);
            done.append(nav->currentRoute());
        }(navigator.get(), steps);
        QVERIFY(steps.isEmpty());
        navigator->pop(true);
        QCOMPARE(steps, QStringList({u"reload"_qs, u"/splash"_qs}));
    }

    void stackOperationsLeaveTheExpectedPages_data()
    {
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QStringList>("expectedStack");
        QTest::newRow("replace swaps only the top page") << QStringList {u"push /splash"_qs, u"push /list"_qs,
            u"replace /details"_qs} << QStringList {u"/splash"_qs, u"/details"_qs};
        QTest::newRow("pop until stops at the topmost page of the route") << QStringList {u"push /splash"_qs,
            u"push /list"_qs, u"push /details"_qs, u"push /list"_qs, u"push /details"_qs,
            u"until /list"_qs} << QStringList {u"/splash"_qs, u"/list"_qs, u"/details"_qs, u"/list"_qs};
        QTest::newRow("pop until a route not on the stack changes nothing") << QStringList {
            u"push /splash"_qs, u"push /list"_qs, u"until /home"_qs} << QStringList {u"/splash"_qs, u"/list"_qs};
        QTest::newRow("the last page stays")
            << QStringList {u"push /splash"_qs, u"pop"_qs, u"pop"_qs} << QStringList {u"/splash"_qs};
        QTest::newRow("an unknown route leaves the stack as it was")
            << QStringList {u"push /splash"_qs, u"push /nowhere"_qs, u"replace /nowhere"_qs, u"all /nowhere"_qs}
            << QStringList {u"/splash"_qs};
        QTest::newRow("an unnamed page sits on the stack without a name")
            << QStringList {u"push /splash"_qs, u"page"_qs} << QStringList {u"/splash"_qs, QString()};
        QTest::newRow("an unnamed page takes the place of the top page") << QStringList {
            u"push /splash"_qs, u"push /list"_qs, u"replace-page"_qs} << QStringList {u"/splash"_qs, QString()};
    }

    void stackOperationsLeaveTheExpectedPages()
    {
        QFETCH(QStringList, operations);
        QFETCH(QStringList, expectedStack);
        auto navigator = makeNavigator();
        for (const QString &operation : std::as_const(operations)) {
            const QString verb = operation.section(QLatin1Char(' '), 0, 0);
            const QString route = operation.section(QLatin1Char(' '), 1);
            if (verb == u"push"_qs)
                (void)navigator->push(route);
            else if (verb == u"replace"_qs)
                (void)navigator->replace(route);
            else if (verb == u"all"_qs)
                (void)navigator->replaceAll(route);
            else if (verb == u"until"_qs)
                navigator->popUntil(route);
            else if (verb == u"pop"_qs)
                navigator->pop();
            else if (verb == u"page"_qs)
                (void)navigator->pushPage([](const QVariant &) { return new QLabel(u"preview"_qs); });
            else if (verb == u"replace-page"_qs)
                (void)navigator->replacePage([](const QVariant &) { return new QLabel(u"success"_qs); });
        }
        QCOMPARE(navigator->pageRoutes(), expectedStack);
        QCOMPARE(navigator->currentRoute(), expectedStack.constLast());
        auto *stack = navigator->view()->findChild<QStackedWidget *>(u"pageStack"_qs);
        QCOMPARE(stack->count(), expectedStack.size());
        QCOMPARE(stack->currentWidget(), navigator->currentPage());
    }

    void pageBuilderThatThrowsLeavesTheCurrentRouteAsItWas()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/login"_qs);
        try {
            (void)navigator->pushPage([](const QVariant &) -> QWidget * { throw std::runtime_error("no page"); });
        } catch (const std::runtime_error &) { }
        QCOMPARE(navigator->currentRoute(), u"/login"_qs);
        QCOMPARE(navigator->pages().size(), 1);
    }

    void unnamedReplacementEndsTheOldPageAndItsControllers()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/splash"_qs);
        auto opened = navigator->push(u"/home"_qs);
        (void)navigator->showDialog(new QLabel(u"dialog"_qs));
        QPointer<HomeController> home = registry().find<HomeController>();
        QVariant argument;
        auto replaced = navigator->replacePage(
            [&argument](const QVariant &given) {
                argument = given;
                return new QLabel(u"success"_qs);
            },
            QVariantMap {{u"count"_qs, 3}});
        QVERIFY(opened.isReady());
        QCOMPARE(QCoro::waitFor(opened), QVariant());
        QVERIFY(!navigator->isDialogOpen());
        QVERIFY(!registry().isRegistered<HomeController>());
        QVERIFY(home.isNull() || home->isClosed());
        QCOMPARE(argument.toMap().value(u"count"_qs), QVariant(3));
        QCOMPARE(qobject_cast<QLabel *>(navigator->currentPage())->text(), u"success"_qs);
        QVERIFY(!replaced.isReady());
        navigator->pop(u"done"_qs);
        QCOMPARE(QCoro::waitFor(replaced), QVariant(u"done"_qs));
        QCOMPARE(navigator->pageRoutes(), QStringList({u"/splash"_qs}));
    }

    void popGuardDecidesPopAndEscape_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("overlay");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("pop of a page it refuses") << u"pop"_qs << false << false;
        QTest::newRow("pop of a page it allows") << u"pop"_qs << false << true;
        QTest::newRow("escape on a page it refuses") << u"escape"_qs << false << false;
        QTest::newRow("escape on a page it allows") << u"escape"_qs << false << true;
        QTest::newRow("pop of a dialog it refuses") << u"pop"_qs << true << false;
        QTest::newRow("escape on a dialog it refuses") << u"escape"_qs << true << false;
        QTest::newRow("press outside a dialog it refuses") << u"press"_qs << true << false;
        QTest::newRow("press outside a dialog it allows") << u"press"_qs << true << true;
    }

    void popGuardDecidesPopAndEscape()
    {
        QFETCH(QString, how);
        QFETCH(bool, overlay);
        QFETCH(bool, allowed);
        auto navigator = makeNavigator();
        navigator->view()->resize(1280, 720);
        navigator->view()->show();
        (void)navigator->push(u"/splash"_qs);
        auto opened = navigator->push(u"/details"_qs);
        auto *dialogContent = new QLabel(u"dialog"_qs);
        dialogContent->setMinimumHeight(100);
        auto dialog = overlay ? navigator->showDialog(dialogContent) : QCoro::Task<QVariant>();
        if (!overlay)
            delete dialogContent;
        QWidget *guarded = overlay ? dialogContent : navigator->currentPage();
        int asked = 0;
        navigator->setPopGuard(guarded, [&asked, allowed] {
            ++asked;
            return allowed;
        });

        if (how == u"pop"_qs) {
            QCOMPARE(navigator->pop(true), allowed);
        } else if (how == u"escape"_qs) {
            QWidget *target = overlay ? dialogContent->parentWidget() : navigator->currentPage();
            QTest::keyClick(target, Qt::Key_Escape);
        } else {
            QTest::mouseClick(dialogContent->parentWidget(), Qt::LeftButton, {}, QPoint(5, 5));
        }
        QCOMPARE(asked, 1);
        auto &closed = overlay ? dialog : opened;
        QCOMPARE(closed.isReady(), allowed);
        QCOMPARE(navigator->isDialogOpen(), overlay && !allowed);
        QCOMPARE(navigator->currentRoute(), overlay || !allowed ? u"/details"_qs : u"/splash"_qs);
        if (overlay)
            QVERIFY(!opened.isReady());
    }

    void routeChangesCloseAGuardedPageWithoutAsking()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/splash"_qs);
        (void)navigator->push(u"/list"_qs);
        int asked = 0;
        navigator->setPopGuard(navigator->currentPage(), [&asked] {
            ++asked;
            return false;
        });
        QVERIFY(!navigator->pop());
        QVERIFY(navigator->popUntil(u"/splash"_qs));
        QCOMPARE(asked, 1);
        QCOMPARE(navigator->pageRoutes(), QStringList({u"/splash"_qs}));

        (void)navigator->push(u"/list"_qs);
        navigator->setPopGuard(navigator->currentPage(), [] { return false; });
        navigator->setPopGuard(navigator->currentPage(), {});
        QVERIFY(navigator->pop());
    }

    void everyPageIsRightToLeft()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/splash"_qs);
        (void)navigator->pushPage([](const QVariant &) {
            auto *latin = new QLabel(u"Latin text"_qs);
            latin->setLayoutDirection(Qt::LeftToRight);
            return latin;
        });
        for (QWidget *page : navigator->pages())
            QCOMPARE(page->layoutDirection(), Qt::RightToLeft);
    }

    void destroyingTheNavigatorCompletesOpenPushesAndReleasesRoutes()
    {
        auto navigator = makeNavigator();
        (void)navigator->push(u"/home"_qs);
        auto opened = navigator->push(u"/details"_qs);
        navigator.reset();
        QVERIFY(opened.isReady());
        QVERIFY(!registry().isRegistered<HomeController>());
        QVERIFY(platform::Navigator::current() == nullptr);
    }
};

QTEST_MAIN(NavigatorTest)
#include "tst_navigator.moc"
