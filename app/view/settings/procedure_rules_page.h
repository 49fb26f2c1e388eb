#pragma once

#include "platform/view.h"

#include <QVariant>

class QVBoxLayout;

namespace platform {
class RefreshRunner;
}

namespace corvantile {

class ProcedureRulesController;

// "/branch/procedure-rules": a branch's late-arrival and early-departure rules in two tabs; switch, add, edit,
// delete one, or long-press to select several and delete them together. Back in selection mode only leaves it.
class ProcedureRulesPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProcedureRulesPage)

public:
    explicit ProcedureRulesPage(const QVariant &argument, QWidget *parent = nullptr);
    ~ProcedureRulesPage() override;

    [[nodiscard]] ProcedureRulesController &controller() const { return *_controller; }

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_bar(QWidget *content);
    void _buildBody(QVBoxLayout *list, QWidget *parent);
    void _buildTabs(QVBoxLayout *list, QWidget *parent);

    ProcedureRulesController *_controller = nullptr;
    platform::RefreshRunner *_refresh = nullptr;
    // The tab the last build showed, so the fill moves from there.
    bool _tabsShownArrival = false;
};

} // namespace corvantile
