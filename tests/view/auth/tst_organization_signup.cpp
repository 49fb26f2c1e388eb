#include "controller/auth/register_controller.h"
#include "controller/branches/branches_prompts.h"
#include "core/token_storage.h"
#include "l10n/app_l10n.h"
#include "l10n/signup_business_activity_label.h"
#include "utils/map_tiles.h"
#include "view/auth/organization_signup_page.h"
#include "view/auth/signup_location_page.h"
#include "view/auth/signup_success_page.h"
#include "widget/branch_map_preview.h"
#include "widget/my_text.h"

#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/installed_prompts.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include "platform/detach.h"
#include "platform/key_value_store.h"
#include "platform/manual_timers.h"
#include "platform/progress_ring.h"
#include "platform/snackbar_queue.h"
#include "platform/tile_map_view.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>

#include <nlohmann/json.hpp>

using namespace corvantile;
using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;
using testsupport::DevServerFixture;
using testsupport::WayInFixture;

namespace {

// Answers the map picker with a given result and counts how often it was opened.
class AnswerMapPicker final : public BranchesPrompts
{
public:
    // Left invalid, it plays a person who closes the map without choosing.
    QVariant result;
    int opened = 0;
    // Kept so that a test can check which position and radius the wizard passed to the map.
    BranchMapPickerRequest lastRequest;
    // The request is taken by value, so the coroutine owns its copy. There is nothing to await, so
    // the answer is ready as soon as the method has run.
    QCoro::Task<QVariant> openBranchMapPicker(BranchMapPickerRequest request) override
    {
        ++opened;
        lastRequest = request;
        co_return result;
    }
};

// Installs its answers for one test and puts the ones before back.
using testsupport::PromptsScope;

// An account without an e-mail entry gives an empty string instead of throwing.
QString demoManagerEmail()
{
    return QString::fromStdString(testsupport::DevServerHttp::demoAccount("org_admin").value("email", ""));
}

// An invalid variant leaves its key out, while an empty string is a valid variant and goes in. The
// tests can thus tell "no address given" from "empty address given".
QVariantMap pick(double latitude, double longitude, QVariant radius, QVariant address)
{
    QVariantMap map {{u"latitude"_s, latitude}, {u"longitude"_s, longitude}};
    if (radius.isValid())
        map.insert(u"radius"_s, radius);
    if (address.isValid())
        map.insert(u"address"_s, address);
    return map;
}

// Gives an empty string when no message is showing, so "no warning" can be compared like any text.
QString lastSnack(WayInFixture &app)
{
    const auto current = app.navigator->snackbars().current();
    return current ? current->message : QString();
}

// Null unless a controller is registered. The callers dereference it right after opening the
// account page.
RegisterController *wizard()
{
    return platform::ControllerRegistry::instance().find<RegisterController>();
}

// Replaces the field's content key by key, so input limits and change handlers act as they do for
// a person; setting the text directly would skip the limits tied to typing.
void typeInto(WayInFixture &app, const QString &field, const QString &text)
{
    auto *edit = app.find<QLineEdit>(field);
    QVERIFY2(edit, qPrintable(field));
    edit->clear();
    // keyClicks knows ASCII only: other letters go as key events carrying their text.
    for (const QChar letter : text) {
        // ASCII characters go as ordinary key clicks; an Arabic letter such as U+0645 lies above
        // 0x7F and takes the other branch.
        if (letter.unicode() < 0x80)
            QTest::keyClick(edit, letter.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }
}

// Looks for QAbstractButton, so the same helper presses push buttons and the resend link.
void click(WayInFixture &app, const QString &name)
{
    auto *button = app.find<QAbstractButton>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// The marker keeps a missing line apart from a line that is there but empty; the tests expect the
// empty one before an answer arrives.
QString availabilityText(WayInFixture &app)
{
    auto *line = app.find<MyText>(u"emailAvailabilityText"_s);
    return line ? line->text() : u"<none>"_s;
}

// Compares the path alone. The query is a separate field of the record, so e-mail checks for
// different addresses count together.
int requestsTo(const DevServerFixture &server, const std::string &path)
{
    int count = 0;
    for (const auto &request : server.recordedRequests())
        count += request.path == path ? 1 : 0;
    return count;
}

// Fills every step and stops on the location page with a position picked.
void walkToLocation(WayInFixture &app, const QString &email)
{
    (void)app.navigator->push(u"/signup/organization"_s);
    // The account page has to be open before this line, because the controller is taken from the
    // registry without a null check.
    RegisterController &c = *wizard();
    // Several values carry outer spaces on purpose: the registration test checks which of them are
    // trimmed and which are sent as typed.
    c.officialEmailController().set(email);
    c.passwordController().set(u" pass word "_s);
    c.confirmPasswordController().set(u" pass word "_s);
    c.managerFullNameController().set(u"  سلمى كريم "_s);
    c.managerPhoneController().set(u"0771 234 5678"_s);
    c.managerJobTitleController().set(u"مديرة"_s);
    c.companyNameController().set(u" مخابز النخيل "_s);
    c.selectedBusinessActivity.set(u"خدمات"_s);
    c.branchNameController().set(u" فرع الأعظمية "_s);
    (void)app.navigator->push(u"/signup/location"_s);
    // Gives a position and a radius but no address; the radius of 80 comes back in the
    // registration request.
    c.applyMapPickerResult(pick(33.37, 44.36, 80.0, QVariant()));
    QVERIFY(qobject_cast<SignupLocationPage *>(app.page()));
}

} // namespace

// The organisation sign-up wizard against the stand-in server, driven as a person would.
class OrganizationSignupTest final : public testsupport::StandInTest
{
    Q_OBJECT

private:
    // Answers 400 ms late, which leaves time to see a spinner, a disabled button or a second press
    // while a request is open.
    std::unique_ptr<DevServerFixture> _slowServer;

private Q_SLOTS:
    void initTestCase()
    {
        // Recording is switched on for both servers because requestsTo and lastRequest read the
        // recorded list.
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
        _slowServer = std::make_unique<DevServerFixture>(true, [](devserver::ServerOptions &options) {
            options.recordRequests = true;
            options.answerDelayMs = 400;
        });
    }
    // Both servers end here, while the application still runs, not later with the test object.
    void cleanupTestCase()
    {
        _server.reset();
        _slowServer.reset();
    }
    // Runs before each data row as well, so a count of 1 in a test refers to that row only.
    void init()
    {
        _server->clearRecordedRequests();
        _slowServer->clearRecordedRequests();
    }

    void emailPattern_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << u"owner@mail.iq"_s << true;
        QTest::newRow("dotted local part and subdomain") << u"first.last@mail.example.com"_s << true;
        QTest::newRow("quoted local part") << u"\"john doe\"@example.com"_s << true;
        QTest::newRow("bracketed IPv4 literal") << u"admin@[192.168.0.1]"_s << true;
        QTest::newRow("hyphenated domain") << u"hr@my-company.co"_s << true;
        // Outer spaces are dropped before the check, while the row with a space inside the address
        // is refused.
        QTest::newRow("spaces around are ignored") << u"  owner@mail.iq "_s << true;
        // The last label needs at least two characters and, by the next row, letters only.
        QTest::newRow("one-letter last label") << u"owner@mail.i"_s << false;
        QTest::newRow("digits in the last label") << u"owner@mail.i2"_s << false;
        QTest::newRow("double dot in the local part") << u"first..last@mail.iq"_s << false;
        QTest::newRow("leading dot") << u".owner@mail.iq"_s << false;
        QTest::newRow("space inside") << u"own er@mail.iq"_s << false;
        QTest::newRow("no at sign") << u"owner.mail.iq"_s << false;
        QTest::newRow("two at signs") << u"a@b@mail.iq"_s << false;
        QTest::newRow("empty") << QString() << false;
        // The bracketed form takes an IPv4 address, so the four groups above pass and five do not.
        QTest::newRow("five groups in brackets") << u"a@[1.2.3.4.5]"_s << false;
    }
    void emailPattern()
    {
        QFETCH(QString, email);
        QFETCH(bool, valid);
        QCOMPARE(RegisterController::isValidEmail(email), valid);
    }

    void countdownText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("59 seconds") << 59 << u"00:59"_s;
        // 75 seconds are one minute and 15 seconds; both parts are padded to two digits.
        QTest::newRow("75 seconds") << 75 << u"01:15"_s;
        QTest::newRow("nothing left") << 0 << u"00:00"_s;
    }
    void countdownText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(RegisterController::_formatMmSs(seconds), text);
    }

    void activitySentToTheServer_data()
    {
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QString>("freeText");
        QTest::addColumn<QString>("sent");
        // For a listed activity the free text is ignored even when filled in, and the key is
        // trimmed before it is sent.
        QTest::newRow("a listed activity sends its Arabic key") << QVariant(u" خدمات "_s) << u"ignored"_s << u"خدمات"_s;
        QTest::newRow("other sends the trimmed free text") << QVariant(u"أخرى"_s) << u"  مخابز  "_s << u"مخابز"_s;
        QTest::newRow("nothing chosen sends nothing") << QVariant() << u"x"_s << QString();
    }
    void activitySentToTheServer()
    {
        QFETCH(QVariant, key);
        QFETCH(QString, freeText);
        QFETCH(QString, sent);
        RegisterController c;
        // An invalid key leaves the selection unset, which is a state of its own and differs from
        // an empty choice.
        if (key.isValid())
            c.selectedBusinessActivity.set(key.toString());
        c.otherBusinessActivityController().set(freeText);
        QCOMPARE(c.resolvedBusinessActivityForSignup(), sent);
    }

    void activityLabels_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::newRow("Arabic shows the key") << QLocale(QLocale::Arabic) << u"مقاولات"_s << u"مقاولات"_s;
        QTest::newRow("Kurdish label") << QLocale(QLocale::CentralKurdish) << u"مقاولات"_s << u"پڕۆژەسازی"_s;
        QTest::newRow("Kurdish other") << QLocale(QLocale::CentralKurdish) << u"أخرى"_s << u"تر"_s;
        QTest::newRow("unknown key unchanged") << QLocale(QLocale::CentralKurdish) << u"مخابز"_s << u"مخابز"_s;
    }
    void activityLabels()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, key);
        QFETCH(QString, label);
        // The label function takes no locale argument, so the language has to be set through the
        // fixture before it is called.
        WayInFixture app(_server->baseUrl(), locale);
        QCOMPARE(signupBusinessActivityLabel(key), label);
        // The nine keys match the rows of the company step's list, numbered from 0, where row 8 is
        // the free-text choice.
        QCOMPARE(signupBusinessActivityKeys().size(), 9);
    }

    void mapPickerResult_data()
    {
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<double>("radius");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("positioned");
        // A radius is held between 5 and 500 metres: 3 is raised to 5, and 800 in the next row is
        // cut to 500.
        QTest::newRow("radius 3 becomes 5") << QVariant(pick(33.3, 44.4, 3, u"بغداد"_s)) << 5.0 << u"بغداد"_s << true;
        QTest::newRow("radius 800 becomes 500")
            << QVariant(pick(33.3, 44.4, 800, QVariant())) << 500.0 << u"قديم"_s << true;
        QTest::newRow("no radius keeps the radius")
            << QVariant(pick(33.3, 44.4, QVariant(), QVariant())) << 120.0 << u"قديم"_s << true;
        // Only a real number counts as a radius. The text "90" is passed over and the earlier 120
        // stays.
        QTest::newRow("a radius as text is no number")
            << QVariant(pick(33.3, 44.4, u"90"_s, QVariant())) << 120.0 << u"قديم"_s << true;
        // An empty address must not wipe the stored one, though the radius of the same answer is
        // taken over.
        QTest::newRow("empty address keeps the address")
            << QVariant(pick(33.3, 44.4, 60, u""_s)) << 60.0 << u"قديم"_s << true;
        QTest::newRow("closed without a choice") << QVariant() << 120.0 << u"قديم"_s << false;
        // One unusable coordinate voids the whole position: the longitude is a proper number here,
        // yet neither value is stored.
        QTest::newRow("a position as text is no position")
            << QVariant(QVariantMap {{u"latitude"_s, u"33"_s}, {u"longitude"_s, 44.0}}) << 120.0 << u"قديم"_s << false;
    }
    void mapPickerResult()
    {
        QFETCH(QVariant, result);
        QFETCH(double, radius);
        QFETCH(QString, address);
        QFETCH(bool, positioned);
        WayInFixture app(_server->baseUrl());
        AnswerMapPicker answers;
        answers.result = result;
        PromptsScope scope(&answers);
        RegisterController c;
        // Starting values that differ from the picked ones, so the rows can tell "kept" from
        // "overwritten".
        c.branchRadiusMeters.set(120);
        c.branchAddress.set(u"قديم"_s);
        QTest::qWait(0);
        bool done = false;
        // The lambda captures nothing and takes references instead: the closure ends with this
        // statement, while a suspended coroutine would still use its captures. The objects
        // referred to are locals that stay until the wait below is over.
        [](RegisterController &controller, bool &finished) -> QCoro::Task<> {
            co_await controller.openBranchMapPicker();
            finished = true;
        }(c, done);
        QTRY_VERIFY(done);
        QCOMPARE(answers.opened, 1);
        // The map opens with the radius already set, and without a starting position as long as
        // none has been picked.
        QCOMPARE(answers.lastRequest.initialRadiusMeters, 120.0);
        QVERIFY(!answers.lastRequest.initialLatitude);
        QCOMPARE(c.branchRadiusMeters.peek(), radius);
        QCOMPARE(c.branchAddress.peek(), address);
        QCOMPARE(c.branchLatitude.peek().has_value(), positioned);
        QCOMPARE(c.branchLongitude.peek().has_value(), positioned);
    }

    void sliderRounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");
        // 102.4 / 5 is 20.48, which rounds to 20 steps and gives 100; in the next row 102.6 / 5 is
        // 20.52, so 21 steps give 105.
        QTest::newRow("down to the nearest 5") << 102.4 << 100.0;
        QTest::newRow("up to the nearest 5") << 102.6 << 105.0;
        QTest::newRow("the lowest bound") << 5.0 << 5.0;
        // Rounding alone would turn 1 into 0, so the lower bound has to hold for the result.
        // Likewise 512 would round to 510 but ends at 500.
        QTest::newRow("below the range") << 1.0 << 5.0;
        QTest::newRow("above the range") << 512.0 << 500.0;
    }
    void sliderRounding()
    {
        QFETCH(double, value);
        QFETCH(double, stored);
        QCOMPARE(RegisterController::roundedSliderRadius(value), stored);
    }

    // Each row names a step and gives its field values by position; the comments between the
    // groups tell what the positions mean. The values before the faulty one are valid, so the
    // expected warning belongs to the first failing check.
    void stepChecksWarnWithTheFirstFailure_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("warning"); // empty: the step passes
        const QLocale ar(QLocale::Arabic);
        const QLocale ckb(QLocale::CentralKurdish);
        // account: e-mail, password, confirmation
        QTest::newRow("account: invalid e-mail")
            << ar << u"account"_s << QStringList {u"owner@mail"_s, u"123456"_s, u"123456"_s}
            << u"يرجى إدخال بريد إلكتروني صحيح"_s;
        QTest::newRow("account: invalid e-mail, Kurdish")
            << ckb << u"account"_s << QStringList {u""_s, u"123456"_s, u"123456"_s}
            << u"تکایە ئیمەیڵێکی دروست داخل بکە"_s;
        QTest::newRow("account: five-character password")
            << ar << u"account"_s << QStringList {u"a@b.iq"_s, u"12345"_s, u"12345"_s}
            << u"كلمة المرور يجب أن تكون 6 أحرف على الأقل"_s;
        QTest::newRow("account: five-character password, Kurdish")
            << ckb << u"account"_s << QStringList {u"a@b.iq"_s, u"12345"_s, u"12345"_s}
            << u"وشەی نهێنی دەبێت کەمترین 6 پیت بێت"_s;
        // The confirmation is compared as typed: one trailing space is enough for a mismatch.
        QTest::newRow("account: confirmation with a trailing space")
            << ar << u"account"_s << QStringList {u"a@b.iq"_s, u"123456"_s, u"123456 "_s}
            << u"كلمة المرور وتأكيدها غير متطابقتين"_s;
        QTest::newRow("account: confirmation differs, Kurdish")
            << ckb << u"account"_s << QStringList {u"a@b.iq"_s, u"123456"_s, u"12345"_s}
            << u"وشەی نهێنی و پشتڕاستکردنەوەکەی هاوشێوە نین"_s;
        // The e-mail may have outer spaces, and a password's spaces count as characters: " 12 4 "
        // has three of them and three digits, which makes the required six.
        QTest::newRow("account: six characters with spaces pass")
            << ar << u"account"_s << QStringList {u" a@b.iq "_s, u" 12 4 "_s, u" 12 4 "_s} << QString();
        // manager: name, phone, job title
        QTest::newRow("manager: one-letter name")
            << ar << u"manager"_s << QStringList {u" س "_s, u"07712345678"_s, u"مدير"_s}
            << u"يرجى إدخال الاسم الكامل"_s;
        QTest::newRow("manager: one-letter name, Kurdish")
            << ckb << u"manager"_s << QStringList {u"س"_s, u"07712345678"_s, u"مدير"_s}
            << u"تکایە ناوی تەواو داخل بکە"_s;
        // Ten digits, one short of the eleven required.
        QTest::newRow("manager: short phone")
            << ar << u"manager"_s << QStringList {u"سلمى"_s, u"0771234567"_s, u"مدير"_s}
            << u"رقم الهاتف يجب أن يكون 11 رقم"_s;
        // The length is right at eleven digits, so only the wrong beginning 08 can cause the
        // warning.
        QTest::newRow("manager: phone not starting 07, Kurdish")
            << ckb << u"manager"_s << QStringList {u"سلمى"_s, u"08712345678"_s, u"مدير"_s}
            << u"ژمارەی مۆبایل دەبێت بە 07 دەست پێ بکات"_s;
        QTest::newRow("manager: one-letter job title")
            << ar << u"manager"_s << QStringList {u"سلمى"_s, u"07712345678"_s, u"م"_s}
            << u"يرجى إدخال المسمى الوظيفي"_s;
        QTest::newRow("manager: one-letter job title, Kurdish")
            << ckb << u"manager"_s << QStringList {u"سلمى"_s, u"07712345678"_s, u"م"_s} << u"تکایە پلەی کار داخل بکە"_s;
        // Spaces in the phone number do not count: 4 + 3 + 4 digits make eleven. Two letters are
        // the shortest accepted name and job title.
        QTest::newRow("manager: two letters pass")
            << ar << u"manager"_s << QStringList {u"سل"_s, u"0771 234 5678"_s, u"مد"_s} << QString();
        // company: name, activity key, free text
        QTest::newRow("company: one-letter name")
            << ar << u"company"_s << QStringList {u"ش"_s, u"خدمات"_s, u""_s} << u"يرجى إدخال اسم الشركة"_s;
        QTest::newRow("company: one-letter name, Kurdish")
            << ckb << u"company"_s << QStringList {u"ش"_s, u"خدمات"_s, u""_s} << u"تکایە ناوی کۆمپانیا داخل بکە"_s;
        QTest::newRow("company: no activity")
            << ar << u"company"_s << QStringList {u"شركة"_s, u""_s, u""_s} << u"يرجى اختيار نوع النشاط التجاري"_s;
        QTest::newRow("company: no activity, Kurdish")
            << ckb << u"company"_s << QStringList {u"شركة"_s, u""_s, u""_s} << u"تکایە جۆری چالاکی هەڵبژێرە"_s;
        // The free text is measured after trimming, so one letter between spaces is still too
        // short.
        QTest::newRow("company: other with one letter")
            << ar << u"company"_s << QStringList {u"شركة"_s, u"أخرى"_s, u" م "_s} << u"يرجى كتابة نوع النشاط التجاري"_s;
        QTest::newRow("company: other with one letter, Kurdish")
            << ckb << u"company"_s << QStringList {u"شركة"_s, u"أخرى"_s, u"م"_s} << u"تکایە جۆری چالاکی بنووسە"_s;
        QTest::newRow("company: other with two letters passes")
            << ar << u"company"_s << QStringList {u"شر"_s, u"أخرى"_s, u"مخ"_s} << QString();
        // branch: name, whether a position is picked
        QTest::newRow("branch: one-letter name")
            << ar << u"branch"_s << QStringList {u"ف"_s, u"picked"_s} << u"يرجى إدخال اسم الفرع"_s;
        QTest::newRow("branch: one-letter name, Kurdish")
            << ckb << u"branch"_s << QStringList {u"ف"_s, u"picked"_s} << u"تکایە ناوی لق داخل بکە"_s;
        QTest::newRow("branch: no position")
            << ar << u"branch"_s << QStringList {u"فرع"_s, u""_s} << u"يرجى تحديد موقع الفرع على الخريطة"_s;
        QTest::newRow("branch: no position, Kurdish")
            << ckb << u"branch"_s << QStringList {u"فرع"_s, u""_s} << u"تکایە شوێنی لق لەسەر نەخشە دیاری بکە"_s;
        QTest::newRow("branch: two letters and a position pass")
            << ar << u"branch"_s << QStringList {u"فر"_s, u"picked"_s} << QString();
    }
    // Fills only the fields of the step under test and calls that step's check directly, without
    // pressing a button or sending the form.
    void stepChecksWarnWithTheFirstFailure()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, step);
        QFETCH(QStringList, values);
        QFETCH(QString, warning);
        WayInFixture app(_server->baseUrl(), locale);
        (void)app.navigator->push(u"/signup/organization"_s);
        RegisterController &c = *wizard();
        bool passed = false;
        if (step == u"account"_s) {
            c.officialEmailController().set(values[0]);
            c.passwordController().set(values[1]);
            c.confirmPasswordController().set(values[2]);
            passed = c.validateStep1();
        } else if (step == u"manager"_s) {
            c.managerFullNameController().set(values[0]);
            c.managerPhoneController().set(values[1]);
            c.managerJobTitleController().set(values[2]);
            passed = c.validateManagerInfo();
        } else if (step == u"company"_s) {
            c.companyNameController().set(values[0]);
            // An empty entry in the row means that nothing was chosen, so the selection stays
            // unset instead of becoming an empty text.
            if (!values[1].isEmpty())
                c.selectedBusinessActivity.set(values[1]);
            c.otherBusinessActivityController().set(values[2]);
            passed = c.validateCompanyInfo();
        } else {
            c.branchNameController().set(values[0]);
            // Any non-empty second value stands for a picked position; its text is not used
            // further.
            if (!values[1].isEmpty())
                c.applyMapPickerResult(pick(33.3, 44.4, QVariant(), QVariant()));
            passed = c.validateBranchStep();
        }
        // The step must pass exactly when the row expects no warning, and the next check also
        // makes sure that a passing step shows no message.
        QCOMPARE(passed, warning.isEmpty());
        QCOMPARE(lastSnack(app), warning);
        if (!warning.isEmpty())
            QCOMPARE(app.navigator->snackbars().current()->title,
                locale.language() == QLocale::Arabic ? u"تنبيه"_s : u"ئاگادارکردنەوە"_s);
    }

    void availabilityLineFollowsTheTypedEmail_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("free");
        QTest::addColumn<QString>("answer");
        // Upper case and outer spaces must not hide an address that is already registered.
        const QString taken = u" "_s + demoManagerEmail().toUpper() + u" "_s;
        QTest::newRow("free") << QLocale(QLocale::Arabic) << u"New.Owner@example.com"_s << true << u"البريد متاح"_s;
        QTest::newRow("taken, any case") << QLocale(QLocale::Arabic) << taken << false << u"غير متاح (مسجّل مسبقاً)"_s;
        QTest::newRow("free in Kurdish") << QLocale(QLocale::CentralKurdish) << u"New.Owner@example.com"_s << true
                                         << u"بەردەستە"_s;
        QTest::newRow("taken in Kurdish")
            << QLocale(QLocale::CentralKurdish) << taken << false << u"بەردەست نییە (پێشتر تۆمارکراوە)"_s;
    }
    // Follows one typed address through its states: empty line, nothing sent before the delay is
    // over, spinner, answer, and empty again after the next key.
    void availabilityLineFollowsTheTypedEmail()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, email);
        QFETCH(bool, free);
        QFETCH(QString, answer);
        WayInFixture app(_slowServer->baseUrl(), locale);
        // Set up before the page opens and before any key is typed, so the delay of the check
        // passes only when the test advances it.
        platform::ManualTimers timers;
        (void)app.navigator->push(u"/signup/organization"_s);
        QVERIFY(qobject_cast<OrganizationSignupPage *>(app.page()));
        typeInto(app, u"officialEmailEdit"_s, email);
        QCOMPARE(availabilityText(app), QString());
        // One millisecond before the limit. The drain lets any request already on its way arrive,
        // so the zero below does not merely mean "not yet".
        timers.advance(449ms);
        QVERIFY(testsupport::drainLeavesNothingInFlight("GET", u"/auth/register-organization/check-email"_s));
        QCOMPARE(requestsTo(*_slowServer, "/auth/register-organization/check-email"), 0);
        // Completes the 450 ms; the slow server then keeps the answer back long enough for the
        // spinner to be found.
        timers.advance(1ms);
        QTRY_VERIFY(app.find<platform::ProgressRing>(u"emailCheckSpinner"_s));
        QTRY_COMPARE(availabilityText(app), answer);
        QVERIFY(!app.find<platform::ProgressRing>(u"emailCheckSpinner"_s));
        QCOMPARE(requestsTo(*_slowServer, "/auth/register-organization/check-email"), 1);
        auto *line = app.find<MyText>(u"emailAvailabilityText"_s);
        // Green marks a free address and red a taken one, so the colour must follow the answer and
        // not only the text.
        QCOMPARE(line->color(), free ? QColor(0x16, 0xA3, 0x4A) : QColor(0xB9, 0x1C, 0x1C));
        if (!free)
            testsupport::saveScreenshot(app.navigator->view(),
                u"signup-account-taken-%1.png"_s.arg(locale.language() == QLocale::Arabic ? u"ar"_s : u"ckb"_s));

        // One more keystroke clears the answer at once.
        QTest::keyClicks(app.find<QLineEdit>(u"officialEmailEdit"_s), u"x"_s);
        QCOMPARE(availabilityText(app), QString());
    }

    // Checks that each change starts the wait anew and that an invalid address is not asked about
    // at all.
    void onlyTheLastValidEmailIsAsked()
    {
        WayInFixture app(_server->baseUrl());
        platform::ManualTimers timers;
        (void)app.navigator->push(u"/signup/organization"_s);
        RegisterController &c = *wizard();
        c.officialEmailController().set(u"not-an-address"_s);
        // Far longer than the 450 ms delay, so a missing request is due to the invalid address and
        // not to the time.
        timers.advance(1000ms);
        c.officialEmailController().set(u"a@b.iq"_s);
        // 300 ms are too short for the delay, and the next change starts it again. Without that
        // restart the two waits of 300 ms together would pass 450 and a request would go out.
        timers.advance(300ms);
        c.officialEmailController().set(u"ab@b.iq"_s);
        timers.advance(300ms);
        c.officialEmailController().set(u"abc@b.iq"_s);
        timers.advance(450ms);
        QTRY_VERIFY(c.emailAvailable.peek().has_value());
        QVERIFY(testsupport::drainLeavesNothingInFlight("GET", u"/auth/register-organization/check-email"_s));
        const auto checks = _server->recordedRequests();
        QCOMPARE(requestsTo(*_server, "/auth/register-organization/check-email"), 1);
        // The one request carries the last address, with its at sign percent-encoded as %40.
        QCOMPARE(_server->lastRequest("GET", "/auth/register-organization/check-email")->query, "email=abc%40b.iq");
        QVERIFY(!c.checkingEmail.peek());
    }

    void anAnswerForAnOlderTextIsDropped()
    {
        WayInFixture app(_slowServer->baseUrl());
        platform::ManualTimers timers;
        (void)app.navigator->push(u"/signup/organization"_s);
        RegisterController &c = *wizard();
        c.officialEmailController().set(demoManagerEmail());
        timers.advance(450ms);
        QTRY_VERIFY(c.checkingEmail.peek());
        // Changed while the question is on its way: its answer ("taken") is not for this text.
        c.officialEmailController().set(u"new.owner@example.com"_s);
        // Still one request: the timers are not advanced after the change, so the new text has not
        // been asked about.
        QTRY_COMPARE(requestsTo(*_slowServer, "/auth/register-organization/check-email"), 1);
        QTRY_VERIFY(!c.checkingEmail.peek());
        // No value, rather than false: the late "taken" must not be shown for an address it does
        // not belong to.
        QCOMPARE(c.emailAvailable.peek(), std::nullopt);
    }

    // The slow answer keeps the first press unfinished while the second arrives, so both could try
    // to open the next step.
    void twoQuickAccountPressesOpenTheManagerStepOnce()
    {
        WayInFixture app(_slowServer->baseUrl());
        (void)app.navigator->push(u"/signup/organization"_s);
        RegisterController &c = *wizard();
        c.passwordController().set(u"secret1"_s);
        c.confirmPasswordController().set(u"secret1"_s);
        c.officialEmailController().set(u"fresh@example.com"_s);
        click(app, u"signupContinueButton"_s);
        click(app, u"signupContinueButton"_s);
        QTRY_COMPARE(app.navigator->currentRoute(), u"/signup/manager-info"_s);
        // Whatever the second press sent has been answered and read.
        QVERIFY(testsupport::settleAfter([] { return true; }));
        QCOMPARE(app.navigator->currentRoute(), u"/signup/manager-info"_s);
        // The whole stack is compared, because a second manager page on top would have the same
        // current route.
        QCOMPARE(app.navigator->pageRoutes(), (QStringList {u"/signup/organization"_s, u"/signup/manager-info"_s}));
    }

    // The address already belongs to the demo manager, so the press has to end in a message on the
    // account page, with the answer kept in the controller.
    void theAccountButtonStopsOnATakenEmail()
    {
        WayInFixture app(_server->baseUrl(), QLocale(QLocale::CentralKurdish));
        (void)app.navigator->push(u"/signup/organization"_s);
        RegisterController &c = *wizard();
        c.passwordController().set(u"secret1"_s);
        c.confirmPasswordController().set(u"secret1"_s);
        c.officialEmailController().set(demoManagerEmail());
        click(app, u"signupContinueButton"_s);
        QTRY_COMPARE(lastSnack(app), u"ئیمەیڵ پێشتر بەکارهاتووە"_s);
        QCOMPARE(c.emailAvailable.peek(), std::optional<bool>(false));
        QCOMPARE(app.navigator->currentRoute(), u"/signup/organization"_s);
    }

    void finishingRegistersOnceAndStoresTheSession()
    {
        WayInFixture app(_slowServer->baseUrl());
        AnswerMapPicker answers;
        PromptsScope scope(&answers);
        platform::KeyValueStore &store = platform::KeyValueStore::defaultBox();
        // Two entries left over from earlier use: the registration must remove the cached branch
        // list but keep the last branch.
        store.putString(u"branches_data"_s, u"[]"_s);
        store.putString(u"last_branch_id"_s, u"kept"_s);
        // Mixed case and outer spaces, to see the address arrive trimmed and in lower case.
        walkToLocation(app, u" Fresh.Owner@Example.COM "_s);
        RegisterController &c = *wizard();
        QVERIFY(app.find<QWidget>(u"locationSummaryCard"_s));
        click(app, u"finishSetupButton"_s);
        // Waits until the submission has begun; the button is looked up only then, so its disabled
        // state can be checked while the answer is pending.
        QTRY_VERIFY(c.isSubmitting.peek());
        auto *busy = app.find<QPushButton>(u"finishSetupButton"_s);
        QVERIFY(!busy->isEnabled());
        // The disabled button would swallow a click, so the second attempt calls the controller
        // directly. The count of 1 below shows that it was ignored.
        platform::detach(nullptr, c.completeBranchSetup());
        QTRY_COMPARE(app.navigator->currentRoute(), u"/signup/success"_s);
        // The success page is alone on the stack, so there is no way back into the finished steps.
        QCOMPARE(app.navigator->pageRoutes(), QStringList {u"/signup/success"_s});
        QCOMPARE(requestsTo(*_slowServer, "/auth/register-organization"), 1);

        // The ordered type keeps the members in sequence, so the comparison below covers their
        // order as well as their names.
        const nlohmann::ordered_json sent = _slowServer->lastRequestJson("POST", "/auth/register-organization");
        QStringList keys;
        for (const auto &[key, value] : sent.items())
            keys << QString::fromStdString(key);
        QCOMPARE(keys,
            (QStringList {u"email"_s, u"password"_s, u"manager_full_name"_s, u"manager_phone"_s, u"manager_job_title"_s,
                u"company_name"_s, u"business_activity"_s, u"branch_name"_s, u"branch_latitude"_s,
                u"branch_longitude"_s, u"branch_radius_meters"_s}));
        QCOMPARE(sent["email"].get<std::string>(), "fresh.owner@example.com");
        // The password goes out exactly as typed, spaces included; trimming it would register a
        // different one.
        QCOMPARE(sent["password"].get<std::string>(), " pass word ");
        QCOMPARE(QString::fromStdString(sent["manager_full_name"].get<std::string>()), u"سلمى كريم"_s);
        // The phone number keeps its inner spaces, although the step check counts only the digits.
        QCOMPARE(sent["manager_phone"].get<std::string>(), "0771 234 5678");
        QCOMPARE(QString::fromStdString(sent["business_activity"].get<std::string>()), u"خدمات"_s);
        QCOMPARE(sent["branch_radius_meters"].get<double>(), 80.0);

        QCOMPARE(TokenStorage::userRole(), std::optional<QString>(u"org_admin"_s));
        QCOMPARE(TokenStorage::userEmail(), std::optional<QString>(u"fresh.owner@example.com"_s));
        QCOMPARE(store.getString(u"company_name"_s), std::optional<QString>(u"مخابز النخيل"_s));
        // The entry must exist with the value false; a missing entry would give an empty optional
        // and fail.
        QCOMPARE(store.getBool(u"branches_tutorial_done"_s), std::optional<bool>(false));
        QVERIFY(!store.contains(u"branches_data"_s));
        QCOMPARE(store.getString(u"last_branch_id"_s), std::optional<QString>(u"kept"_s));

        // The controller stays until the success page's button, which opens the branch list.
        QVERIFY(qobject_cast<SignupSuccessPage *>(app.page()));
        QCOMPARE(app.navigator->pageRoutes().size(), 1);
        click(app, u"successContinueButton"_s);
        QTRY_COMPARE(app.navigator->currentRoute(), u"/branches"_s);
        QVERIFY(!platform::ControllerRegistry::instance().isRegistered<RegisterController>());
    }

    // The server refuses the address of an existing account. The test then looks for traces of a
    // half-done registration in the session, the store and the form.
    void aRefusedRegistrationKeepsEverything()
    {
        WayInFixture app(_server->baseUrl());
        platform::KeyValueStore &store = platform::KeyValueStore::defaultBox();
        // Seeded because a successful registration removes this entry; after a refusal it has to
        // be there unchanged.
        store.putString(u"branches_data"_s, u"[]"_s);
        walkToLocation(app, demoManagerEmail());
        RegisterController &c = *wizard();
        click(app, u"finishSetupButton"_s);
        QTRY_VERIFY(!lastSnack(app).isEmpty());
        // The button and the stored data are checked only after the submission has ended; before
        // that they could still change.
        QTRY_VERIFY(!c.isSubmitting.peek());
        // Accepts any wording with at least one character from the Arabic block, so the message
        // may change but must not be bare English.
        QVERIFY(lastSnack(app).contains(QRegularExpression(u"[\\x{0600}-\\x{06FF}]"_s)));
        QCOMPARE(app.navigator->currentRoute(), u"/signup/location"_s);
        QCOMPARE(TokenStorage::accessToken(), std::nullopt);
        QVERIFY(!store.contains(u"company_name"_s));
        QVERIFY(!store.contains(u"branches_tutorial_done"_s));
        QCOMPARE(store.getString(u"branches_data"_s), std::optional<QString>(u"[]"_s));
        // The typed text stays as it was, outer spaces included, so the person can correct it and
        // try again.
        QCOMPARE(c.branchNameController().peek(), u" فرع الأعظمية "_s);
        QVERIFY(app.find<QPushButton>(u"finishSetupButton"_s)->isEnabled());
    }

    void aLaterStepOpenedDirectlyEndsOnTheSignInPage_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("manager") << u"/signup/manager-info"_s;
        QTest::newRow("company") << u"/signup/company-info"_s;
        QTest::newRow("location") << u"/signup/location"_s;
    }
    // No account page has been opened here, so the steps before this one are missing. The step
    // must give way to the sign-in page and leave nothing of itself on the stack.
    void aLaterStepOpenedDirectlyEndsOnTheSignInPage()
    {
        QFETCH(QString, route);
        WayInFixture app(_server->baseUrl());
        (void)app.navigator->push(route);
        QTRY_COMPARE(app.navigator->currentRoute(), u"/login"_s);
        QCOMPARE(app.navigator->pageRoutes(), QStringList {u"/login"_s});
    }

    void theResendCountdownRunsAndTheCodeIsRefused()
    {
        WayInFixture app(_server->baseUrl());
        platform::ManualTimers timers;
        (void)app.navigator->push(u"/signup/organization"_s);
        RegisterController &c = *wizard();
        c.officialEmailController().set(u"owner@example.com"_s);
        (void)app.navigator->push(u"/signup/otp"_s);
        QVERIFY(app.find<QAbstractButton>(u"resendCodeLink"_s));
        // The countdown shows 59 at once, before any second has passed on the hand-driven timers.
        c.startResendCooldown();
        QCOMPARE(app.find<MyText>(u"resendCountdown"_s)->text(), u"00:59"_s);
        // 59 - 58 leaves one second, the last moment at which sending again is still barred.
        timers.advance(58s);
        QCOMPARE(c.resendCountdownFormatted(), u"00:01"_s);
        QCOMPARE(app.find<MyText>(u"resendCountdown"_s)->text(), u"00:01"_s);
        // Called directly while the countdown runs: it must send nothing, show nothing and leave
        // the remaining second as it is.
        platform::detach(nullptr, c.resendOtp());
        QVERIFY(testsupport::drainLeavesNothingInFlight({}, u"/"_s));
        QCOMPARE(c.resendSecondsLeft.peek(), 1);
        QCOMPARE(lastSnack(app), QString());
        // The last second brings the count to zero, and the link appears again.
        timers.advance(1s);
        QCOMPARE(c.resendSecondsLeft.peek(), 0);
        QVERIFY(app.find<QAbstractButton>(u"resendCodeLink"_s));
        // Five more seconds must not push the count below zero.
        timers.advance(5s);
        QCOMPARE(c.resendSecondsLeft.peek(), 0);

        // No server can send or check a code: both say so, and the page stays.
        click(app, u"resendCodeLink"_s);
        QTRY_VERIFY(lastSnack(app).contains(u"الخادم"_s));
        QCOMPARE(c.resendSecondsLeft.peek(), 0);
        // Cleared after each message, so the next check cannot pass on the text of the one before.
        app.navigator->snackbars().clear();
        // Three digits are too few, so the warning asks for the code and the page stays.
        typeInto(app, u"otpEdit"_s, u"123"_s);
        click(app, u"verifyCodeButton"_s);
        QTRY_COMPARE(lastSnack(app), u"يرجى إدخال رمز التحقق"_s);
        app.navigator->snackbars().clear();
        // Typed key by key, so the field's limit applies: of nine digits the first eight remain.
        typeInto(app, u"otpEdit"_s, u"123456789"_s);
        QCOMPARE(c.otpController().peek(), u"12345678"_s);
        click(app, u"verifyCodeButton"_s);
        QTRY_VERIFY(lastSnack(app).contains(u"الخادم"_s));
        QCOMPARE(app.navigator->currentRoute(), u"/signup/otp"_s);
    }

    // Removing the controller must not take its text fields along at once. The field is checked
    // directly after the removal, and only then does the event loop run and delete both.
    void theTextFieldsOutliveTheControllerByOneTurn()
    {
        WayInFixture app(_server->baseUrl());
        (void)app.navigator->push(u"/signup/organization"_s);
        // QPointer turns null when its object is destroyed, so both can be tested after the
        // removal without touching freed memory.
        QPointer<QObject> field = &wizard()->officialEmailController();
        QPointer<QObject> controller = wizard();
        platform::ControllerRegistry::instance().remove<RegisterController>();
        QVERIFY(field);
        QTRY_VERIFY(!controller);
        QTRY_VERIFY(!field);
    }

    void theCompanyStepShowsTheFreeTextOnlyForOther()
    {
        WayInFixture app(_server->baseUrl(), QLocale(QLocale::CentralKurdish));
        (void)app.navigator->push(u"/signup/organization"_s);
        RegisterController &c = *wizard();
        (void)app.navigator->push(u"/signup/company-info"_s);
        QCOMPARE(app.find<MyText>(u"businessActivityText"_s)->text(), u"جۆری چالاکی دیاری بکە"_s);
        QTest::mouseClick(app.find<QWidget>(u"businessActivityPicker"_s), Qt::LeftButton);
        QTRY_VERIFY(app.navigator->isBottomSheetOpen());
        // The sheet is an overlay and not part of the page, so its rows are looked up below the
        // overlay's content.
        QWidget *sheet = app.navigator->topOverlayContent();
        // The list has no height until it has been laid out, so the exact height is read only
        // after this wait.
        QTRY_VERIFY(sheet->findChild<QWidget *>(u"businessActivityList"_s)->height() > 0);
        // The list takes 42 percent of a height of 720: 302.4, rounded to 302.
        QCOMPARE(sheet->findChild<QWidget *>(u"businessActivityList"_s)->height(), qRound(720 * 0.42));
        testsupport::saveScreenshot(app.navigator->view(), u"signup-company-sheet-ckb.png"_s);
        // Rows count from 0, so this is the last of the nine activities, the one that opens the
        // free-text field.
        QTest::mouseClick(sheet->findChild<QWidget *>(u"businessActivityRow8"_s), Qt::LeftButton);
        QTRY_VERIFY(!app.navigator->isBottomSheetOpen());
        QCOMPARE(c.selectedBusinessActivity.peek(), std::optional<QString>(u"أخرى"_s));
        QTRY_VERIFY(app.find<QLineEdit>(u"otherBusinessActivityEdit"_s));
        QCOMPARE(app.find<MyText>(u"businessActivityText"_s)->text(), u"تر"_s);
        typeInto(app, u"otherBusinessActivityEdit"_s, u" مخابز "_s);
        // Once a free text is typed, the picker shows it, trimmed, in place of the label for
        // "other".
        QTRY_COMPARE(app.find<MyText>(u"businessActivityText"_s)->text(), u"مخابز"_s);
        // Choosing a listed activity takes the free-text field away again, and the picker returns
        // to the label of the key.
        c.selectedBusinessActivity.set(u"خدمات"_s);
        QTRY_VERIFY(!app.find<QLineEdit>(u"otherBusinessActivityEdit"_s));
        QCOMPARE(app.find<MyText>(u"businessActivityText"_s)->text(), u"خزمەتگوزاری"_s);
    }

    void theLocationStepSwapsItsCardsAndFollowsTheSlider()
    {
        WayInFixture app(_server->baseUrl());
        AnswerMapPicker answers;
        // More decimals than the page shows, so the shortened text can be told from the exact
        // values in the preview.
        answers.result = pick(33.312345678, 44.361234567, 250, QVariant());
        PromptsScope scope(&answers);
        (void)app.navigator->push(u"/signup/organization"_s);
        RegisterController &c = *wizard();
        (void)app.navigator->push(u"/signup/location"_s);
        QVERIFY(app.find<QWidget>(u"selectLocationCard"_s));
        QVERIFY(!app.find<QWidget>(u"locationSummaryCard"_s));
        QTest::mouseClick(app.find<QWidget>(u"selectLocationCard"_s), Qt::LeftButton);
        QTRY_VERIFY(app.find<QWidget>(u"locationSummaryCard"_s));
        QCOMPARE(answers.opened, 1);
        // Without an address the card shows the position to five decimals: 33.312345678 becomes
        // 33.31235 and 44.361234567 becomes 44.36123.
        QCOMPARE(app.find<MyText>(u"locationAddressText"_s)->text(), u"33.31235, 44.36123"_s);
        QCOMPARE(app.find<MyText>(u"radiusPillText"_s)->text(), u"250m"_s);
        auto *preview = app.find<BranchMapPreview>(u"branchMapPreview"_s);
        QVERIFY(preview);
        // The preview gets the position unrounded; only the text is shortened.
        QCOMPARE(preview->latitude(), 33.312345678);
        QCOMPARE(preview->longitude(), 44.361234567);
        QCOMPARE(preview->radiusMeters(), 250.0);
        QVERIFY(preview->findChild<QWidget *>(u"previewPickerButton"_s));
        auto *slider = app.find<QSlider>(u"radiusSlider"_s);
        // Asks for less than the lowest radius; the controller must end at 5 metres whatever the
        // slider makes of the value.
        slider->setValue(1);
        QCOMPARE(c.branchRadiusMeters.peek(), 5.0);
        QTRY_COMPARE(app.find<MyText>(u"radiusPillText"_s)->text(), u"5m"_s);
        // The preview stays and only redraws its circle.
        QCOMPARE(app.find<BranchMapPreview>(u"branchMapPreview"_s), preview);
        QCOMPARE(preview->radiusMeters(), 5.0);
        QVERIFY(app.find<QWidget>(u"locationSummaryCard"_s));
        // This answer has an address but no radius, so the card changes from coordinates to the
        // address while the radius set by the slider stays.
        answers.result = pick(33.3, 44.4, QVariant(), u"بغداد، الكرادة"_s);
        click(app, u"editLocationButton"_s);
        QTRY_COMPARE(app.find<MyText>(u"locationAddressText"_s)->text(), u"بغداد، الكرادة"_s);
        // The second opening passes on the slider's 5 metres and the first picked position, so the
        // map starts where the person left off.
        QCOMPARE(answers.lastRequest.initialRadiusMeters, 5.0);
        QCOMPARE(answers.lastRequest.initialLatitude, std::optional<double>(33.312345678));
    }

    void theLocationPreviewNamesTheAppInItsTileRequests()
    {
        // Tiles of earlier tests would come from the caches without a request.
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
        // Decoded tiles are held in memory apart from the cache directory, so both have to be
        // emptied.
        platform::TileMapView::dropDecodedTiles();
        // Marks where this test's own requests begin; the search below skips the records before
        // it.
        const std::size_t before = _server->recordedRequests().size();
        WayInFixture app(_server->baseUrl());
        AnswerMapPicker answers;
        answers.result = pick(33.3152, 44.3661, 150, QVariant());
        PromptsScope scope(&answers);
        (void)app.navigator->push(u"/signup/organization"_s);
        RegisterController &c = *wizard();
        (void)app.navigator->push(u"/signup/location"_s);
        platform::detach(nullptr, c.openBranchMapPicker());
        QTRY_VERIFY(app.find<BranchMapPreview>(u"branchMapPreview"_s));
        const std::string preview = mapTileUserAgent(kMapPreviewAppId).toStdString();
        // Holds only once at least one tile request has arrived and each one so far names the app.
        // A single tile request with another name keeps the answer false until the five seconds
        // are over.
        QVERIFY(QTest::qWaitFor(
            [&] {
                bool named = false;
                const auto requests = _server->recordedRequests();
                for (std::size_t i = before; i < requests.size(); ++i) {
                    const auto &request = requests[i];
                    if (!request.path.starts_with("/tiles/"))
                        continue;
                    if (request.header("User-Agent") != preview)
                        return false;
                    named = true;
                }
                return named;
            },
            5000));
    }

    void screenshotsOfEveryStep_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("suffix");
        // headings of the account, manager, company, location and success steps, then the account step's
        // button, the location step's button and the success page's button
        QTest::addColumn<QStringList>("texts");
        // The positions in this list matter: the test reads the headings at 0 to 4 and the buttons
        // of the account and location steps at 5 and 6.
        QTest::newRow("ar") << QLocale(QLocale::Arabic) << u"ar"_s
                            << QStringList {u"انشاء حساب مؤسسة"_s, u"المعلومات الشخصية"_s, u"معلومات الشركة"_s,
                                   u"معلومات الفرع"_s, u"حسابك جاهز!"_s, u"متابعة"_s, u"اتمام الاعداد"_s,
                                   u"المتابعة"_s};
        QTest::newRow("ckb") << QLocale(QLocale::CentralKurdish) << u"ckb"_s
                             << QStringList {u"دروستکردنی هەژماری دامەزراوە"_s, u"زانیاری کەسی"_s,
                                    u"زانیاری کۆمپانیا"_s, u"زانیاری لق"_s, u"هەژمارەکەت ئامادەیە!"_s,
                                    u"بەردەوامبوون"_s, u"تەواوکردنی ڕێکخستن"_s, u"بەردەوامبوون"_s};
    }
    // One controller serves the whole walk. The steps are opened by route, not by their buttons,
    // so the account step can keep a taken address and still be followed by the others.
    void screenshotsOfEveryStep()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, suffix);
        QFETCH(QStringList, texts);
        WayInFixture app(_server->baseUrl(), locale);
        // Looks the heading up anew on each call, because every step has its own page and a kept
        // pointer would belong to an earlier one.
        const auto heading = [&app] { return app.find<MyText>(u"signupHeading"_s)->text(); };
        platform::ManualTimers timers;
        AnswerMapPicker answers;
        answers.result = pick(33.3152, 44.3661, 150, u"بغداد، شارع السعدون"_s);
        PromptsScope scope(&answers);
        QWidget *window = app.navigator->view();
        (void)app.navigator->push(u"/signup/organization"_s);
        RegisterController &c = *wizard();
        typeInto(app, u"officialEmailEdit"_s, demoManagerEmail());
        // Lets the e-mail check go out, so the first picture includes the answer about the
        // address.
        timers.advance(450ms);
        QTRY_VERIFY(c.emailAvailable.peek().has_value());
        testsupport::saveScreenshot(window, u"signup-1-account-"_s + suffix + u".png"_s);
        QCOMPARE(heading(), texts.at(0));
        QCOMPARE(app.find<QPushButton>(u"signupContinueButton"_s)->text(), texts.at(5));
        (void)app.navigator->push(u"/signup/otp"_s);
        c.startResendCooldown();
        testsupport::saveScreenshot(window, u"signup-2-otp-"_s + suffix + u".png"_s);
        (void)app.navigator->push(u"/signup/manager-info"_s);
        testsupport::saveScreenshot(window, u"signup-3-manager-"_s + suffix + u".png"_s);
        QCOMPARE(heading(), texts.at(1));
        (void)app.navigator->push(u"/signup/company-info"_s);
        // The free-text choice is set so that the picture includes the additional field.
        c.selectedBusinessActivity.set(u"أخرى"_s);
        testsupport::saveScreenshot(window, u"signup-4-company-"_s + suffix + u".png"_s);
        QCOMPARE(heading(), texts.at(2));
        QTest::mouseClick(app.find<QWidget>(u"businessActivityPicker"_s), Qt::LeftButton);
        QTRY_VERIFY(app.navigator->isBottomSheetOpen());
        testsupport::saveScreenshot(window, u"signup-4-company-sheet-"_s + suffix + u".png"_s);
        // Closes the sheet, which lies on top, before the location step is opened.
        app.navigator->pop();
        (void)app.navigator->push(u"/signup/location"_s);
        testsupport::saveScreenshot(window, u"signup-5-location-select-"_s + suffix + u".png"_s);
        QCOMPARE(heading(), texts.at(3));
        QCOMPARE(app.find<QPushButton>(u"finishSetupButton"_s)->text(), texts.at(6));
        // The first picture of this step shows it without a position; after the scripted answer
        // arrives, the summary card takes its place for the second.
        platform::detach(nullptr, c.openBranchMapPicker());
        QTRY_VERIFY(app.find<QWidget>(u"locationSummaryCard"_s));
        testsupport::saveScreenshot(window, u"signup-5-location-summary-"_s + suffix + u".png"_s);
        (void)app.navigator->replaceAll(u"/signup/success"_s);
        // The success page is opened by its route, so no registration is sent for the pictures.
        QVERIFY(qobject_cast<SignupSuccessPage *>(app.page()));
        testsupport::saveScreenshot(window, u"signup-6-success-"_s + suffix + u".png"_s);
        QCOMPARE(app.find<MyText>(u"successHeading"_s)->text(), texts.at(4));
    }
};

QTEST_MAIN(OrganizationSignupTest)
#include "tst_organization_signup.moc"
