/*
 * Checks where a leave of some hours lies against a shift, how many punches follow from that, and
 * which message and hint the employee gets. A leave inside the shift needs two punches, one that
 * overlaps the shift from its start or up to its end needs one, and one outside the shift or
 * without a valid length needs none. Qt Test runs a test function once for each row of the
 * function with the same name plus "_data", and QFETCH reads the columns by name, so names and
 * types must agree between the two. A language scope is set up before each evaluation, because the
 * texts are compared word for word.
 */
#include "rules/timed_leave_evaluation.h"
#include "support/text_language.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

class TimedLeaveEvaluationTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void punchesFollowWhereTheLeaveLiesInTheShift_data()
    {
        QTest::addColumn<QString>("shiftStart");
        QTest::addColumn<QString>("shiftEnd");
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<int>("punches");
        QTest::addColumn<QStringList>("arabic"); // message, hint
        QTest::addColumn<QStringList>("kurdish");
        // Each list holds the message first and the hint second, the order in which the test
        // builds its own list from the result.
        struct Texts
        {
            QStringList arabic;
            QStringList kurdish;
        };
        const QString policy = u"يُعالَج الحضور حسب سياسة الإجازات الزمنية."_s;
        const QString policyKurdish = u"هاتن بە گوێرەی سیاسەتی مۆڵەتی کاتی مامەڵە دەکرێت"_s;
        const Texts within {{u"إجازة أثناء الدوام: بصمتين (خروج/دخول)."_s, policy},
            {u"مۆڵەت لە ناو دەوام: دوو پەنجە (چوونەدەرەوە/هاتنەوە)"_s, policyKurdish}};
        const Texts fromStart {{u"إجازة من بداية الدوام: بصمة واحدة (دخول بعد الإجازة)."_s, policy},
            {u"مۆڵەت لە دەستپێکی دەوام: یەک پەنجە (هاتن دوای مۆڵەت)"_s, policyKurdish}};
        const Texts toEnd {
            {u"إجازة حتى نهاية الدوام: بصمة واحدة فقط."_s, u"لا يُحسب خصم على فترة بعد الإجازة لأنها نهاية الدوام."_s},
            {u"مۆڵەت تا کۆتایی دەوام: تەنها یەک پەنجە"_s,
                u"هیچ کەمکردنەوەیەک بۆ ماوەی دوای مۆڵەت ناژمێردرێت چونکە کۆتایی دەوامە"_s}};
        const Texts before {{u"وقت الإجازة قبل بداية الدوام الرسمي؛ لا توجد بصمات مطلوبة لهذه الفترة."_s,
                                u"عدّل أوقات الإجازة لتبدأ من بداية الدوام أو أثناءه."_s},
            {u"کاتی مۆڵەت پێش دەستپێکی دەوامی فەرمییە؛ هیچ پەنجەیەک پێویست نییە"_s,
                u"کاتی مۆڵەت بگۆڕە بۆ دەستپێک یان ناو دەوام"_s}};
        const Texts after {{u"وقت الإجازة بعد نهاية الدوام الرسمي؛ لا توجد بصمات مطلوبة لهذه الفترة."_s,
                               u"عدّل أوقات الإجازة لتقع ضمن الدوام أو حتى نهايته."_s},
            {u"کاتی مۆڵەت دوای کۆتایی دەوامی فەرمییە؛ هیچ پەنجەیەک پێویست نییە"_s,
                u"کاتی مۆڵەت بگۆڕە بۆ ناو دەوام یان تا کۆتایی"_s}};
        const Texts invalid {{u"وقت الإجازة غير صالح (النهاية يجب أن تكون بعد البداية)."_s, u"لم يتم التنفيذ."_s},
            {u"کاتی مۆڵەت دروست نییە (کۆتایی دەبێت دوای دەستپێک بێت)"_s, u"جێبەجێ نەکرا"_s}};
        // The stream order must match the order of the addColumn calls, since Qt Test assigns row
        // values to columns by position.
        const auto row = [](const char *name, const QString &shiftStart, const QString &shiftEnd, int h1, int m1,
                             int h2, int m2, int punches, const Texts &texts) {
            QTest::newRow(name) << shiftStart << shiftEnd << QTime(h1, m1) << QTime(h2, m2) << punches << texts.arabic
                                << texts.kurdish;
        };
        const QString nine = u"09:00"_s;
        const QString five = u"17:00"_s;
        row("day: inside the shift", nine, five, 10, 0, 12, 0, 2, within);
        row("day: starting at the shift start", nine, five, 9, 0, 11, 0, 1, fromStart);
        // Starting early changes nothing: 08:00 to 11:00 overlaps the shift from 09:00, so the
        // only punch is the entry after the leave.
        row("day: starting before the shift", nine, five, 8, 0, 11, 0, 1, fromStart);
        // Touching the shift start is no overlap. A leave ending at 09:00 takes nothing from a
        // shift that starts at 09:00.
        row("day: ending at the shift start", nine, five, 7, 0, 9, 0, 0, before);
        row("day: ending at the shift end", nine, five, 15, 0, 17, 0, 1, toEnd);
        // This leave covers both edges, and the end decides: 08:00 to 18:00 gets the end-of-shift
        // texts, not those for a leave from the start.
        row("day: covering the whole shift", nine, five, 8, 0, 18, 0, 1, toEnd);
        row("day: starting at the shift end", nine, five, 17, 0, 18, 0, 0, after);
        row("day: no length", nine, five, 12, 0, 12, 0, 0, invalid);
        // On a day shift an end before the start is an error. Only a shift that itself crosses
        // midnight lets the leave wrap, as the night rows show.
        row("day: no wrap past midnight", nine, five, 12, 0, 10, 0, 0, invalid);
        const QString ten = u"22:00"_s;
        const QString six = u"06:00"_s;
        row("night: across midnight", ten, six, 23, 0, 1, 0, 2, within);
        // 02:00 is earlier than the 22:00 start, so it belongs to the following day and lies
        // between 22:00 and 06:00.
        row("night: after midnight", ten, six, 2, 0, 4, 0, 2, within);
        row("night: past the shift end", ten, six, 5, 0, 7, 0, 1, toEnd);
        row("night: the whole shift", ten, six, 22, 0, 6, 0, 1, toEnd);
        // 22:30 is before 23:00, so it is taken as the next day's 22:30. That is past the 06:00
        // shift end, and the leave therefore runs to the end of the shift.
        row("night: end before start wraps a day", ten, six, 23, 0, 22, 30, 1, toEnd);
        // 21:00 is earlier than 22:00 and so moves to the next day, where the shift has ended at
        // 06:00. The result is "after", not "before" or a leave from the start.
        row("night: before the start counts on the next day", ten, six, 21, 0, 23, 0, 0, after);
        row("night: from the shift end", ten, six, 6, 0, 7, 0, 0, after);
        // Equal start and end times mean a shift of 24 hours, not one of no length, so 10:00 to
        // 12:00 lies inside it.
        row("24-hour shift", nine, nine, 10, 0, 12, 0, 2, within);
        // With both ends replaced by the defaults, 07:00 to 08:00 is over before 09:00.
        row("unreadable shift texts are 09:00 to 17:00", u""_s, u"late"_s, 7, 0, 8, 0, 0, before);
        // Each end falls back on its own: the readable 09:00 stays, "25" becomes 17:00, and a
        // leave until 17:00 reaches the shift end.
        row("unreadable shift end is 17:00", nine, u"25"_s, 16, 0, 17, 0, 1, toEnd);
    }

    // In both interface languages: a swap of two translations shows.
    void punchesFollowWhereTheLeaveLiesInTheShift()
    {
        QFETCH(QString, shiftStart);
        QFETCH(QString, shiftEnd);
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(int, punches);
        QFETCH(QStringList, arabic);
        QFETCH(QStringList, kurdish);
        for (const bool inKurdish : {false, true}) {
            // Must be a named local that lives through the evaluation below. A temporary would be
            // gone before the texts are made.
            const testsupport::TextLanguageScope language(inKurdish);
            const TimedLeaveEvaluation result = evaluateTimedLeave(start, end, shiftStart, shiftEnd);
            QCOMPARE(result.punches.size(), punches);
            QCOMPARE((QStringList {result.message, result.hint}), inKurdish ? kurdish : arabic);
        }
    }

    void textsFollowTheLocalisation_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("hint");
        QTest::newRow("kurdish, invalid")
            << true << QTime(12, 0) << u"کاتی مۆڵەت دروست نییە (کۆتایی دەبێت دوای دەستپێک بێت)"_s << u"جێبەجێ نەکرا"_s;
        QTest::newRow("kurdish, within") << true << QTime(10, 0)
                                         << u"مۆڵەت لە ناو دەوام: دوو پەنجە (چوونەدەرەوە/هاتنەوە)"_s
                                         << u"هاتن بە گوێرەی سیاسەتی مۆڵەتی کاتی مامەڵە دەکرێت"_s;
        QTest::newRow("arabic, invalid") << false << QTime(12, 0)
                                         << u"وقت الإجازة غير صالح (النهاية يجب أن تكون بعد البداية)."_s
                                         << u"لم يتم التنفيذ."_s;
    }

    void textsFollowTheLocalisation()
    {
        QFETCH(bool, kurdish);
        QFETCH(QTime, start);
        QFETCH(QString, message);
        QFETCH(QString, hint);
        const testsupport::TextLanguageScope language(kurdish);
        // The end is fixed at 12:00, so a row picks its case by the start alone: 12:00 gives a
        // leave of no length, 10:00 one inside the shift.
        const TimedLeaveEvaluation result = evaluateTimedLeave(start, QTime(12, 0), u"09:00"_s, u"17:00"_s);
        QCOMPARE(result.message, message);
        QCOMPARE(result.hint, hint);
    }
};

QTEST_GUILESS_MAIN(TimedLeaveEvaluationTest)
#include "tst_timed_leave_evaluation.moc"
