/*
 * Checks that the secret store is left unloaded until a first window has painted. FirstFrameWatch
 * reports that paint once, and a read begun earlier stays suspended in its coroutine until a
 * window is shown.
 */
#include "platform/first_frame_watch.h"
#include "platform/lazy_secret_store.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

using namespace Qt::StringLiterals;
using platform::SecretStoreService;

class TestLazySecretStore final : public QObject
{
    Q_OBJECT

private slots:
    void firstFrameIsTheTurnAfterTheFirstPaint()
    {
        platform::FirstFrameWatch watch;
        const QSignalSpy painted(&watch, &platform::FirstFrameWatch::painted);
        QVERIFY(!watch.isPainted());
        QWidget window;
        window.resize(120, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(watch.isPainted());
        QCOMPARE(painted.size(), 1);
        // Another repaint must not count as a first frame again.
        window.update();
        QTest::qWait(0);
        QCOMPARE(painted.size(), 1);
    }

    // The system's secret service is not reached while the first window is being built.
    void aReadBeforeTheFirstFrameWaitsForIt()
    {
        platform::LazySecretStore store(u"corvantile-test"_s);
        std::optional<SecretStoreService::Answer> answer;
        // The lambda needs a name: its coroutine goes on using the captures after suspending, and
        // they live in the lambda object.
        auto reading = [&]() -> QCoro::Task<> { answer = co_await store.read(u"token"_s); };
        auto running = reading();
        // Gives a premature answer the chance to arrive before the test checks that there is none.
        QCoreApplication::processEvents();
        QVERIFY(!answer);
        QVERIFY(!store.isLoaded());

        QWidget window;
        window.resize(120, 80);
        window.show();
        QTRY_VERIFY(answer.has_value());
        QVERIFY(store.isLoaded());
        // Without a session bus the store answers, and says why it failed.
        QVERIFY(answer->status != SecretStoreService::Status::Failed || !answer->detail.isEmpty());
    }
};

QTEST_MAIN(TestLazySecretStore)
#include "tst_lazy_secret_store.moc"
