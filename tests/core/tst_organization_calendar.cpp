/*
 * Checks the conversion between UTC instants and the organisation's wall clock, which is Baghdad
 * time at UTC+3, the reading and writing of API date texts, and the joining of upload paths to the
 * base URL. Qt Test runs a data-driven function once per row of its _data twin. A row typically
 * sets the machine zone or a fixed clock, calls the code and compares. The expected values do not
 * change with the machine zone, so code that leans on local time shows up as a failing row. Zone,
 * clock and base URL are process-wide, which is why cleanup() resets them after each row.
 */
#include "core/api_config.h"
#include "core/api_date_time.h"
#include "core/organization_timezone.h"
#include "core/resolved_upload_url.h"
#include "platform/clock.h"

#include <QTest>

#include <ctime>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// Machine zones the calendar must not care about: far west, far east, a half-hour zone, and the organisation's own.
const QList<QByteArray> kMachineZones {
    "America/Sao_Paulo", "Pacific/Kiritimati", "Asia/Kolkata", "UTC", "Asia/Baghdad"};

// Changing TZ alone is not enough: tzset() makes the C library read it again, so call this before
// the conversions under test.
void useMachineZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

// Takes ISO text that must be readable, which the assert checks in debug builds. Text with an
// offset is converted to the same instant in UTC.
QDateTime utc(const QString &iso)
{
    QDateTime value = QDateTime::fromString(iso, Qt::ISODateWithMs);
    Q_ASSERT(value.isValid());
    return value.toUTC();
}

} // namespace

class TestOrganizationCalendar final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void wallClockConversions_data();
    void wallClockConversions();
    void todayFollowsTheOrganisationAcrossTheYearBoundary_data();
    void todayFollowsTheOrganisationAcrossTheYearBoundary();
    void pickerDefaultIsOneMinuteAhead();
    void instantToApiIsoWritesUtcWithMicroseconds_data();
    void instantToApiIsoWritesUtcWithMicroseconds();
    void parseApiDateTimeReadsServerTexts_data();
    void parseApiDateTimeReadsServerTexts();
    void unreadableTextsGiveNowButStayDistinguishable();
    void resolvedUploadUrlJoinsRelativePaths_data();
    void resolvedUploadUrlJoinsRelativePaths();
};

// Runs after each data row, even a failed one, so a fixed clock or test URL cannot leak into the
// next. The zone is not put back to the host's own but set to one west of UTC, and functions that
// choose no zone run under it. Started alone, such a function sees the host's zone instead.
void TestOrganizationCalendar::cleanup()
{
    platform::Clock::setSource({});
    ApiConfig::setBaseUrlForTesting({});
    useMachineZone("America/Sao_Paulo");
}

void TestOrganizationCalendar::wallClockConversions_data()
{
    QTest::addColumn<QByteArray>("machineZone");
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<CivilDateTime>("wall");
    for (const QByteArray &zone : kMachineZones) {
        // Returns the row by reference so the caller can stream its values into it. The zone is
        // part of the name, so a failure tells which machine setting broke.
        const auto row = [&zone](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(u"%1 @ %2"_s.arg(QString::fromLatin1(name), QString::fromLatin1(zone))));
        };
        // 21:15:45 UTC plus three hours is 00:15:45 on the next day, and the wall value keeps
        // 00:15.
        row("evening in utc is past midnight in baghdad")
            << zone << utc(u"2025-06-01T21:15:45Z"_s) << CivilDateTime {2025, 6, 2, 0, 15};
        row("morning") << zone << utc(u"2025-06-02T05:00:00Z"_s) << CivilDateTime {2025, 6, 2, 8, 0};
        row("new year's eve") << zone << utc(u"2025-12-31T22:30:00Z"_s) << CivilDateTime {2026, 1, 1, 1, 30};
        row("leap day") << zone << utc(u"2024-02-28T21:00:00Z"_s) << CivilDateTime {2024, 2, 29, 0, 0};
        // Not passed through utc(), so the value keeps its -05:00 offset: 10:00 there is 15:00 UTC
        // and 18:00 in Baghdad. Reading its clock fields as if they were UTC would give 13:00.
        row("given in another zone") << zone << QDateTime::fromString(u"2025-06-02T10:00:00-05:00"_s, Qt::ISODate)
                                     << CivilDateTime {2025, 6, 2, 18, 0};
    }
}

