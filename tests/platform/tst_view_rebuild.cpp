/*
 * Checks when views rebuild their content and what has to survive a rebuild. Small pages and
 * sections read observables or the environment in build(); the tests change a value, let the
 * pending work run, and compare build counts and label texts. init() puts a navigator with one
 * home page over a cleared registry before each test, while the two Tab order tests also make
 * windows of their own. Sections hold their observable by reference, so the controller or local
 * variable that owns it must outlive them.
 */
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "platform/observable.h"
#include "platform/view.h"
#include "platform/view_environment.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class CounterController final : public platform::Controller
{
    Q_OBJECT

public:
    platform::Observable<int> present {0};
    platform::Observable<int> absent {0};
    platform::Observable<QString> search;
};

// A section that shows one figure of the controller and rebuilds on its own.
class FigureSection final : public platform::View
{
    Q_OBJECT

public:
    explicit FigureSection(const platform::Observable<int> &figure, QWidget *parent)
        : platform::View(parent)
        , _figure(figure)
    { }

protected:
    void build(QWidget *content) override
    {
        auto *layout = new QVBoxLayout(content);
        // Reading through get() while building is what ties the section to the figure: a later
        // set() on it leads to another build of this section.
        auto *label = new QLabel(QString::number(_figure.get()), content);
        label->setObjectName(u"figure"_s);
        layout->addWidget(label);
    }

private:
    const platform::Observable<int> &_figure;
};

// A section with an input of its own, rebuilt when the figure changes.
class InputSection final : public platform::View
{
    Q_OBJECT

public:
    explicit InputSection(const platform::Observable<int> &figure, QWidget *parent)
        : platform::View(parent)
        , _figure(figure)
    { }

protected:
    void build(QWidget *content) override
    {
        auto *layout = new QVBoxLayout(content);
        // Each build makes a new input, so a pointer taken before a rebuild no longer leads to the
        // current one, and the new input has to be given its place in the Tab order again.
        auto *input = new QLineEdit(QString::number(_figure.get()), content);
        input->setObjectName(u"sectionInput"_s);
        layout->addWidget(input);
    }

private:
    const platform::Observable<int> &_figure;
};

// A form whose section is built with it: an input before the section (or none) and one after it.
class SectionedForm final : public platform::View
{
    Q_OBJECT

public:
    SectionedForm(const platform::Observable<int> &figure, bool leadingInput, QWidget *parent)
        : platform::View(parent)
        , _figure(figure)
        , _leadingInput(leadingInput)
    { }

protected:
    void build(QWidget *content) override
    {
        auto *layout = new QVBoxLayout(content);
        if (_leadingInput) {
            auto *first = new QLineEdit(content);
            first->setObjectName(u"first"_s);
            layout->addWidget(first);
        }
        // The figure is passed on without being read here, so a change to it rebuilds the section
        // alone and this form keeps its inputs.
        layout->addWidget(new InputSection(_figure, content));
        auto *last = new QLineEdit(content);
        last->setObjectName(u"last"_s);
        layout->addWidget(last);
    }

private:
    const platform::Observable<int> &_figure;
    bool _leadingInput = true;
};

// A page that reads "present" itself and leaves "absent" to a section.
class DashboardPage final : public platform::View
{
    Q_OBJECT

public:
    DashboardPage() { setObjectName(u"dashboard"_s); }
    // Written at each build, together with lastHeight, so a test can see which environment the
    // latest content was made for.
    QString lastLocale;
    int lastHeight = 0;
    QPointer<FigureSection> section;

protected:
    void build(QWidget *content) override
    {
        auto *controller = platform::ControllerRegistry::instance().find<CounterController>();
        auto &environment = platform::ViewEnvironment::instance();
        lastLocale = environment.locale().bcp47Name();
        // The scaled value is cut to a whole number, so 97.2 is recorded as 97.
        lastHeight = int(environment.scale().h(100));
        auto *layout = new QVBoxLayout(content);
        auto *present = new QLabel(QString::number(controller->present.get()), content);
        present->setObjectName(u"present"_s);
        layout->addWidget(present);
        (void)controller->search.peek();
        // The observable is handed over unread, which keeps it out of what the page itself depends
        // on; calling get() on it here would make the page rebuild along with the section.
        section = new FigureSection(controller->absent, content);
        layout->addWidget(section);
    }
};

