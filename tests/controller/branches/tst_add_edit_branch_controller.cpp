#include "controller/branches/add_edit_branch_controller.h"
#include "controller/branches/branches_controller.h"
#include "controller/branches/branches_prompts.h"
#include "core/token_storage.h"
#include "rules/geofence_radius.h"
#include "service_layer/branches_api_service.h"

#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "platform/snackbar_queue.h"

#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/stand_in_test.h"

#include <QSignalSpy>
#include <QTest>
#include <QVariantMap>

#include <memory>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using Json = nlohmann::ordered_json;

// Needed for data columns and QFETCH that carry an optional number, where an empty optional means
// no stored radius or no coordinate.
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// Answers the map picker with a given value and remembers what it was opened with.
class PickerPrompts final : public BranchesPrompts
{
public:
    // Invalid until a test sets it, which is the same as a picker closed without a value.
    QVariant answer;
    int opened = 0;
    std::optional<double> latitude;
    std::optional<double> longitude;
    double radius = 0;
    // Finishes without suspending, so the form gets its answer at once and the request's values
    // can be checked afterwards.
    QCoro::Task<QVariant> openBranchMapPicker(BranchMapPickerRequest request) override
    {
        ++opened;
        latitude = request.initialLatitude;
        longitude = request.initialLongitude;
        radius = request.initialRadiusMeters;
        co_return answer;
    }
};

} // namespace

// A submit that succeeds closes the form and leaves one page of the two pushed in init; a refused
// one leaves both. The page counts in the tests rest on this.
class TestAddEditBranchController final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void radiusRule_data();
    void radiusRule();
    void editStartsFromTheBranch_data();
    void editStartsFromTheBranch();
    void submitChecks_data();
    void submitChecks();
    void createSendsThePostKeysAndClosesWithSuccess();
    void editSendsTheFivePatchKeysAndRefreshesTheList();
    void doublePressSendsOneRequest();
    void refusalKeepsTheFormAndShowsTheDetail();
    void pickerAnswer_data();
    void pickerAnswer();

private:
    // Without a branch the form creates a new one; with a branch it edits that one. The registry
    // owns the form, so the returned pointer must not be used once the controller is removed.
    AddEditBranchController *_form(std::optional<BranchItem> branch = std::nullopt);
    BranchItem _mainBranch();
    [[nodiscard]] std::optional<platform::Snackbar> _snackbar() const { return _navigator->snackbars().current(); }

    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
    std::unique_ptr<platform::Navigator> _navigator;
    std::unique_ptr<PickerPrompts> _prompts;
    testsupport::PromptSet _previous;
};

void TestAddEditBranchController::initTestCase()
{
    // Recording must be switched on here, since the tests look up sent bodies and count requests
    // through the server.
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

void TestAddEditBranchController::init()
{
    _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
    freshControllers();
    // Two plain pages stand for the screen below and the form's own page, so that closing the form
    // has something to return to.
    _navigator = std::make_unique<platform::Navigator>();
    (void)_navigator->pushPage([](const QVariant &) { return new QWidget; });
    (void)_navigator->pushPage([](const QVariant &) { return new QWidget; });
    _prompts = std::make_unique<PickerPrompts>();
    _previous = testsupport::installPrompts(_prompts.get());
    // Clears what earlier tests sent to the shared server; a leftover POST would otherwise break
    // the checks that nothing was sent.
    _server->clearRecordedRequests();
}

void TestAddEditBranchController::cleanup()
{
    testsupport::installPrompts(_previous);
    // Controllers go before the navigator and the API environment, so none of them outlives what
    // it works with.
    clearControllers();
    _navigator.reset();
    _env.reset();
}

AddEditBranchController *TestAddEditBranchController::_form(std::optional<BranchItem> branch)
{
    return platform::ControllerRegistry::instance().put(std::make_unique<AddEditBranchController>(std::move(branch)));
}

BranchItem TestAddEditBranchController::_mainBranch()
{
    // The main branch is listed first.
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    // value(0) gives a default BranchItem when the list is empty, where first() would not be
    // allowed.
    return all.items.value(0);
}

void TestAddEditBranchController::radiusRule_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("expected");
    // The rows describe rounding to the nearest 5 m with halves going up, held between 5 and 500.
    // So 7.4 gives 5 but 7.5 gives 10; 102.5 is 20.5 steps, becomes 21 and gives 105; -20 is
    // raised to 5 and 510 is lowered to 500.
    const QList<std::pair<double, double>> rows {{0, 5}, {3, 5}, {7.4, 5}, {7.5, 10}, {102, 100}, {102.5, 105},
        {103, 105}, {499, 500}, {510, 500}, {1000, 500}, {-20, 5}};
    for (const auto &[radius, expected] : rows)
        QTest::addRow("%g m gives %g m", radius, expected) << radius << expected;
}