void TestOrganizationCalendar::wallClockConversions()
{
    QFETCH(QByteArray, machineZone);
    QFETCH(QDateTime, instant);
    QFETCH(CivilDateTime, wall);
    useMachineZone(machineZone);
    QCOMPARE(OrganizationTimezone::utcToOrgWallNaive(instant), wall);
    QCOMPARE(OrganizationTimezone::dateOnlyOrg(instant), wall.date());
    // For the 21:15:45 row the wall time 00:15 goes back to 21:15:00 UTC. The time spec is checked
    // separately because comparing seconds since the epoch would not notice a result held in local
    // time.
    const QDateTime back = OrganizationTimezone::wallToUtc(wall.date(), wall.time());
    QCOMPARE(back.timeSpec(), Qt::UTC);
    // The wall value drops seconds, so the way back lands on the minute.
    QCOMPARE(back.toSecsSinceEpoch(), instant.toSecsSinceEpoch() - instant.time().second());
}

void TestOrganizationCalendar::todayFollowsTheOrganisationAcrossTheYearBoundary_data()
{
    QTest::addColumn<QByteArray>("machineZone");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<CivilDate>("today");
    for (const QByteArray &zone : kMachineZones) {
        const QString suffix = u" @ "_s + QString::fromLatin1(zone);
        QTest::newRow(qPrintable(u"22:30 utc on 31 december"_s + suffix))
            << zone << utc(u"2025-12-31T22:30:00Z"_s) << CivilDate {2026, 1, 1};
        // Baghdad's midnight falls at 21:00 UTC. This row is 23:59:59 on 31 December there, and
        // the next one, a second later, is already 1 January.
        QTest::newRow(qPrintable(u"20:59 utc on 31 december"_s + suffix))
            << zone << utc(u"2025-12-31T20:59:59Z"_s) << CivilDate {2025, 12, 31};
        QTest::newRow(qPrintable(u"21:00 utc on 31 december"_s + suffix))
            << zone << utc(u"2025-12-31T21:00:00Z"_s) << CivilDate {2026, 1, 1};
    }
}

void TestOrganizationCalendar::todayFollowsTheOrganisationAcrossTheYearBoundary()
{
    QFETCH(QByteArray, machineZone);
    QFETCH(QDateTime, now);
    QFETCH(CivilDate, today);
    useMachineZone(machineZone);
    // The clock must be fixed before the calls below read it. Only the calendar date moves to the
    // organisation's zone; the other two must return the instant unchanged.
    platform::Clock::setFixed(now);
    QCOMPARE(OrganizationTimezone::orgTodayDateOnly(), today);
    QCOMPARE(OrganizationTimezone::orgNowUtc(), now);
    QCOMPARE(OrganizationTimezone::nowInstant(), now);
}

void TestOrganizationCalendar::pickerDefaultIsOneMinuteAhead()
{
    // This is 23:59:30 in Baghdad. One minute later is 00:00:30 on 1 January, and without seconds
    // the time is 00:00, so date and time must both come from the moved instant.
    platform::Clock::setFixed(utc(u"2025-12-31T20:59:30Z"_s));
    const auto [date, time] = OrganizationTimezone::orgDateTimeAfterNowUtc();
    // The extra parentheses keep the macro from splitting the braced value at its commas.
    QCOMPARE(date, (CivilDate {2026, 1, 1}));
    QCOMPARE(time, QTime(0, 0));
}

void TestOrganizationCalendar::instantToApiIsoWritesUtcWithMicroseconds_data()
{
    QTest::addColumn<qint64>("microsecondsSinceEpoch");
    QTest::addColumn<QString>("expected");
    // Milliseconds times 1000, because the rows add their fractions in microseconds.
    const qint64 base = utc(u"2025-03-01T06:30:00Z"_s).toMSecsSinceEpoch() * 1000;
    QTest::newRow("whole second") << base << u"2025-03-01T06:30:00.000Z"_s;
    QTest::newRow("milliseconds only") << base + 123'000 << u"2025-03-01T06:30:00.123Z"_s;
    // The fraction has three digits when the microseconds are a multiple of 1000 and six
    // otherwise, padded with zeros, so 7 becomes .000007.
    QTest::newRow("microseconds") << base + 123'456 << u"2025-03-01T06:30:00.123456Z"_s;
    QTest::newRow("small microseconds padded") << base + 7 << u"2025-03-01T06:30:00.000007Z"_s;
}