// A section that shows the interface language it was built in.
class LocaleSection final : public platform::View
{
    Q_OBJECT

public:
    using platform::View::View;

protected:
    void build(QWidget *content) override
    {
        auto *layout = new QVBoxLayout(content);
        auto *label = new QLabel(platform::ViewEnvironment::instance().locale().bcp47Name(), content);
        label->setObjectName(u"sectionLocale"_s);
        layout->addWidget(label);
    }
};

// A page that makes its section once and moves it into each new content, as a card that loads its figures once.
class KeepingPage final : public platform::View
{
    Q_OBJECT

public:
    // Null until the first build, which is how build() tells making the section from moving it.
    QPointer<LocaleSection> section;

protected:
    void build(QWidget *content) override
    {
        auto *layout = new QVBoxLayout(content);
        // The section has to leave the old content here, because replaced content is deleted later
        // and takes its children with it. The object, and with it its build count, carries over
        // from one page build to the next.
        if (section)
            section->setParent(content);
        else
            section = new LocaleSection(content);
        layout->addWidget(section);
    }
};

class CounterBinding final : public platform::Binding
{
public:
    void dependencies(const QVariant &) override
    {
        // This only registers the controller. The home page's build is the first to look it up,
        // and that ties it to the home page's route.
        platform::ControllerRegistry::instance().lazyPut<CounterController>();
    }
};

// The names of the inputs Tab visits from the window's first stop until it comes round again.
QStringList tabOrder(QWidget *window)
{
    // Looks for the first widget after the window whose policy includes TabFocus. A QLineEdit has
    // StrongFocus, which contains that bit; a ClickFocus widget does not and is passed over. If
    // nothing qualifies, the search ends at the window itself.
    QWidget *start = window->nextInFocusChain();
    while (start != window && !(start->focusPolicy() & Qt::TabFocus))
        start = start->nextInFocusChain();
    start->setFocus(Qt::TabFocusReason);
    QStringList names {start->objectName()};
    // The walk ends when the focus is back at the start, so four inputs give four names. The limit
    // of ten presses stops a chain that never comes back; such a chain gives eleven names and
    // fails the comparison.
    for (int step = 0; step < 10; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            break;
        names << QApplication::focusWidget()->objectName();
    }
    return names;
}

QString labelText(QWidget *root, const QString &name)
{
    auto *label = root->findChild<QLabel *>(name);
    // A missing label gives an empty result, so the comparison with an expected text fails instead
    // of the test dereferencing null.
    return label ? label->text() : QString();
}

} // namespace

class ViewRebuildTest final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<platform::Navigator> _navigator;

    // Takes a position counted from the bottom of the stack, or a negative index for the top page.
    // The result is null when the page there is of another class, and the stack must not be empty.
    DashboardPage *dashboard(int index = -1) const
    {
        const auto pages = _navigator->pages();
        return qobject_cast<DashboardPage *>(index < 0 ? pages.constLast() : pages.at(index));
    }

