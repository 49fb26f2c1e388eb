/*
 * Checks the nesting counter on raw text with a fixed limit of three, where exactly three levels
 * still pass. The rows include broken JSON, since the count must work before any parsing.
 */
#include "platform/json_depth.h"

#include <QTest>

#include <string>

class JsonDepthTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countsNestingOutsideStrings_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("tooDeep");
        const auto nested = [](const QByteArray &open, const QByteArray &inner, const QByteArray &close, int depth) {
            return open.repeated(depth) + inner + close.repeated(depth);
        };
        QTest::newRow("three levels under a limit of three") << QByteArray("{\"a\": [{\"b\": 1}]}") << false;
        // Object, array, object, array: the fourth opening passes the limit.
        QTest::newRow("four levels past a limit of three") << QByteArray("{\"a\": [{\"b\": [1]}]}") << true;
        // Seven brackets open in total, but never more than three at once.
        QTest::newRow("closed levels do not add up") << QByteArray("[[[1]], [[2]], [{\"x\": 3}]]") << false;
        QTest::newRow("brackets inside a text do not count") << QByteArray("[\"[[[[{{{{\"]") << false;
        // The bytes are a backslash and a quote, so the string goes on and hides the four
        // brackets. Depth stays 1.
        QTest::newRow("an escaped quote keeps the text open") << QByteArray("[\"a\\\"[[[[\", 1]") << false;
        // Here the two backslashes pair up, so the quote ends the string and the three arrays
        // inside the outer one reach depth 4.
        QTest::newRow("an escaped backslash closes the text") << QByteArray("[\"a\\\\\", [[[1]]]]") << true;
        QTest::newRow("a key is a text too") << QByteArray("{\"[[[[\": {\"}}}}\": 1}}") << false;
        QTest::newRow("100,000 open arrays") << nested("[", "", "]", 100000) << true;
        QTest::newRow("an unclosed nesting past the limit") << QByteArray("[[[[") << true;
        QTest::newRow("an unclosed text hides what follows") << QByteArray("[\"[[[[[") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void countsNestingOutsideStrings()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, tooDeep);
        const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
        QCOMPARE(platform::jsonNestedDeeperThan(view, 3), tooDeep);
    }
};

QTEST_GUILESS_MAIN(JsonDepthTest)
#include "tst_json_depth.moc"
