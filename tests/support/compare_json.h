#pragma once

#include <QTest>

#include <nlohmann/json.hpp>

// QCOMPARE cannot print JSON values; this names both sides on failure.
#define COMPARE_JSON(actual, expected)                                                                                 \
    do {                                                                                                               \
        const nlohmann::ordered_json actualValue = (actual);                                                           \
        const nlohmann::ordered_json expectedValue = (expected);                                                       \
        QVERIFY2(actualValue == expectedValue, (actualValue.dump() + " != " + expectedValue.dump()).c_str());          \
    } while (false)