void TestAddEditBranchController::radiusRule()
{
    QFETCH(double, radius);
    QFETCH(double, expected);
    // The form's own function and the shared rule are held to the same table, so a change to one
    // alone fails here.
    QCOMPARE(AddEditBranchController::_sanitizeRadius(radius), expected);
    QCOMPARE(sanitizeGeofenceRadius(radius), expected);
}

void TestAddEditBranchController::editStartsFromTheBranch_data()
{
    QTest::addColumn<std::optional<double>>("radius");
    QTest::addColumn<bool>("hasPoint");
    QTest::addColumn<double>("expected");
    // A stored radius is rounded when the form opens: 37 / 5 is 7.4, which becomes 7 steps, or 35
    // m.
    QTest::newRow("37 m starts at 35 m") << std::optional<double>(37) << true << 35.0;
    QTest::newRow("no stored radius starts at 100 m") << std::optional<double>() << true << 100.0;
    QTest::newRow("no coordinates stay unset") << std::optional<double>(150) << false << 150.0;
}

void TestAddEditBranchController::editStartsFromTheBranch()
{
    QFETCH(std::optional<double>, radius);
    QFETCH(bool, hasPoint);
    QFETCH(double, expected);
    // The branch is built by hand, so this test needs no sign-in.
    BranchItem branch;
    branch.id = u"b1"_s;
    branch.name = u"فرع الكرخ"_s;
    branch.address = u"الكرخ"_s;
    branch.radiusMeters = radius;
    if (hasPoint) {
        branch.lat = 33.3;
        branch.lng = 44.4;
    }
    AddEditBranchController *form = _form(branch);
    QCOMPARE(form->nameField.peek(), u"فرع الكرخ"_s);
    QCOMPARE(form->address.peek(), u"الكرخ"_s);
    QCOMPARE(form->radiusMeters.peek(), expected);
    // Coordinates the branch lacks must stay empty and not turn into 0, which would be a real
    // place on the map.
    QCOMPARE(form->latitude.peek().has_value(), hasPoint);
    QCOMPARE(form->longitude.peek().has_value(), hasPoint);

    AddEditBranchController *fresh = nullptr;
    // The edit form is removed first so that a create form can take its place in the registry. The
    // pointer held in form must not be used from here on.
    platform::ControllerRegistry::instance().remove<AddEditBranchController>();
    fresh = _form();
    QVERIFY(!fresh->latitude.peek() && !fresh->longitude.peek());
    QCOMPARE(fresh->radiusMeters.peek(), 100.0);
    QCOMPARE(fresh->address.peek(), QString());
}

void TestAddEditBranchController::submitChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("point");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("message");
    // The five characters trim down to one, which is too short; the three-letter name in the next
    // rows passes this check.
    QTest::newRow("one character after trimming") << u"  ب  "_s << true << true << u"يرجى إدخال اسم الفرع"_s;
    QTest::newRow("a name but no point") << u"فرع"_s << false << true << u"يرجى تحديد موقع الفرع"_s;
    QTest::newRow("no token: sign-in message, no ring")
        << u"فرع"_s << true << false << u"يجب تسجيل الدخول لإدارة الفروع"_s;
}

void TestAddEditBranchController::submitChecks()
{
    QFETCH(QString, name);
    QFETCH(bool, point);
    QFETCH(bool, signedIn);
    QFETCH(QString, message);
    if (signedIn)
        (void)_env->signInAs(*_server, "org_admin");
    AddEditBranchController *form = _form();
    form->nameField.set(name);
    if (point) {
        form->latitude.set(33.3);
        form->longitude.set(44.4);
    }
    // Watches every change of isSubmitting. Reading the value after submit would miss a flag that
    // went on and off again, while a count of 0 shows it never moved.
    QSignalSpy ring(&form->isSubmitting, &platform::ObservableBase::changed);
    awaitTask(form->submit());
    QVERIFY(_snackbar());
    QCOMPARE(_snackbar()->title, u"تنبيه"_s);
    QCOMPARE(_snackbar()->message, message);
    QCOMPARE(ring.count(), 0);
    // The refusal must come before any request is sent, and the form must stay open.
    QVERIFY(!_server->lastRequest("POST", "/branches"));
    QCOMPARE(_navigator->pages().size(), 2);
}

