#pragma once

#include "model/fingerprint/instant_fingerprint_log_item.h"

#include "platform/view.h"

#include <QVariant>

namespace platform {
class RefreshRunner;
class ShimmerEffect;
} // namespace platform

namespace corvantile {

class InstantFingerprintLogController;
class ScrollPlace;

// One day's instant-fingerprint requests of a branch: the summary ring, the status filter and a tile per request,
// with the calendar in the top bar and pull-to-refresh. The page owns its controller (the route has no binding).
class InstantFingerprintLogPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InstantFingerprintLogPage)

public:
    static constexpr double kRingDiameter = 92;

    explicit InstantFingerprintLogPage(const QVariant &argument, QWidget *parent = nullptr);
    ~InstantFingerprintLogPage() override;

    [[nodiscard]] InstantFingerprintLogController *controller() const { return _controller; }

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_calendarButton(QWidget *parent);
    void _buildLog(QWidget *content);
    [[nodiscard]] QWidget *_summaryCard(QWidget *parent) const;
    [[nodiscard]] QWidget *_summarySkeleton(QWidget *parent) const;
    [[nodiscard]] QWidget *_filterBar(QWidget *parent) const;
    [[nodiscard]] QWidget *_tile(const InstantFingerprintLogItem &item, QWidget *parent) const;
    [[nodiscard]] QWidget *_skeletonTile(QWidget *parent) const;

    InstantFingerprintLogController *_controller = nullptr;
    platform::ShimmerEffect *_shimmer = nullptr;
    platform::RefreshRunner *_refresh = nullptr;
    ScrollPlace *_place = nullptr;
};

} // namespace corvantile
