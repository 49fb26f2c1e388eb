/*
 * Checks the JSON field readers table by table: a document is parsed with json::parseObject, a
 * field is read from the result by key, and the value or the ApiParseError is compared with the
 * row. Together the tables fix how missing, null, wrongly typed and out-of-range fields behave,
 * which differs between readers. QTest calls a slot once per row of the slot with the same name
 * plus _data, so a new case usually means a new row. The tests share no state, since each one
 * parses its own documents.
 */
#include "core/json_reader.h"

#include <QTest>

#include <functional>

using namespace corvantile;
using json::Json;
using namespace Qt::StringLiterals;

// The document columns hold std::string, and addColumn and QFETCH pass column values through Qt's
// meta-type system, where this makes the type known.
Q_DECLARE_METATYPE(std::string)

class TestJsonReader final : public QObject
{
    Q_OBJECT

private slots:
    void textTakesTheTextFormOfAnyScalar_data();
    void textTakesTheTextFormOfAnyScalar();
    void numberFieldsAcceptOnlyNumbers_data();
    void numberFieldsAcceptOnlyNumbers();
    void wholeNumbersTruncateTowardZero_data();
    void wholeNumbersTruncateTowardZero();
    void booleans_data();
    void booleans();
    void optionalFieldsTellMissingFromValue();
    void objectListFailsOnNonObjectsUnlessSkipping();
    void textListAndNestedObjects();
    void parseRejectsInvalidJsonAndNonObjects_data();
    void parseRejectsInvalidJsonAndNonObjects();
};

// The expected text DEFAULT doubles as a marker: the test passes it as the fallback and also takes
// it to mean that optText must return nothing. A row whose real value is DEFAULT would therefore
// fail.
void TestJsonReader::textTakesTheTextFormOfAnyScalar_data()
{
    QTest::addColumn<std::string>("document");
    QTest::addColumn<QString>("expected");
    QTest::newRow("text kept untrimmed") << std::string(R"({"v": "  Erbil "})") << u"  Erbil "_s;
    QTest::newRow("arabic text") << std::string(R"({"v": "فرع بغداد"})") << u"فرع بغداد"_s;
    QTest::newRow("whole number") << std::string(R"({"v": 12})") << u"12"_s;
    QTest::newRow("negative number") << std::string(R"({"v": -7})") << u"-7"_s;
    QTest::newRow("fraction") << std::string(R"({"v": 12.5})") << u"12.5"_s;
    // The text depends on how the number was written: 12 is held as an integer and gives "12",
    // while 3.0 is held as a real and gives "3.0".
    QTest::newRow("real written with .0 keeps it") << std::string(R"({"v": 3.0})") << u"3.0"_s;
    QTest::newRow("true") << std::string(R"({"v": true})") << u"true"_s;
    QTest::newRow("false") << std::string(R"({"v": false})") << u"false"_s;
    QTest::newRow("null gives the default") << std::string(R"({"v": null})") << u"DEFAULT"_s;
    QTest::newRow("missing gives the default") << std::string(R"({"w": 1})") << u"DEFAULT"_s;
    // A list is not a scalar, yet it gives its JSON text rather than an error. The space after the
    // comma in the source is gone because the text is written out anew.
    QTest::newRow("list as compact json") << std::string(R"({"v": [1, "a"]})") << uR"([1,"a"])"_s;
}

void TestJsonReader::textTakesTheTextFormOfAnyScalar()
{
    QFETCH(std::string, document);
    QFETCH(QString, expected);
    const Json obj = json::parseObject(document);
    QCOMPARE(json::text(obj, "v", u"DEFAULT"_s), expected);
    // optText has no fallback to return, so null and missing must both come back as an empty
    // optional, and any other row as a filled one.
    const auto optional = json::optText(obj, "v");
    QCOMPARE(optional.has_value(), expected != u"DEFAULT"_s);
}

// Failing rows carry 0.0 in the expected column only to fill it; the test never compares it. The
// -1.0 rows expect the fallback that the test passes to json::number, a value that no document
// here contains.
void TestJsonReader::numberFieldsAcceptOnlyNumbers_data()
{
    QTest::addColumn<std::string>("document");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<double>("expected");
    QTest::newRow("integer") << std::string(R"({"radius": 150})") << false << 150.0;
    QTest::newRow("real") << std::string(R"({"radius": 33.3125})") << false << 33.3125;
    QTest::newRow("null gives default") << std::string(R"({"radius": null})") << false << -1.0;
    QTest::newRow("missing gives default") << std::string(R"({})") << false << -1.0;
    QTest::newRow("numeric text fails") << std::string(R"({"radius": "150"})") << true << 0.0;
    QTest::newRow("boolean fails") << std::string(R"({"radius": true})") << true << 0.0;
    QTest::newRow("list fails") << std::string(R"({"radius": [1]})") << true << 0.0;
    QTest::newRow("object fails") << std::string(R"({"radius": {}})") << true << 0.0;
}

