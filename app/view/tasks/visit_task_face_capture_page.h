#pragma once

#include "controller/tasks/tasks_prompts.h"

#include <QWidget>

namespace corvantile {

class FaceCameraCaptureFlow;

// The face check-in at one stop of a visit task: the shared face flow (medium resolution) posting the photo with
// the position resolved at the moment of sending.
class VisitTaskFaceCapturePage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VisitTaskFaceCapturePage)

public:
    explicit VisitTaskFaceCapturePage(VisitFaceCaptureRequest request, QWidget *parent = nullptr);
    ~VisitTaskFaceCapturePage() override;

    [[nodiscard]] FaceCameraCaptureFlow *flow() const { return _flow; }

private:
    QCoro::Task<> _refreshGpsInBackground();

    VisitFaceCaptureRequest _request;
    FaceCameraCaptureFlow *_flow = nullptr;
};

} // namespace corvantile