private Q_SLOTS:
    // Brings the shared singletons back to a known state, since an earlier test may have switched
    // the locale to ckb. The window is sized and shown, and its events are handled, before the
    // first push, so the home page is first built at 1280 by 720 and a build count of 1 is the
    // baseline.
    void init()
    {
        platform::ControllerRegistry::instance().clear();
        platform::ViewEnvironment::instance().setLocale(QLocale(QLocale::Arabic));
        _navigator = std::make_unique<platform::Navigator>();
        auto binding = std::make_shared<CounterBinding>();
        // Only the home route carries the binding, so a page on /details relies on the controller
        // that the home route has already registered.
        _navigator->setRoutes({
            platform::Route {u"/branch/home"_s, [](const QVariant &) { return new DashboardPage(); }, binding},
            platform::Route {u"/details"_s, [](const QVariant &) { return new DashboardPage(); }, nullptr},
        });
        _navigator->view()->resize(1280, 720);
        _navigator->view()->show();
        QCoreApplication::processEvents();
        (void)_navigator->push(u"/branch/home"_s);
    }
    // The navigator goes before the registry is cleared, because its pages hold references to the
    // controller's observables. Objects queued for deferred deletion are then destroyed here
    // rather than during the next test.
    void cleanup()
    {
        _navigator.reset();
        platform::ControllerRegistry::instance().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void pageRebuildsOnceWhenObservablesItReadChange()
    {
        DashboardPage *page = dashboard();
        auto *controller = platform::ControllerRegistry::instance().find<CounterController>();
        QCOMPARE(page->buildCount(), 1);
        QCOMPARE(labelText(page, u"present"_s), u"0"_s);

        // Two changes in one turn only mark the page as pending: the label still says 0, and the
        // single build that follows shows 4.
        controller->present.set(3);
        controller->present.set(4);
        QVERIFY(page->isRebuildPending());
        QCOMPARE(labelText(page, u"present"_s), u"0"_s);
        QCoreApplication::processEvents();
        QCOMPARE(page->buildCount(), 2);
        QCOMPARE(labelText(page, u"present"_s), u"4"_s);

        // The page looked at this value with peek() and not get(), so changing it must leave the
        // count at 2.
        controller->search.set(u"أحمد"_s);
        QCoreApplication::processEvents();
        QCOMPARE(page->buildCount(), 2);
    }

    void sectionRebuildsAloneOnItsOwnObservable()
    {
        DashboardPage *page = dashboard();
        auto *controller = platform::ControllerRegistry::instance().find<CounterController>();
        QPointer<FigureSection> section = page->section;
        QCOMPARE(section->buildCount(), 1);

        // The page did not read this figure, so its own count stays at 1, and the new text, found
        // through the page, comes from the section's second build.
        controller->absent.set(2);
        QCoreApplication::processEvents();
        QCOMPARE(page->buildCount(), 1);
        QCOMPARE(section->buildCount(), 2);
        QCOMPARE(labelText(page, u"figure"_s), u"2"_s);

        // Rebuilding the page makes a new section, which starts from the figure's current value of
        // 2 and not from the initial 0.
        controller->present.set(1);
        QCoreApplication::processEvents();
        QCOMPARE(page->buildCount(), 2);
        QVERIFY(page->section != section);
        QCOMPARE(labelText(page, u"figure"_s), u"2"_s);
        // Handling events as above does not carry out these deferred deletes, so they are sent
        // explicitly; only after that can the replaced section be expected to be gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(section.isNull());
    }

    // A section rebuilt after the page was made keeps its place in the Tab order, between the inputs around it.
    void rebuiltSectionKeepsItsPlaceInTheTabOrder()
    {
        // Declared before the window so that it is destroyed after it, since the section inside
        // keeps a reference to it.
        platform::Observable<int> figure {1};
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *first = new QLineEdit(&window);
        layout->addWidget(first);
        auto *section = new InputSection(figure, &window);
        layout->addWidget(section);
        // This first build runs before the last input exists. The second one, after the figure
        // changes to 2, has to put its new input between two neighbours that are both already in
        // the chain.
        section->rebuild();
        auto *last = new QLineEdit(&window);
        layout->addWidget(last);
        window.show();
        // Tab moves the focus only in the active window, and only to a shown input.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        figure.set(2);
        QTRY_COMPARE(section->buildCount(), 2);
        auto *input = section->findChild<QLineEdit *>(u"sectionInput"_s);
        QVERIFY(input);
        QTRY_VERIFY(input->isVisible());
        // The section stands between them, its content right after it.
        QCOMPARE(first->nextInFocusChain(), section);
        QCOMPARE(section->nextInFocusChain(), input);
        first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first);
        QTest::keyClick(first, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), input);
        QTest::keyClick(input, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), last);
    }

    // A section made by its page, built after the page has placed its inputs, takes its place among them, whether
    // or not anything before it takes the focus; and keeps it when it is rebuilt on its own.
    void sectionBuiltWithItsPageTakesItsPlaceInTheTabOrder_data()
    {
        // The order column lists the object names one full round of Tab should give. With neither
        // an outside nor a leading input, the round starts at the section's own input.
        QTest::addColumn<bool>("inputBeforePage");
        QTest::addColumn<bool>("leadingInput");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("page after an input and a control that takes clicks only")
            << true << true << QStringList {u"outside"_s, u"first"_s, u"sectionInput"_s, u"last"_s};
        QTest::newRow("section first in the page, page first in the window")
            << false << false << QStringList {u"sectionInput"_s, u"last"_s};
    }
    void sectionBuiltWithItsPageTakesItsPlaceInTheTabOrder()
    {
        QFETCH(bool, inputBeforePage);
        QFETCH(bool, leadingInput);
        QFETCH(QStringList, order);
        platform::Observable<int> figure {1};
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        if (inputBeforePage) {
            auto *outside = new QLineEdit(&window);
            outside->setObjectName(u"outside"_s);
            layout->addWidget(outside);
            // Between it and the page, a control that takes clicks only (as a list does), which Tab passes over.
            auto *clickOnly = new QWidget(&window);
            clickOnly->setFocusPolicy(Qt::ClickFocus);
            layout->addWidget(clickOnly);
        }
        auto *form = new SectionedForm(figure, leadingInput, &window);
        layout->addWidget(form);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(form->isBuilt());
        QCOMPARE(tabOrder(&window), order);
        auto *section = form->findChild<InputSection *>();
        QVERIFY(section);
        // The pointer is fetched before the change on purpose of the count: had the form rebuilt
        // instead, a new section would have replaced this one, and its count would not reach 2.
        figure.set(2);
        QTRY_COMPARE(section->buildCount(), 2);
        // The rebuilt content shows on a later turn.
        QTRY_COMPARE(tabOrder(&window), order);
    }

    void environmentChangeRebuildsTheShownPageAndEachOtherWhenItShows_data()
    {
        // Heights are relative to the 720 set in init(): 1080 / 720 * 100 is 150, while 600 is
        // counted as 700, and 700 / 720 * 100 is 97.2, cut to 97. A language switch leaves the
        // size alone, hence 100.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("expectedLocale");
        QTest::addColumn<int>("expectedHeightOf100");
        QTest::newRow("language switch") << u"locale"_s << u"ckb"_s << 100;
        QTest::newRow("window 1280 by 600 counts as 700 high") << u"resize"_s << u"ar"_s << 97;
        QTest::newRow("taller window") << u"tall"_s << u"ar"_s << 150;
    }

    void environmentChangeRebuildsTheShownPageAndEachOtherWhenItShows()
    {
        QFETCH(QString, change);
        QFETCH(QString, expectedLocale);
        QFETCH(int, expectedHeightOf100);
        (void)_navigator->push(u"/details"_s);
        (void)_navigator->push(u"/details"_s);
        auto *controller = platform::ControllerRegistry::instance().find<CounterController>();
        // The stack now holds home and two detail pages. These snapshots let the test show that
        // the change renews content inside the same pages: no route, page or controller may be
        // replaced, and the controller may not close.
        const QStringList stackBefore = _navigator->pageRoutes();
        const QList<QWidget *> pagesBefore = _navigator->pages();
        QSignalSpy closed(controller, &platform::Controller::closed);

        if (change == u"locale"_s) {
            // No events are processed in this branch, so the top page must already be rebuilt by
            // the time switchLocale() returns.
            auto switched = platform::ViewEnvironment::instance().switchLocale(QLocale(u"ckb"_s));
            QVERIFY(switched.isReady());
        } else {
            _navigator->view()->resize(1280, change == u"tall"_s ? 1080 : 600);
            QCoreApplication::processEvents();
        }

        QCOMPARE(_navigator->pageRoutes(), stackBefore);
        QCOMPARE(_navigator->pages(), pagesBefore);
        QCOMPARE(platform::ControllerRegistry::instance().find<CounterController>(), controller);
        QCOMPARE(closed.count(), 0);
        // The pages under the top one wait until they show.
        for (int index = 0; index + 1 < pagesBefore.size(); ++index) {
            QCOMPARE(dashboard(index)->buildCount(), 1);
            QVERIFY(dashboard(index)->isStale());
        }
        // Walks from the top down. The first round checks the page already shown; each later round
        // pops one page, and the page beneath must be rebuilt before pop() returns, as no events
        // are processed in between.
        for (int index = int(pagesBefore.size()) - 1; index >= 0; --index) {
            if (index + 1 < pagesBefore.size())
                QVERIFY(_navigator->pop());
            DashboardPage *page = dashboard(index);
            QCOMPARE(page->buildCount(), 2);
            QVERIFY(!page->isStale());
            QCOMPARE(page->lastLocale, expectedLocale);
            QCOMPARE(page->lastHeight, expectedHeightOf100);
            // A page build makes a fresh section, so 1 means it was built once with its page and
            // not a second time for the same change.
            QCOMPARE(page->section->buildCount(), 1);
        }
    }

    void sectionKeptByItsPageFollowsTheEnvironment_data()
    {
        // The page is built twice in every row; this column tells whether the kept section was
        // built again too. Being moved into new content is no reason for that, a changed
        // environment is.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("expectedLocale");
        QTest::addColumn<int>("expectedSectionBuilds");
        QTest::newRow("language switch rebuilds it") << u"locale"_s << u"ckb"_s << 2;
        // The width goes from 1280 to 1024 while the height and the locale stay, so only the count
        // can show this rebuild.
        QTest::newRow("resize rebuilds it") << u"resize"_s << u"ar"_s << 2;
        QTest::newRow("page's own rebuild keeps it as it is") << u"page"_s << u"ar"_s << 1;
    }

    void sectionKeptByItsPageFollowsTheEnvironment()
    {
        QFETCH(QString, change);
        QFETCH(QString, expectedLocale);
        QFETCH(int, expectedSectionBuilds);
        // Filled in by the factory, which captures it by reference, when the navigator creates the
        // page.
        KeepingPage *page = nullptr;
        (void)_navigator->pushPage([&page](const QVariant &) {
            page = new KeepingPage;
            return page;
        });
        // Runs any build still waiting, so that the section exists and its count can be compared
        // with 1 before the change.
        platform::View::flushPendingRebuilds();
        QVERIFY(page && page->section);
        const QPointer<LocaleSection> section = page->section;
        QCOMPARE(section->buildCount(), 1);
        if (change == u"locale"_s)
            QVERIFY(platform::ViewEnvironment::instance().switchLocale(QLocale(u"ckb"_s)).isReady());
        else if (change == u"resize"_s)
            _navigator->view()->resize(1024, 720);
        else
            page->scheduleRebuild();
        // Events come first, because handling them may schedule the rebuilds that the flush then
        // carries out.
        QCoreApplication::processEvents();
        platform::View::flushPendingRebuilds();
        QCOMPARE(page->buildCount(), 2);
        // Without this check a section made afresh could pass the last row, since its build count
        // would be 1 as well.
        QCOMPARE(page->section, section);
        QCOMPARE(section->buildCount(), expectedSectionBuilds);
        QCOMPARE(labelText(section, u"sectionLocale"_s), expectedLocale);
    }

    void lazyControllerFirstLookedUpByItsPageStaysWhilePagesAboveComeAndGo()
    {
        auto *first = platform::ControllerRegistry::instance().find<CounterController>();
        // The controller belongs to the route whose page first looked it up, here home during
        // init(), and not to whoever calls find() later.
        const quint64 homeRoute = platform::ControllerRegistry::instance().routeOf<CounterController>();
        QCOMPARE(homeRoute, _navigator->currentRouteId());
        (void)_navigator->push(u"/details"_s);
        QCOMPARE(platform::ControllerRegistry::instance().find<CounterController>(), first);
        // The detail page looked up the same controller while it was built; removing that page
        // must not close what belongs to the home route.
        QVERIFY(_navigator->pop());
        QCOMPARE(platform::ControllerRegistry::instance().find<CounterController>(), first);
        QVERIFY(!first->isClosed());
    }
};

// The generated moc code is included below because classes with Q_OBJECT are defined in this
// source file itself; without it their meta-objects would be missing at link time.
QTEST_MAIN(ViewRebuildTest)
#include "tst_view_rebuild.moc"