void TestJsonReader::numberFieldsAcceptOnlyNumbers()
{
    QFETCH(std::string, document);
    QFETCH(bool, fails);
    QFETCH(double, expected);
    const Json obj = json::parseObject(document);
    if (!fails) {
        QCOMPARE(json::number(obj, "radius", -1.0), expected);
        return;
    }
    // The four readers are called without a fallback, so a wrong type has to throw from the
    // optional forms too instead of passing for a missing field.
    const QList<std::function<void()>> readers {
        [&obj] { (void)json::number(obj, "radius"); },
        [&obj] { (void)json::optNumber(obj, "radius"); },
        [&obj] { (void)json::integer(obj, "radius"); },
        [&obj] { (void)json::optInteger(obj, "radius"); },
    };
    for (const auto &read : readers) {
        try {
            read();
            // Reached only when the reader returned normally. The handler below then expects the
            // quoted key in the message, so that a parse error tells which field was wrong.
            QFAIL("a non-number was accepted");
        } catch (const ApiParseError &error) {
            QVERIFY2(error.message().contains(u"\"radius\""_s), qPrintable(error.message()));
        }
    }
}

void TestJsonReader::wholeNumbersTruncateTowardZero_data()
{
    QTest::addColumn<std::string>("document");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<qint64>("expected");
    // Truncation drops the fraction: 12.9 gives 12 and -12.9 gives -12, where rounding down would
    // give -13 and rounding to nearest 13 and -13.
    QTest::newRow("fraction down") << std::string(R"({"n": 12.9})") << false << qint64(12);
    QTest::newRow("negative fraction toward zero") << std::string(R"({"n": -12.9})") << false << qint64(-12);
    QTest::newRow("plain integer") << std::string(R"({"n": 42})") << false << qint64(42);
    // This is 2^53 + 1, the first whole number a double can't hold. Going through a double would
    // give 9007199254740992, so integers have to be read without that detour.
    QTest::newRow("large integer exact") << std::string(R"({"n": 9007199254740993})") << false
                                         << qint64(9007199254740993LL);
    // Both failing rows lie above the qint64 maximum of 9223372036854775807. The second is 2^64 -
    // 1, which still fits an unsigned 64-bit integer and would turn into -1 if it were merely
    // cast.
    QTest::newRow("real beyond range fails") << std::string(R"({"n": 1e300})") << true << qint64(0);
    QTest::newRow("unsigned beyond range fails") << std::string(R"({"n": 18446744073709551615})") << true << qint64(0);
}

void TestJsonReader::wholeNumbersTruncateTowardZero()
{
    QFETCH(std::string, document);
    QFETCH(bool, fails);
    QFETCH(qint64, expected);
    const Json obj = json::parseObject(document);
    if (fails) {
        QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)json::integer(obj, "n"));
        return;
    }
    QCOMPARE(json::integer(obj, "n"), expected);
}

// The two readers agree only on real booleans. For anything else, including null and a missing
// field, json::boolean gives false and json::trueUnlessFalse gives true, and neither throws,
// unlike the number readers.
void TestJsonReader::booleans_data()
{
    QTest::addColumn<std::string>("document");
    QTest::addColumn<bool>("trueOnlyForTrue");
    QTest::addColumn<bool>("trueUnlessFalse");
    QTest::newRow("true") << std::string(R"({"b": true})") << true << true;
    QTest::newRow("false") << std::string(R"({"b": false})") << false << false;
    QTest::newRow("text true") << std::string(R"({"b": "true"})") << false << true;
    // Text isn't interpreted: "false" in quotes is not the boolean false, so trueUnlessFalse still
    // gives true.
    QTest::newRow("text false") << std::string(R"({"b": "false"})") << false << true;
    QTest::newRow("one") << std::string(R"({"b": 1})") << false << true;
    QTest::newRow("zero") << std::string(R"({"b": 0})") << false << true;
    QTest::newRow("null") << std::string(R"({"b": null})") << false << true;
    QTest::newRow("missing") << std::string(R"({})") << false << true;
}

void TestJsonReader::booleans()
{
    QFETCH(std::string, document);
    QFETCH(bool, trueOnlyForTrue);
    QFETCH(bool, trueUnlessFalse);
    const Json obj = json::parseObject(document);
    QCOMPARE(json::boolean(obj, "b"), trueOnlyForTrue);
    QCOMPARE(json::trueUnlessFalse(obj, "b"), trueUnlessFalse);
}

