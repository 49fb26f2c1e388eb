#pragma once

#include "model/branches/branch_admin_action_log_row.h"

#include "platform/view.h"

#include <QPointer>

class QScrollArea;

namespace corvantile {

class BranchAdminActionsLogController;

// The filter card and the list area of the action log; rebuilt on its own as the controller's state changes, so
// the period segments above it keep their animation.
class BranchAdminActionsLogBody final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminActionsLogBody)

public:
    // The next page is asked for within this distance of the list's end.
    static constexpr int kLoadMoreDistance = 300;

    explicit BranchAdminActionsLogBody(BranchAdminActionsLogController *controller, QWidget *parent = nullptr);
    ~BranchAdminActionsLogBody() override;

    // The bottom sheet with the action's title and its values before and after, as JSON left to right.
    static void openDetails(const BranchAdminActionLogRow &row);

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_filterCard(QWidget *parent);
    [[nodiscard]] QWidget *_listArea(QWidget *parent);
    [[nodiscard]] QWidget *_cards(QWidget *parent, const QList<BranchAdminActionLogRow> &rows);
    [[nodiscard]] QWidget *_message(QWidget *parent, const QString &text);
    void _loadMoreIfNearEnd();

    QPointer<BranchAdminActionsLogController> _controller;
    QPointer<QScrollArea> _scroll;
    int _scrollValue = 0;
};

} // namespace corvantile
