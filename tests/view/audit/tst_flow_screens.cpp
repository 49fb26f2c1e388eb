#include "audit_allow_list.h"
#include "flow_visit.h"

#include "support/dev_server_fixture.h"
#include "support/stand_in_test.h"

#include "platform/demo_camera_service.h"
#include "platform/plugin_registry.h"

#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The drawn face the demo camera shows when the client runs for a demo.
QImage drawnFace()
{
    QImage frame(QSize(1280, 720), QImage::Format_RGB32);
    frame.fill(Qt::white);
    QSvgRenderer renderer(u":/demo/camera_face.svg"_s);
    QPainter painter(&frame);
    renderer.render(&painter);
    return frame;
}

} // namespace

// The screens only a step of a flow shows: the face photo of the own attendance and of a visit stop, through the
// demo camera, and what the profiles' face tiles open.
class TestFlowScreens final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the application sets it for every window.
        QApplication::setLayoutDirection(Qt::RightToLeft);
        startStandIn();
        platform::PluginRegistry::instance().put<platform::CameraService>(
            std::make_shared<platform::DemoCameraService>(QList<QImage> {drawnFace()}));
    }
    void cleanupTestCase()
    {
        platform::PluginRegistry::instance().remove<platform::CameraService>();
        qInfo().noquote() << _tally.summary();
    }

    void everyFaceCaptureStepKeepsTheRules_data() { testsupport::addFlowRows(testsupport::faceCaptureVisits()); }
    void everyFaceCaptureStepKeepsTheRules() { testsupport::auditFlowRow(*_server, _tally); }

    void everyVisitStopStepKeepsTheRules_data() { testsupport::addFlowRows(testsupport::visitStopVisits()); }
    void everyVisitStopStepKeepsTheRules() { testsupport::auditFlowRow(*_server, _tally); }

private:
    testsupport::AuditTally _tally;
};

QTEST_MAIN(TestFlowScreens)
#include "tst_flow_screens.moc"