void TestOrganizationCalendar::instantToApiIsoWritesUtcWithMicroseconds()
{
    QFETCH(qint64, microsecondsSinceEpoch);
    QFETCH(QString, expected);
    // At UTC+14 a local time written by mistake would read 20:30 instead of 06:30.
    useMachineZone("Pacific/Kiritimati");
    const platform::Clock::TimePoint instant {std::chrono::microseconds(microsecondsSinceEpoch)};
    QCOMPARE(OrganizationTimezone::instantToApiIso(instant), expected);
    // A QDateTime holds only milliseconds, so this overload always writes three digits. The first
    // 23 characters of the expected text end right after them: .123456Z becomes .123Z. The value
    // is in the organisation's zone, yet the text must still be UTC.
    const QDateTime asBaghdad
        = QDateTime::fromMSecsSinceEpoch(microsecondsSinceEpoch / 1000, OrganizationTimezone::zone());
    QCOMPARE(OrganizationTimezone::instantToApiIso(asBaghdad), expected.left(23) + u"Z"_s);
}

void TestOrganizationCalendar::parseApiDateTimeReadsServerTexts_data()
{
    QTest::addColumn<QByteArray>("machineZone");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expectedUtc"); // empty: unreadable
    QTest::addColumn<bool>("explicitZone");
    for (const QByteArray &zone : {QByteArray("America/Sao_Paulo"), QByteArray("Pacific/Kiritimati")}) {
        const QString suffix = u" @ "_s + QString::fromLatin1(zone);
        const auto row = [&](const char *name, const QString &text, const QString &expected, bool hasZone) {
            QTest::newRow(qPrintable(QString::fromLatin1(name) + suffix)) << zone << text << expected << hasZone;
        };
        // The closing -02 is the day, and must not be taken for an offset of hours.
        row("bare date is utc midnight", u"2025-06-02"_s, u"2025-06-02T00:00:00.000Z"_s, false);
        row("no zone is utc", u"2025-06-02T10:00:00"_s, u"2025-06-02T10:00:00.000Z"_s, false);
        row("blank separator is utc too", u"2025-06-02 10:00:00"_s, u"2025-06-02T10:00:00.000Z"_s, false);
        row("z", u"2025-06-02T10:00:00Z"_s, u"2025-06-02T10:00:00.000Z"_s, true);
        row("lower-case z", u"2025-06-02T10:00:00z"_s, u"2025-06-02T10:00:00.000Z"_s, true);
        row("offset with colon", u"2025-06-02T10:00:00+03:00"_s, u"2025-06-02T07:00:00.000Z"_s, true);
        row("offset of hours only", u"2025-06-02T10:00:00+03"_s, u"2025-06-02T07:00:00.000Z"_s, true);
        row("offset of four digits", u"2025-06-02T10:00:00+0300"_s, u"2025-06-02T07:00:00.000Z"_s, true);
        // An offset is subtracted to reach UTC: 22:00 minus -3 hours is 01:00 on the next day,
        // here in the next year.
        row("negative offset across midnight", u"2025-12-31T22:00:00-03:00"_s, u"2026-01-01T01:00:00.000Z"_s, true);
        row("microseconds dropped to milliseconds", u"2025-06-02T10:00:00.123456Z"_s, u"2025-06-02T10:00:00.123Z"_s,
            true);
        row("no seconds", u"2025-06-02T10:00"_s, u"2025-06-02T10:00:00.000Z"_s, false);
        row("surrounding blanks", u"  2025-06-02T10:00:00Z \n"_s, u"2025-06-02T10:00:00.000Z"_s, true);
        row("blanks only", u"   "_s, QString(), false);
        row("letters", u"yesterday"_s, QString(), false);
        row("month 13", u"2025-13-02"_s, QString(), false);
        // Zone detection looks at the text alone, so an impossible date still reports its explicit
        // zone.
        row("february 30", u"2025-02-30T10:00:00Z"_s, QString(), true);
        row("hour 25", u"2025-06-02T25:00:00"_s, QString(), false);
    }
}

