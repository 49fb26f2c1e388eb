/*
 * Sends requests from a real HttpSession to a scripted peer and checks two ways they end without a
 * usable answer: cancelled by the caller, or stopped by the size cap. Both come back as an
 * HttpAnswer with its failure set, not as an exception.
 */
#include "platform/network_kit.h"
#include "support/await_task.h"
#include "support/scripted_http_peer.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using platform::HttpAnswer;
using testsupport::ScriptedHttpPeer;

class TestHttpSession final : public QObject
{
    Q_OBJECT

private slots:
    void anAbortedRequestEndsCancelled_data()
    {
        QTest::addColumn<bool>("beforeSending");
        QTest::addColumn<int>("requestsSeen");
        QTest::newRow("aborted before it leaves: never sent") << true << 0;
        QTest::newRow("aborted on its way: the peer saw it") << false << 1;
    }

    void anAbortedRequestEndsCancelled()
    {
        QFETCH(bool, beforeSending);
        QFETCH(int, requestsSeen);
        ScriptedHttpPeer peer;
        ScriptedHttpPeer::Answer silent;
        // With no reply from the peer, the abort is what ends the request and no answer can race
        // it.
        silent.silent = true;
        peer.setAnswer(silent);
        const std::unique_ptr<platform::HttpSession> session = platform::makeHttpSession();
        QVERIFY(session);
        platform::HttpRequest request;
        request.url = QUrl(peer.baseUrl() + u"/tile.png"_s);
        request.abort = std::make_shared<platform::HttpAbort>();
        if (beforeSending)
            request.abort->abort();
        // The request is moved into send, so a second owner of the abort handle is kept to trigger
        // it afterwards.
        const std::shared_ptr<platform::HttpAbort> abort = request.abort;
        QCoro::Task<HttpAnswer> sending = session->send(std::move(request));
        if (!beforeSending) {
            // Waits until the peer has the request. An earlier abort could stop it before sending,
            // which is the other row's case.
            QTRY_COMPARE(peer.requests().size(), 1);
            abort->abort();
        }
        const HttpAnswer answer = testsupport::awaitTask(std::move(sending));
        QCOMPARE(answer.failure, HttpAnswer::Failure::cancelled);
        QCOMPARE(answer.status, 0);
        QCOMPARE(peer.requests().size(), requestsSeen);
    }

    void anAnswerOverTheCapStopsAsTooLarge()
    {
        ScriptedHttpPeer peer;
        ScriptedHttpPeer::Answer large;
        large.body = QByteArray(4096, 'x');
        peer.setAnswer(large);
        const std::unique_ptr<platform::HttpSession> session = platform::makeHttpSession();
        platform::HttpRequest request;
        request.url = QUrl(peer.baseUrl() + u"/big"_s);
        // The 4096-byte body is four times this cap, and none of it may be handed over, not even
        // the first 1024 bytes.
        request.maxAnswerBytes = 1024;
        const HttpAnswer answer = testsupport::awaitTask(session->send(std::move(request)));
        QCOMPARE(answer.failure, HttpAnswer::Failure::tooLarge);
        QVERIFY(answer.body.isEmpty());
    }
};

QTEST_MAIN(TestHttpSession)
#include "tst_http_session.moc"
