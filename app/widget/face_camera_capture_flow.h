#pragma once

#include "widget/face_capture_submit_result.h"

#include "platform/camera_service.h"
#include "platform/observable.h"
#include "platform/view.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class CameraSession;
}

namespace corvantile {

class FaceCameraPreview;

struct FaceCameraCaptureFlowOptions
{
    QString title;
    QString hint;
    QString actionLabel;
    // The caller's submission of the photo (JPEG as base64).
    std::function<QCoro::Task<FaceCaptureSubmitResult>(QString)> onSubmit;
    // Runs after a successful submission, before the success is shown.
    std::function<QCoro::Task<>()> onSuccess;
    platform::CameraResolution resolution = platform::CameraResolution::High;
    QString successText;
    // Shown above the status banner; the flow takes it.
    QWidget *header = nullptr;
};

// The face photo screen body: opens the front camera (else the first one), shows the live picture under an oval
// guide, takes one still on the action button, hands it to the caller's submission and shows the outcome. Back
// is refused while a photo is being taken or submitted. The camera is released when the flow goes.
class FaceCameraCaptureFlow final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FaceCameraCaptureFlow)

public:
    using Options = FaceCameraCaptureFlowOptions;

    explicit FaceCameraCaptureFlow(Options options, QWidget *parent = nullptr);
    ~FaceCameraCaptureFlow() override;

    platform::Observable<FaceCapturePhase> phase {FaceCapturePhase::initializing};
    platform::Observable<QString> statusText;
    platform::Observable<std::optional<QString>> detailText;
    platform::Observable<std::optional<QString>> successMessage;

    [[nodiscard]] bool isBusy() const;
    [[nodiscard]] bool hasCamera() const { return _session != nullptr; }

Q_SIGNALS:
    void cameraOpened();

protected:
    void build(QWidget *content) override;
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<> _initializeCamera();
    QCoro::Task<> _captureAndSubmit();
    void _handleFailure(const QString &text);
    void _retryCapture();
    void _openAppSettings();
    void _closeWithSuccess();
    [[nodiscard]] bool _cameraReady() const;
    void _disposeSession();
    void _guardPops();
    [[nodiscard]] QWidget *_buildAppBar(QWidget *parent);
    [[nodiscard]] QWidget *_buildPreview(QWidget *parent);
    [[nodiscard]] QWidget *_buildBottomPanel(QWidget *parent);
    [[nodiscard]] QWidget *_buildStatusBanner(QWidget *parent);
    [[nodiscard]] QWidget *_buildActions(QWidget *parent);

    Options _options;
    std::shared_ptr<platform::CameraService> _camera;
    std::unique_ptr<platform::CameraSession> _session;
    QPointer<FaceCameraPreview> _preview;
    QImage _lastFrame;
    bool _popsGuarded = false;
};

} // namespace corvantile