void TestOrganizationCalendar::parseApiDateTimeReadsServerTexts()
{
    QFETCH(QByteArray, machineZone);
    QFETCH(QString, text);
    QFETCH(QString, expectedUtc);
    QFETCH(bool, explicitZone);
    useMachineZone(machineZone);
    // Differs from every date in the rows, so the fallback to now cannot pass for a parsed value.
    const QDateTime now = utc(u"2030-01-01T00:00:00Z"_s);
    platform::Clock::setFixed(now);

    QCOMPARE(hasExplicitZone(text), explicitZone);
    const std::optional<QDateTime> parsed = tryParseApiDateTime(text);
    // For unreadable text one function gives nothing and the other the clock's now. The return
    // keeps the code below from dereferencing an empty optional.
    if (expectedUtc.isEmpty()) {
        QCOMPARE(parsed, std::nullopt);
        QCOMPARE(parseApiDateTime(text), now);
        return;
    }
    QVERIFY(parsed);
    QCOMPARE(OrganizationTimezone::instantToApiIso(*parsed), expectedUtc);
    QCOMPARE(parseApiDateTime(text), *parsed);
}

// parseApiDateTime() gives the same result for a missing text and for one that equals now, so a
// caller who must tell them apart needs tryParseApiDateTime().
void TestOrganizationCalendar::unreadableTextsGiveNowButStayDistinguishable()
{
    const QDateTime now = utc(u"2026-02-03T04:05:06Z"_s);
    platform::Clock::setFixed(now);
    QCOMPARE(parseApiDateTime(QString()), now);
    QCOMPARE(tryParseApiDateTime(QString()), std::nullopt);
    // A real value that happens to equal "now" is still a value.
    QCOMPARE(tryParseApiDateTime(u"2026-02-03T04:05:06Z"_s), std::optional<QDateTime>(now));
}

void TestOrganizationCalendar::resolvedUploadUrlJoinsRelativePaths_data()
{
    QTest::addColumn<QString>("text"); // null: missing
    QTest::addColumn<QString>("expected"); // null: nothing
    QTest::newRow("missing") << QString() << QString();
    QTest::newRow("empty") << u""_s << QString();
    QTest::newRow("path with slash") << u"/uploads/a.jpg"_s << u"http://api.test:9/uploads/a.jpg"_s;
    QTest::newRow("path without slash") << u"uploads/a.jpg"_s << u"http://api.test:9/uploads/a.jpg"_s;
    QTest::newRow("https kept, trimmed") << u"  https://cdn.test/x.png "_s << u"https://cdn.test/x.png"_s;
    QTest::newRow("http kept") << u"http://cdn.test/x.png"_s << u"http://cdn.test/x.png"_s;
    // The scheme test is case-sensitive, so capitals are joined to the base like a relative path.
    QTest::newRow("scheme in capitals is a path")
        << u"HTTPS://cdn.test/x"_s << u"http://api.test:9/HTTPS://cdn.test/x"_s;
    QTest::newRow("blanks only give the base") << u"   "_s << u"http://api.test:9/"_s;
}

void TestOrganizationCalendar::resolvedUploadUrlJoinsRelativePaths()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The base ends in a slash, so paths with and without a leading slash must both come out with
    // exactly one between.
    ApiConfig::setBaseUrlForTesting(u"http://api.test:9/"_s);
    // A null text stands for a missing value and becomes nullopt; other texts are passed on
    // untrimmed.
    const std::optional<QString> input = text.isNull() ? std::nullopt : std::optional<QString>(text);
    const std::optional<QString> result = resolvedUploadUrl(input);
    QCOMPARE(result.has_value(), !expected.isNull());
    if (result)
        QCOMPARE(*result, expected);
}

QTEST_GUILESS_MAIN(TestOrganizationCalendar)
#include "tst_organization_calendar.moc"
