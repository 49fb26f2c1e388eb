/*
 * Declares a page whose build fills the given content widget from a controller that lives as long
 * as the page's own members. _buildMinutes and _buildAmount are steps of build and append to the
 * column it passes them.
 */
#pragma once

#include "platform/view.h"

#include <QVariant>

class QVBoxLayout;

namespace corvantile {

class ProcedureRuleFormController;

// "/branch/procedure-rules/add": the form of one procedure rule (reason, minutes, amount), new or edited.
class ProcedureRuleFormPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProcedureRuleFormPage)

public:
    explicit ProcedureRuleFormPage(const QVariant &argument, QWidget *parent = nullptr);
    ~ProcedureRuleFormPage() override;

    [[nodiscard]] ProcedureRuleFormController &controller() const { return *_controller; }

protected:
    void build(QWidget *content) override;

private:
    void _buildMinutes(QVBoxLayout *list, QWidget *parent);
    void _buildAmount(QVBoxLayout *list, QWidget *parent);

    // Set in the constructor's initialiser list, before build can run, so controller()
    // dereferences it without a check.
    ProcedureRuleFormController *_controller = nullptr;
};

} // namespace corvantile
