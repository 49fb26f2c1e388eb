#pragma once

#include "platform/view.h"

#include <QPointer>

namespace corvantile {

class BranchHomeController;

// The white side panel of the branch home: five tiles, the one of navIndex drawn selected. A tap selects its
// tab, also when it is selected already (the tab then reloads).
class BranchSideNavigation final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchSideNavigation)

public:
    static constexpr int kTileAnimationMs = 200;

    explicit BranchSideNavigation(BranchHomeController *controller, QWidget *parent = nullptr);
    ~BranchSideNavigation() override;

protected:
    void build(QWidget *content) override;

private:
    static constexpr double kLabelSize = 15;
    [[nodiscard]] static int _panelWidth();

    QPointer<BranchHomeController> _controller;
    // The tile the last build drew selected (-1 before the first): a change is animated from it.
    int _shownIndex = -1;
};

} // namespace corvantile
