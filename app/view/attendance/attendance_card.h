#pragma once

#include "platform/shimmer_effect.h"
#include "platform/view.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <functional>

namespace corvantile {

class EmployeeHomeController;
enum class EmployeeWorkSitePresence;

// Where the employee's day stands, with one large button: a placeholder until the day is known, then before
// check-in, awaiting check-out with the countdown, the completed day, or a delegate on duty. A tap sends
// nothing itself: it runs the submit action, opens the delegate's visit task or explains in a snackbar.
class AttendanceCard final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AttendanceCard)

public:
    using SubmitAction = std::function<QCoro::Task<>()>;

    // The green-look picture and the muted one.
    static constexpr char kAllowedPicture[] = ":/assets/attendance_button.svg";
    static constexpr char kOtherPicture[] = ":/assets/attendance_button_muted.svg";

    AttendanceCard(EmployeeHomeController *controller, platform::ShimmerEffect *shimmer, SubmitAction submit,
        QWidget *parent = nullptr);
    ~AttendanceCard() override;

protected:
    void build(QWidget *content) override;

private:
    // Busy and presence as they were at build; the visit flags as they are now.
    void _handleTap(bool busy, bool isCheckIn, EmployeeWorkSitePresence presence);
    [[nodiscard]] QWidget *_attendanceCardShell(QWidget *content);
    void _placeholder(QWidget *card);
    void _actionState(QWidget *card, bool isCheckIn);

    QPointer<EmployeeHomeController> _controller;
    QPointer<platform::ShimmerEffect> _shimmer;
    SubmitAction _submit;
};

} // namespace corvantile