void TestAddEditBranchController::createSendsThePostKeysAndClosesWithSuccess()
{
    (void)_env->signInAs(*_server, "org_admin");
    AddEditBranchController *form = _form();
    // The spaces around the name must be gone from the sent body.
    form->nameField.set(u"  فرع الكرادة "_s);
    form->latitude.set(33.3152);
    form->longitude.set(44.3661);
    // Goes out as 105.0 by the rounding rule.
    form->radiusMeters.set(102.5);
    awaitTask(form->submit());
    const Json body = _server->lastRequestJson("POST", "/branches");
    // Comparing dumped text from an ordered JSON type also checks the key order and that the
    // radius is written as 105.0, not 105. The address was left empty, so the coordinates are sent
    // in its place with five decimals: 33.3152 becomes 33.31520.
    QCOMPARE(QByteArray::fromStdString(body.dump()),
        QByteArray::fromStdString(Json {{"name", "فرع الكرادة"}, {"latitude", 33.3152}, {"longitude", 44.3661},
            {"radius_meters", 105.0},
            {"address",
                "33.31520, 44.36610"}}.dump()));
    // No branch list is open: the form still closes with the success message.
    QCOMPARE(_navigator->pages().size(), 1);
    QCOMPARE(_snackbar()->title, u"تم"_s);
    QCOMPARE(_snackbar()->message, u"تمت إضافة الفرع"_s);
}

void TestAddEditBranchController::editSendsTheFivePatchKeysAndRefreshesTheList()
{
    (void)_env->signInAs(*_server, "org_admin");
    auto &registry = platform::ControllerRegistry::instance();
    // The list controller has to exist before the submit, as the test later reads the new name
    // from it.
    registry.lazyPut<BranchesController>();
    BranchesController *list = registry.find<BranchesController>();
    const BranchItem main = _mainBranch();
    AddEditBranchController *form = _form(main);
    form->nameField.set(u"الفرع الرئيسي الجديد"_s);
    form->address.set(u" شارع الرشيد "_s);
    // Fetching the main branch has already asked for /branches. Clearing here means the GET found
    // below can only come from the submit or what follows it.
    _server->clearRecordedRequests();
    awaitTask(form->submit());
    // A form without a point is refused, so the main branch must have both coordinates for the
    // PATCH to be sent.
    QVERIFY(main.lat && main.lng);
    const std::string path = "/branches/" + main.id.toStdString();
    const Json body = _server->lastRequestJson("PATCH", path);
    // The keys are gathered in the order they were sent; an extra, missing or moved key fails the
    // comparison.
    QStringList keys;
    for (const auto &item : body.items())
        keys.append(QString::fromStdString(item.key()));
    QCOMPARE(keys, QStringList({u"name"_s, u"address"_s, u"latitude"_s, u"longitude"_s, u"radius_meters"_s}));
    QCOMPARE(body["address"].dump(), Json("شارع الرشيد").dump());
    // Compared as text so that a whole number 150 would fail; the radius must be sent as a
    // floating-point value.
    QCOMPARE(body["radius_meters"].dump(), std::string("150.0"));
    QVERIFY(_server->lastRequest("GET", "/branches"));
    QCOMPARE(list->branches.peek().first().name, u"الفرع الرئيسي الجديد"_s);
    QCOMPARE(_snackbar()->message, u"تم تحديث الفرع"_s);
    QCOMPARE(_navigator->pages().size(), 1);
}

void TestAddEditBranchController::doublePressSendsOneRequest()
{
    (void)_env->signInAs(*_server, "org_admin");
    AddEditBranchController *form = _form();
    form->nameField.set(u"فرع الكاظمية"_s);
    form->latitude.set(33.373);
    form->longitude.set(44.3452);
    // A QCoro task starts running when called, so this submit has already gone as far as its first
    // wait and set isSubmitting, though nothing has awaited it yet.
    QCoro::Task<> first = form->submit();
    QVERIFY(form->isSubmitting.peek());
    // The second press meets the flag still set and must end without a request of its own. Only
    // then is the first awaited, moved because a task can't be copied.
    awaitTask(form->submit());
    awaitTask(std::move(first));
    int posts = 0;
    // Both method and path must match, so other requests to the server don't count.
    for (const auto &request : _server->recordedRequests())
        posts += request.method == "POST" && request.path == "/branches" ? 1 : 0;
    QCOMPARE(posts, 1);
}

