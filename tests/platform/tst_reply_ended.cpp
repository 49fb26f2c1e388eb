/*
 * Checks that awaiting platform::replyEnded gives true for a finished reply and false when the
 * reply is destroyed first. A scripted peer either answers or stays silent, and a small coroutine
 * writes the outcome into locals that the test reads.
 */
#include "network/reply_ended.h"
#include "support/scripted_http_peer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using testsupport::ScriptedHttpPeer;

class TestReplyEnded final : public QObject
{
    Q_OBJECT

private slots:
    void waitEndsWhenTheReplyFinishesOrGoes_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("answered: true, and the reply is readable") << true;
        QTest::newRow("manager goes with the request unanswered: false at once") << false;
    }

    void waitEndsWhenTheReplyFinishesOrGoes()
    {
        QFETCH(bool, answered);
        ScriptedHttpPeer peer;
        ScriptedHttpPeer::Answer answer;
        answer.silent = !answered;
        peer.setAnswer(answer);
        auto manager = std::make_unique<QNetworkAccessManager>();
        QNetworkReply *reply = manager->get(QNetworkRequest(QUrl(peer.baseUrl() + u"/x"_s)));

        // Declared before the task, which holds references to both, so they outlive it. An empty
        // value means that the coroutine is still waiting.
        std::optional<bool> ended;
        int status = 0;
        // The state goes in as parameters: a coroutine lambda's captures die with the temporary lambda.
        auto task = [](QNetworkReply &awaited, std::optional<bool> &result, int &code) -> QCoro::Task<> {
            // After false the reply is already gone, so `awaited` may be touched only when the
            // result is true.
            result = (co_await platform::replyEnded(awaited)).toBool();
            if (*result)
                code = awaited.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        }(*reply, ended, status);

        // The request must have reached the peer first, so that the silent case destroys a reply
        // that is really under way.
        QTRY_COMPARE(peer.requests().size(), 1);
        if (answered) {
            QTRY_VERIFY(ended.has_value());
            QCOMPARE(*ended, true);
            QCOMPARE(status, 200);
        } else {
            QVERIFY(!ended.has_value());
            // The manager owns its replies, so this deletes the reply too. The next check does not
            // run the event loop: the coroutine has to resume during the deletion.
            manager.reset();
            QCOMPARE(ended, std::optional(false));
        }
        QVERIFY(task.isReady());
    }
};

QTEST_GUILESS_MAIN(TestReplyEnded)
#include "tst_reply_ended.moc"
