#pragma once

#include "controller/attendance/attendance_prompts.h"

#include <QWidget>

namespace corvantile {

class FaceCameraCaptureFlow;

// The employee's own check-in or check-out: the face photo flow posting one attendance record with the position.
class AttendanceFaceCapturePage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AttendanceFaceCapturePage)

public:
    explicit AttendanceFaceCapturePage(const AttendanceFaceCaptureRequest &request, QWidget *parent = nullptr);
    ~AttendanceFaceCapturePage() override;

    [[nodiscard]] FaceCameraCaptureFlow *flow() const { return _flow; }

    [[nodiscard]] static QString actionLabel(const QString &attendanceType);
    [[nodiscard]] static QString successText(const QString &attendanceType, bool withPosition);

private:
    FaceCameraCaptureFlow *_flow = nullptr;
};

} // namespace corvantile
