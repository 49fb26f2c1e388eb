/*
 * Runs the employee list model against a scripted HTTP peer and follows the opacity of one avatar
 * from request to arrival or failure. The image cache is a process-wide singleton, so it is
 * emptied before and after every data row, and each row gets its own fakes and peer. The test
 * listens to dataChanged, asks for the picture, lets the event loop run until the outcome shows,
 * then checks the recorded opacities.
 */
#include "core/network_image_cache.h"
#include "support/fake_platform_services.h"
#include "support/scripted_http_peer.h"
#include "widget/cached_net_image.h"
#include "widget/selectable_employee_list_model.h"

#include <QBuffer>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

class TestSelectableEmployeeListModel final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        _fakes = std::make_unique<testsupport::FakePlatformServices>();
        NetworkImageCache::instance().reset();
        _peer = std::make_unique<testsupport::ScriptedHttpPeer>();
        _peer->setResponder([](const testsupport::ScriptedHttpPeer::Request &request) {
            testsupport::ScriptedHttpPeer::Answer answer;
            // The path decides the outcome: "/face/1.png" gets an 8x8 PNG, while "/gone/1.png"
            // ends here with a 404 and an empty body.
            if (!request.target.startsWith("/face")) {
                answer.status = 404;
                return answer;
            }
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::darkBlue);
            // The buffer writes straight into the answer's body, so the encoded PNG needs no
            // further copying.
            QBuffer buffer(&answer.body);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            answer.headers = {{"Content-Type", "image/png"}};
            return answer;
        });
    }
    void cleanup()
    {
        NetworkImageCache::instance().reset();
        _peer.reset();
        _fakes.reset();
    }

    // An arrived avatar starts transparent and fades in to full over the shared image fade; a failed one
    // never shows.
    void avatarFadesInOnceArrived_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("arrives");
        QTest::newRow("picture") << u"/face/1.png"_s << true;
        QTest::newRow("missing picture") << u"/gone/1.png"_s << false;
    }
    void avatarFadesInOnceArrived()
    {
        QFETCH(QString, path);
        QFETCH(bool, arrives);
        SelectableEmployee employee;
        employee.id = u"7"_s;
        employee.fullName = u"سارا"_s;
        employee.profileImageUrl = _peer->baseUrl() + path;
        SelectableEmployeeListModel model;
        model.setEmployees({employee});
        const QModelIndex row = model.index(0);
        QList<double> steps;
        // Connected before the request so that the first step, at opacity 0, is recorded too.
        connect(&model, &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                if (roles.contains(SelectableEmployeeListModel::PictureOpacityRole))
                    steps.append(row.data(SelectableEmployeeListModel::PictureOpacityRole).toDouble());
            });
        QCOMPARE(row.data(SelectableEmployeeListModel::PictureOpacityRole).toDouble(), 0.0);
        model.requestPicture(0);
        if (!arrives) {
            // Waiting for the failure first gives the checks below their meaning, since they would
            // also hold while the request was still pending.
            QTRY_VERIFY(model.pictureFailed(*employee.profileImageUrl));
            QVERIFY(!row.data(SelectableEmployeeListModel::PictureRole).isValid());
            QCOMPARE(row.data(SelectableEmployeeListModel::PictureOpacityRole).toDouble(), 0.0);
            QVERIFY(steps.isEmpty());
            return;
        }
        QTRY_VERIFY(row.data(SelectableEmployeeListModel::PictureRole).isValid());
        QTRY_COMPARE(row.data(SelectableEmployeeListModel::PictureOpacityRole).toDouble(), 1.0);
        // Equal neighbours are allowed but no step back: 0, 0.4, 0.4, 1 passes, while 0, 0.6, 0.5,
        // 1 fails.
        QVERIFY(steps.size() >= 2);
        QCOMPARE(steps.first(), 0.0);
        QCOMPARE(steps.last(), 1.0);
        QVERIFY(std::is_sorted(steps.cbegin(), steps.cend()));
        // Reading the roles repeatedly during the fade must not fetch the picture again.
        QCOMPARE(_peer->requests().size(), 1);
    }

private:
    std::unique_ptr<testsupport::FakePlatformServices> _fakes;
    std::unique_ptr<testsupport::ScriptedHttpPeer> _peer;
};

QTEST_MAIN(TestSelectableEmployeeListModel)
#include "tst_selectable_employee_list_model.moc"
