#pragma once

#include <QByteArray>
#include <QTest>

#include <nlohmann/json.hpp>

#include <string>

// QCOMPARE cannot print JSON values; this names both sides on failure.
#define COMPARE_JSON(actual, expected)                                                                                 \
    do {                                                                                                               \
        const nlohmann::ordered_json actualValue = (actual);                                                           \
        const nlohmann::ordered_json expectedValue = (expected);                                                       \
        QVERIFY2(actualValue == expectedValue, (actualValue.dump() + " != " + expectedValue.dump()).c_str());          \
    } while (false)

namespace testsupport {

// A sent or received body as JSON text in one spelling: no blanks, \u escapes resolved, 3 and 3.0 kept apart. Keys
// stay in the order sent, or with anyKeyOrder are sorted. "<empty>" for no body, "<not JSON>" when it does not parse.
inline std::string canonicalJsonBody(const std::string &body, bool anyKeyOrder)
{
    if (body.empty())
        return "<empty>";
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(body, nullptr, false);
    if (parsed.is_discarded())
        return "<not JSON>";
    return anyKeyOrder ? nlohmann::json::parse(parsed.dump()).dump() : parsed.dump();
}

inline std::string canonicalJsonBody(const QByteArray &body, bool anyKeyOrder)
{
    return canonicalJsonBody(body.toStdString(), anyKeyOrder);
}

} // namespace testsupport

// A body against the JSON text it must hold, keys in the order written (where that order is fixed).
#define COMPARE_JSON_BODY(body, expectedText)                                                                          \
    do {                                                                                                               \
        const std::string actualBody = testsupport::canonicalJsonBody((body), false);                                  \
        const std::string expectedBody = testsupport::canonicalJsonBody(std::string(expectedText), false);             \
        QVERIFY2(actualBody == expectedBody, (actualBody + " != " + expectedBody).c_str());                            \
    } while (false)

// The same with the keys of every object in any order.
#define COMPARE_JSON_BODY_ANY_ORDER(body, expectedText)                                                                \
    do {                                                                                                               \
        const std::string actualBody = testsupport::canonicalJsonBody((body), true);                                   \
        const std::string expectedBody = testsupport::canonicalJsonBody(std::string(expectedText), true);              \
        QVERIFY2(actualBody == expectedBody, (actualBody + " != " + expectedBody).c_str());                            \
    } while (false)
