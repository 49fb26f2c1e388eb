/*
 * Pins down how the user profile, the support contact and the privacy policy are read from JSON.
 * The table tests parse a row's document, pass it to the record's fromApi and compare the result
 * with the row's other columns. Absent values are std::nullopt in the records, while the tables
 * mark them with a null or empty QString that the test function translates. The privacy test also
 * switches the process-wide time zone while it runs, since dates must not depend on it.
 */
#include "model/account/app_support_contact.h"
#include "model/account/me_profile.h"
#include "model/account/privacy_policy.h"

#include <QTest>

#include <ctime>

using namespace corvantile;
using namespace Qt::StringLiterals;

class TestProfileRecords final : public QObject
{
    Q_OBJECT

private slots:
    void meProfileFieldRules();
    void meProfileDisplayName_data();
    void meProfileDisplayName();
    void supportContact_data();
    void supportContact();
    void privacyPolicy_data();
    void privacyPolicy();
};

void TestProfileRecords::meProfileFieldRules()
{
    // Numbers in text fields become text, so 42 gives "42", but the text "1500" in the numeric
    // salary gives no value. Blank or empty texts count as absent. The job title is trimmed,
    // whereas notes keeps its outer spaces.
    const auto p = MeProfile::fromApi(json::Json::parse(R"({
        "user_id": 42, "email": "a@b.iq", "role": "employee", "salary": "1500", "full_name": "  ",
        "job_title": " محاسب ", "employee_number": 1001, "phone": "", "notes": " keep ",
        "push_employee_notifications_enabled": false, "push_manager_notifications_enabled": "false",
        "employee_id": null, "branch_name": 5, "org_id": "x", "can_manage_leaves": true})"));
    QCOMPARE(p.userId, u"42"_s);
    QCOMPARE(p.employeeId, std::nullopt);
    QCOMPARE(p.salary, std::nullopt);
    QCOMPARE(p.fullName, std::nullopt);
    QCOMPARE(p.jobTitle, std::optional<QString>(u"محاسب"_s));
    QCOMPARE(p.employeeNumber, std::optional<QString>(u"1001"_s));
    QCOMPARE(p.phone, std::nullopt);
    QCOMPARE(p.notes, std::optional<QString>(u" keep "_s));
    QCOMPARE(p.branchName, std::optional<QString>(u"5"_s));
    // The document names no organization, and this field then compares equal to an empty string
    // instead of nullopt.
    QCOMPARE(p.organizationName, QString());
    QVERIFY(!p.pushEmployeeNotificationsEnabled);
    QVERIFY(p.pushManagerNotificationsEnabled); // only JSON false counts as false
    QCOMPARE(p.displayName(), u"a@b.iq"_s);

    const auto withSalary = MeProfile::fromApi(json::Json::parse(R"({"salary": 1250000.5})"));
    QCOMPARE(withSalary.salary, std::optional<double>(1250000.5));
    // Both push switches are on when their keys are missing.
    QVERIFY(withSalary.pushManagerNotificationsEnabled);
    QVERIFY(withSalary.pushEmployeeNotificationsEnabled);
    // An array in place of the object is refused instead of being read as a profile without
    // values.
    QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)MeProfile::fromApi(json::Json::array()));
}

void TestProfileRecords::meProfileDisplayName_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("displayName");
    QTest::newRow("trimmed full name") << QByteArray(R"({"full_name": " زينب ", "email": "z@x.iq"})") << u"زينب"_s;
    QTest::newRow("blank name gives e-mail") << QByteArray(R"({"full_name": " ", "email": "z@x.iq"})") << u"z@x.iq"_s;
    // With neither source the display name is an empty text, and the read does not fail.
    QTest::newRow("no name, no e-mail") << QByteArray(R"({})") << u""_s;
}

void TestProfileRecords::meProfileDisplayName()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, displayName);
    QCOMPARE(MeProfile::fromApi(json::Json::parse(document.toStdString())).displayName(), displayName);
}

void TestProfileRecords::supportContact_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("phone"); // null: none
    QTest::addColumn<QString>("whatsapp"); // null: none
    QTest::newRow("empty object") << QByteArray("{}") << QString() << QString();
    // The WhatsApp value exceeds the 32-bit range, so its conversion to text must keep all 13
    // digits.
    QTest::newRow("blank phone, numeric whatsapp")
        << QByteArray(R"({"support_phone": "  ", "support_whatsapp": 9647701234567})") << QString()
        << u"9647701234567"_s;
    QTest::newRow("trimmed texts") << QByteArray(R"({"support_phone": " 0770 ", "support_whatsapp": null})")
                                   << u"0770"_s << QString();
}

