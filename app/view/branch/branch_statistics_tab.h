#pragma once

#include "platform/view.h"

#include <QPointer>

namespace platform {
class RefreshRunner;
} // namespace platform

namespace corvantile {

class BranchHomeController;
class BranchStatisticsController;

// The statistics tab of the branch home: the hub of one month (month bar, three preview chips, two report
// entries) or, in its place, the embedded monthly report that an entry opened. The embedded report lives until
// the next statistics tick or the way back, also across rebuilds.
class BranchStatisticsTab final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchStatisticsTab)

public:
    explicit BranchStatisticsTab(BranchHomeController *home, QWidget *parent = nullptr);
    ~BranchStatisticsTab() override;

    [[nodiscard]] BranchStatisticsController &controller() const { return *_controller; }

protected:
    void build(QWidget *content) override;

private:
    void _buildHub(QWidget *content);
    void _buildReport(QWidget *content);
    [[nodiscard]] QWidget *_monthBar(QWidget *parent);
    [[nodiscard]] QWidget *_previewTotals(QWidget *parent, bool wide);
    [[nodiscard]] QWidget *_entryCard(QWidget *parent, const QString &name, int glyph, const QColor &tint,
        const QString &title, const QString &subtitle, void (BranchStatisticsController::*open)());

    BranchStatisticsController *_controller = nullptr;
    platform::RefreshRunner *_refresh = nullptr;
    QPointer<QWidget> _report;
};

} // namespace corvantile