void TestJsonReader::optionalFieldsTellMissingFromValue()
{
    const Json obj = json::parseObject(R"({"zero": 0, "nothing": null, "blank": "  ", "padded": " x "})");
    // A zero is a value and must not be mistaken for an absent field.
    QCOMPARE(json::optNumber(obj, "zero"), std::optional<double>(0.0));
    QCOMPARE(json::optNumber(obj, "nothing"), std::nullopt);
    QCOMPARE(json::optInteger(obj, "absent"), std::nullopt);
    QCOMPARE(json::optText(obj, "blank"), std::optional<QString>(u"  "_s));
    // Trimming comes before the emptiness test: two spaces shrink to nothing and count as missing,
    // while optText above hands them back unchanged.
    QCOMPARE(json::optTrimmedText(obj, "blank"), std::nullopt);
    QCOMPARE(json::optTrimmedText(obj, "padded"), std::optional<QString>(u"x"_s));
    // Numbers take their text form here as well, so 0 becomes "0" and counts as present.
    QCOMPARE(json::optTrimmedText(obj, "zero"), std::optional<QString>(u"0"_s));
}

void TestJsonReader::objectListFailsOnNonObjectsUnlessSkipping()
{
    const auto readName = [](const Json &element) { return json::text(element, "name"); };
    const Json mixed = json::parseObject(R"({"items": [{"name": "a"}, 3, null, {"name": "b"}]})");
    // Without the skip option, the 3 in second place is enough to fail the whole list; the objects
    // around it are not returned.
    QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)json::objectList<QString>(mixed, "items", readName));
    // Skipping drops both the 3 and the null, and the remaining objects keep their order.
    QCOMPARE(json::objectList<QString>(mixed, "items", readName, json::SkipNonObjects::Yes),
        (QList<QString> {u"a"_s, u"b"_s}));

    // A null or missing list reads as empty even in the strict mode, so callers can't tell it from
    // a list with no elements.
    const Json absent = json::parseObject(R"({"items": null})");
    QVERIFY(json::objectList<QString>(absent, "items", readName).isEmpty());
    QVERIFY(json::objectList<QString>(absent, "other", readName).isEmpty());

    // Skipping applies to elements only. A field that is itself not a list throws even with
    // SkipNonObjects::Yes.
    const Json notAList = json::parseObject(R"({"items": {"name": "a"}})");
    try {
        (void)json::objectList<QString>(notAList, "items", readName, json::SkipNonObjects::Yes);
        QFAIL("an object was read as a list");
    } catch (const ApiParseError &error) {
        QVERIFY(error.message().contains(u"\"items\""_s));
    }
}

void TestJsonReader::textListAndNestedObjects()
{
    const Json obj = json::parseObject(R"({"names": ["a", 2, null, true], "inner": {"k": 1}, "bad": 5})");
    // Unlike objectList, textList drops a null element without being asked, and it turns 2 and
    // true into text instead of failing.
    QCOMPARE(json::textList(obj, "names"), (QStringList {u"a"_s, u"2"_s, u"true"_s}));
    QVERIFY(json::textList(obj, "missing").isEmpty());
    QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)json::textList(obj, "inner"));
    const Json *inner = json::optObject(obj, "inner");
    // QVERIFY leaves the test on failure, so the pointer is not dereferenced when it is null.
    QVERIFY(inner);
    QCOMPARE(json::integer(*inner, "k"), 1);
    // A missing object gives a null pointer, but a present value of another type throws.
    QCOMPARE(json::optObject(obj, "missing"), nullptr);
    QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)json::optObject(obj, "bad"));
}

// validJson separates text that can't be parsed from text that parses but has something other than
// an object at the top.
void TestJsonReader::parseRejectsInvalidJsonAndNonObjects_data()
{
    QTest::addColumn<std::string>("document");
    QTest::addColumn<bool>("validJson");
    QTest::newRow("truncated") << std::string(R"({"a": )") << false;
    QTest::newRow("empty") << std::string() << false;
    QTest::newRow("trailing garbage") << std::string(R"({} x)") << false;
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is an ordinary "(" and can't continue it. The
    // literal isn't raw because the bytes need escapes.
    QTest::newRow("malformed utf-8 in a text") << std::string("{\"a\": \"\xC3\x28\"}") << false;
    QTest::newRow("top-level list") << std::string(R"([1, 2])") << true;
    QTest::newRow("top-level number") << std::string(R"(7)") << true;
}

// parseObject must throw for every row, while parse alone throws only for broken syntax and
// otherwise returns the list or number.
void TestJsonReader::parseRejectsInvalidJsonAndNonObjects()
{
    QFETCH(std::string, document);
    QFETCH(bool, validJson);
    QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)json::parseObject(document));
    if (validJson)
        QVERIFY(!json::parse(document).is_object());
    else
        QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)json::parse(document));
}

QTEST_GUILESS_MAIN(TestJsonReader)
#include "tst_json_reader.moc"
