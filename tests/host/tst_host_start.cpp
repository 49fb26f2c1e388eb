#include "main.h"
#include "main_host_window.h"
#include "register_native_services.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class HostStartTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsRightToLeftWindowAndQuitsWhenItCloses()
    {
        QApplication::setQuitOnLastWindowClosed(true);
        MainHostWindow window;
        registerNativeServices();
        corvantile::startApp(window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("كورفانتيل — المؤسسة"));
        QCOMPARE(window.layoutDirection(), Qt::RightToLeft);

        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        QTimer::singleShot(0, &window, &QWidget::close);
        QApplication::exec();
        QCOMPARE(quitting.count(), 1);
    }
};

QTEST_MAIN(HostStartTest)
#include "tst_host_start.moc"