void TestAddEditBranchController::refusalKeepsTheFormAndShowsTheDetail()
{
    (void)_env->signInAs(*_server, "branch_admin");
    AddEditBranchController *form = _form();
    form->nameField.set(u"فرع جديد"_s);
    form->latitude.set(33.3);
    form->longitude.set(44.4);
    awaitTask(form->submit());
    // Unlike the checks made before sending, this refusal comes from the server: the POST does go
    // out under a role that may not create branches.
    QVERIFY(_server->lastRequest("POST", "/branches"));
    QCOMPARE(_snackbar()->title, u"تنبيه"_s);
    QCOMPARE(_snackbar()->message, u"ليست لديك صلاحية لهذا الإجراء"_s); // 403
    QCOMPARE(_navigator->pages().size(), 2);
    // The flag must be cleared after a failure too, or the form would ignore the next press. The
    // typed name stays for another try.
    QVERIFY(!form->isSubmitting.peek());
    QCOMPARE(form->nameField.peek(), u"فرع جديد"_s);
}

void TestAddEditBranchController::pickerAnswer_data()
{
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<std::optional<double>>("latitude");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QString>("address");
    // Builds the picker's answer as a map and leaves out every key whose value is invalid, so
    // passing {} means the key is missing, not empty.
    const auto answer = [](QVariant lat, QVariant lng, QVariant radius, QVariant address) {
        QVariantMap map;
        for (const auto &[key, value] : std::initializer_list<std::pair<QString, QVariant>> {
                 {u"latitude"_s, lat}, {u"longitude"_s, lng}, {u"radius"_s, radius}, {u"address"_s, address}})
            if (value.isValid())
                map.insert(key, value);
        return QVariant(map);
    };
    const std::optional<double> unset;
    const std::optional<double> picked(33.31);
    QTest::newRow("not a map changes nothing") << QVariant(u"x"_s) << unset << 100.0 << u"قديم"_s;
    QTest::newRow("closed without a value changes nothing") << QVariant() << unset << 100.0 << u"قديم"_s;
    // Coordinates are taken as a pair: with 33.31 but no longitude both stay unset, while the
    // radius of 200 and the new address still apply.
    QTest::newRow("longitude missing: neither coordinate, radius and address still apply")
        << answer(33.31, {}, 200.0, u"جديد"_s) << unset << 200.0 << u"جديد"_s;
    // QVariant could convert this text to a number, but the form must accept only a real number as
    // a coordinate.
    QTest::newRow("latitude as text: neither coordinate")
        << answer(u"33.31"_s, 44.4, 100.0, u""_s) << unset << 100.0 << u"قديم"_s;
    // Picked radii follow the same rule as stored ones: 102 falls to 100, 103 rises to 105, and 2
    // and 510 end at the limits 5 and 500.
    for (const auto &[given, kept] :
        QList<std::pair<double, double>> {{2, 5}, {7.5, 10}, {102, 100}, {103, 105}, {510, 500}})
        QTest::addRow("radius %g gives %g", given, kept)
            << answer(33.31, 44.4, given, u"جديد"_s) << picked << kept << u"جديد"_s;
    QTest::newRow("empty address keeps the old") << answer(33.31, 44.4, 100.0, u""_s) << picked << 100.0 << u"قديم"_s;
}

void TestAddEditBranchController::pickerAnswer()
{
    QFETCH(QVariant, answer);
    QFETCH(std::optional<double>, latitude);
    QFETCH(double, radius);
    QFETCH(QString, address);
    AddEditBranchController *form = _form();
    // These starting values are what the rows expect back when an answer changes nothing; the
    // coordinates are left unset.
    form->address.set(u"قديم"_s);
    form->radiusMeters.set(100);
    _prompts->answer = answer;
    awaitTask(form->openBranchMapPicker());
    QCOMPARE(_prompts->opened, 1);
    // The picker must be opened with the form's current state: no coordinates and the 100 m set
    // above.
    QVERIFY(!_prompts->latitude && !_prompts->longitude);
    QCOMPARE(_prompts->radius, 100.0);
    QCOMPARE(form->latitude.peek(), latitude);
    // Only the presence of the longitude is compared, which shows that it is set or left together
    // with the latitude.
    QCOMPARE(form->longitude.peek().has_value(), latitude.has_value());
    QCOMPARE(form->radiusMeters.peek(), radius);
    QCOMPARE(form->address.peek(), address);
}

// The pages pushed in init are widgets, so this test needs the full application object.
QTEST_MAIN(TestAddEditBranchController)
#include "tst_add_edit_branch_controller.moc"
