#pragma once

#include "platform/view.h"

#include <QPointer>

namespace platform {
class RefreshRunner;
}

namespace corvantile {

class BranchesController;
class BranchesListView;
class BranchesTutorialOverlay;

// "/branches": the organisation's branches as cards with pull to refresh (also on the loading and empty states),
// the add button, and the first-use tutorial over the whole window.
class BranchesPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchesPage)

public:
    explicit BranchesPage(QWidget *parent = nullptr);
    ~BranchesPage() override;

    [[nodiscard]] BranchesListView *listView() const;
    [[nodiscard]] BranchesTutorialOverlay *tutorialOverlay() const;

protected:
    void build(QWidget *content) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    [[nodiscard]] BranchesController *_controller();
    [[nodiscard]] QWidget *_body(QWidget *parent);
    [[nodiscard]] QWidget *_cards(QWidget *parent, bool canDelete);
    [[nodiscard]] QWidget *_state(QWidget *parent, bool loading);
    [[nodiscard]] QWidget *_addButton(QWidget *parent);
    void _scheduleTutorial();
    void _showTutorialStep();
    [[nodiscard]] std::optional<QRect> _inWindow(const QRect &inViewport) const;

    QPointer<BranchesController> _ctl;
    platform::RefreshRunner *_runner = nullptr;
    QPointer<BranchesListView> _list;
    QPointer<BranchesTutorialOverlay> _overlay;
    int _scrollOffset = 0;
};

} // namespace corvantile
