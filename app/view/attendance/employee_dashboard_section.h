#pragma once

#include "platform/shimmer_effect.h"
#include "platform/view.h"

#include <QPointer>

namespace corvantile {

class EmployeeHomeController;

// A part of the employee dashboard that is rebuilt on its own fields only: the header's avatar (the profile
// photo), the instant-fingerprint banner, the attendance card or the terminal notice, and the two hints.
class EmployeeDashboardSection final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeDashboardSection)

public:
    enum class Kind { avatar, instantFingerprintBanner, attendanceArea, delegateHint, faceHint };

    EmployeeDashboardSection(
        Kind kind, EmployeeHomeController *controller, platform::ShimmerEffect *shimmer, QWidget *parent = nullptr);
    ~EmployeeDashboardSection() override;

    // "0:00" at or below zero, else minutes ":" seconds with two digits.
    [[nodiscard]] static QString formatRemain(int seconds);

protected:
    void build(QWidget *content) override;

private:
    void _avatar(QWidget *content);
    void _banner(QWidget *content);
    void _attendanceArea(QWidget *content);
    void _delegateHint(QWidget *content);
    void _faceHint(QWidget *content);

    Kind _kind;
    QPointer<EmployeeHomeController> _controller;
    QPointer<platform::ShimmerEffect> _shimmer;
};

} // namespace corvantile
