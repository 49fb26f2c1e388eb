#pragma once

#include "view/branch/branch_glyph.h"

#include "platform/chart_section.h"
#include "platform/view.h"

#include <QColor>
#include <QPointer>

namespace platform {
class DonutChart;
class RefreshRunner;
class ShimmerEffect;
} // namespace platform

namespace corvantile {

class BranchHomeController;
enum class BranchQuickActionKey;
enum class BranchDailyEventKey;

// The dashboard tab of the branch home: the branch button and the bell, the branch administrator's own
// attendance card, today's task and attendance cards with their donuts and badges, the quick actions, the
// employee of the month and the three daily events. One shimmer serves every placeholder while the figures load;
// the donuts live across rebuilds so that their changes animate.
class BranchDashboardTab final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchDashboardTab)

public:
    BranchDashboardTab(BranchHomeController *controller, QColor cardBackground, QWidget *parent = nullptr);
    ~BranchDashboardTab() override;

    [[nodiscard]] platform::ShimmerEffect *shimmer() const { return _shimmer; }
    [[nodiscard]] platform::RefreshRunner *refreshRunner() const { return _refresh; }

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] bool _loading() const;
    [[nodiscard]] QWidget *_header(QWidget *parent) const;
    [[nodiscard]] QWidget *_tasksCard(QWidget *parent, bool loading);
    [[nodiscard]] QWidget *_attendanceCard(QWidget *parent, bool loading);
    [[nodiscard]] QWidget *_insightShell(QWidget *parent, const QString &name) const;
    [[nodiscard]] QWidget *_badge(QWidget *parent, const QString &name, bool loading, const QString &text,
        const QColor &pill, const QColor &textColour) const;
    [[nodiscard]] QWidget *_donut(QPointer<platform::DonutChart> &donut, const platform::ChartSections &sections,
        const QString &centre, QWidget *parent);
    [[nodiscard]] QWidget *_quickActions(QWidget *parent) const;
    [[nodiscard]] QWidget *_employeeOfMonthBar(QWidget *parent) const;
    [[nodiscard]] QWidget *_eventRow(QWidget *parent, BranchDailyEventKey key, BranchGlyph::Shape glyph,
        const QColor &tint, const QColor &iconColour, const QString &line, bool loading) const;

    QPointer<BranchHomeController> _controller;
    QColor _cardBackground;
    platform::ShimmerEffect *_shimmer = nullptr;
    platform::RefreshRunner *_refresh = nullptr;
    QPointer<platform::DonutChart> _tasksDonut;
    QPointer<platform::DonutChart> _attendanceDonut;
    int _scrollValue = 0;
};

} // namespace corvantile