void TestProfileRecords::supportContact()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, phone);
    QFETCH(QString, whatsapp);
    const auto contact = AppSupportContact::fromApi(json::Json::parse(document.toStdString()));
    // A null column expects nullopt. An empty but non-null column would expect a present, empty
    // text, so rows must use QString() for "none".
    QCOMPARE(contact.phone, phone.isNull() ? std::nullopt : std::optional<QString>(phone));
    QCOMPARE(contact.whatsapp, whatsapp.isNull() ? std::nullopt : std::optional<QString>(whatsapp));
}

void TestProfileRecords::privacyPolicy_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("updatedAt"); // empty: none
    const QString defaultTitle = u"شروط الخصوصية والأمان"_s;
    QTest::newRow("blank title, null body")
        << QByteArray(R"({"title": "   ", "body": null})") << defaultTitle << u""_s << QString();
    // The \n in the raw string is a JSON escape that the parser decodes, while the one in the
    // expected text is a C++ escape; both stand for one newline, which must survive along with the
    // leading spaces.
    QTest::newRow("title trimmed, body kept")
        << QByteArray(R"({"title": " الشروط ", "body": "  نص\n"})") << u"الشروط"_s << u"  نص\n"_s << QString();
    QTest::newRow("number title as text")
        << QByteArray(R"({"title": 5, "body": true})") << u"5"_s << u"true"_s << QString();
    QTest::newRow("utc instant") << QByteArray(R"({"updated_at": "2025-05-01T09:30:00.250Z"})") << defaultTitle << u""_s
                                 << u"2025-05-01T09:30:00.250Z"_s;
    // Read under machine zones far west and far east of UTC: a text without a zone is still UTC.
    QTest::newRow("zone-less updated_at is utc") << QByteArray(R"({"updated_at": "2025-05-01T23:30:00"})")
                                                 << defaultTitle << u""_s << u"2025-05-01T23:30:00.000Z"_s;
    QTest::newRow("bare date is utc midnight")
        << QByteArray(R"({"updated_at": "2025-05-01"})") << defaultTitle << u""_s << u"2025-05-01T00:00:00.000Z"_s;
    // 02:30 on 2 May at +03:00 is 23:30 UTC on 1 May, so the calendar day changes as well.
    QTest::newRow("offset updated_at") << QByteArray(R"({"updated_at": "2025-05-02T02:30:00+03:00"})") << defaultTitle
                                       << u""_s << u"2025-05-01T23:30:00.000Z"_s;
    QTest::newRow("empty updated_at") << QByteArray(R"({"updated_at": ""})") << defaultTitle << u""_s << QString();
    QTest::newRow("blank updated_at") << QByteArray(R"({"updated_at": "  "})") << defaultTitle << u""_s << QString();
    // A number is not taken as a timestamp: like a blank text, it leaves the date absent without
    // an exception.
    QTest::newRow("number updated_at") << QByteArray(R"({"updated_at": 1714550000})") << defaultTitle << u""_s
                                       << QString();
    QTest::newRow("no date") << QByteArray(R"({"updated_at": "soon"})") << defaultTitle << u""_s << QString();
}

void TestProfileRecords::privacyPolicy()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, title);
    QFETCH(QString, body);
    QFETCH(QString, updatedAt);
    const QByteArray machineZone = qgetenv("TZ");
    // Reading in zones at UTC-3 and UTC+14 exposes any use of local time. A bare 2025-05-01 taken
    // as local midnight would be 03:00 UTC that day in the first zone and 10:00 UTC on 30 April in
    // the second, and neither matches the expected 00:00.
    for (const QByteArray &zone : {QByteArrayLiteral("America/Sao_Paulo"), QByteArrayLiteral("Pacific/Kiritimati")}) {
        qputenv("TZ", zone);
        // Makes the C library take up the changed TZ; setting the variable alone may leave the
        // earlier zone in use.
        tzset();
        const auto policy = PrivacyPolicy::fromApi(json::Json::parse(document.toStdString()));
        QCOMPARE(policy.title, title);
        QCOMPARE(policy.body, body);
        // Presence needs its own comparison because the text check below is skipped for an absent
        // date; without it, a date lost in reading would pass.
        QCOMPARE(policy.updatedAt.has_value(), !updatedAt.isEmpty());
        if (policy.updatedAt)
            QCOMPARE(policy.updatedAt->toUTC().toString(Qt::ISODateWithMs), updatedAt);
    }
    qputenv("TZ", machineZone);
    tzset();
    // empty() must match a read of an object without keys in whatever the record's equality
    // compares.
    QVERIFY(PrivacyPolicy::empty() == PrivacyPolicy::fromApi(json::Json::object()));
}

QTEST_GUILESS_MAIN(TestProfileRecords)
#include "tst_profile_records.moc"
