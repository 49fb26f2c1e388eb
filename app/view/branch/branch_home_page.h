#pragma once

#include <QPointer>
#include <QWidget>

class QStackedWidget;

namespace corvantile {

class BranchHomeController;

// The page of "/branch/home": the side navigation at the right-hand edge and, beside it, the five tabs, all kept
// built so that each keeps its state; only the tab of navIndex shows. Without a workspace controller it shows
// an empty page and sends the user to the branch list.
class BranchHomePage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchHomePage)

public:
    explicit BranchHomePage(QWidget *parent = nullptr);
    ~BranchHomePage() override;

    [[nodiscard]] QStackedWidget *tabs() const { return _tabs; }

private:
    void _showSelectedTab();

    QPointer<BranchHomeController> _controller;
    QStackedWidget *_tabs = nullptr;
};

} // namespace corvantile
