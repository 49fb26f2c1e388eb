#pragma once

#include "platform/view.h"

#include <QListView>

#include <QPointer>

namespace platform {
class RefreshRunner;
}

namespace corvantile {

class BranchAdminsController;

// "/branch/branch-admins": the organisation's branch administrators as cards in a list that pulls to refresh,
// with loading, error and empty states and the add button.
class BranchAdminsPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchAdminsPage)

public:
    explicit BranchAdminsPage(QWidget *parent = nullptr);
    ~BranchAdminsPage() override;

    [[nodiscard]] QListView *listView() const { return _list; }

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] BranchAdminsController *_controller();
    [[nodiscard]] QWidget *_body(QWidget *parent);
    [[nodiscard]] QWidget *_cards(QWidget *parent);
    [[nodiscard]] QWidget *_message(QWidget *parent, const QString &text);
    [[nodiscard]] QWidget *_addButton(QWidget *parent);

    QPointer<BranchAdminsController> _ctl;
    platform::RefreshRunner *_runner = nullptr;
    QPointer<QListView> _list;
};

} // namespace corvantile
