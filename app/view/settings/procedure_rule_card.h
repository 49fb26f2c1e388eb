#pragma once

#include "model/settings/procedure_rule_row.h"

#include <QWidget>

class QTimer;

namespace corvantile {

class ToggleSwitch;

// One rule: the selection mark, the enabled switch, "title (15 د)", edit and delete, and the deduction below.
// A press held for kLongPressMs reports longPressed; a shorter one tapped.
class ProcedureRuleCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProcedureRuleCard)

public:
    static constexpr int kLongPressMs = 500;

    ProcedureRuleCard(const ProcedureRuleRow &row, bool selectionMode, bool selected, QWidget *parent = nullptr);
    ~ProcedureRuleCard() override;

    [[nodiscard]] ToggleSwitch *enabledSwitch() const { return _switch; }

Q_SIGNALS:
    void tapped();
    void longPressed();
    void enabledChanged(bool enabled);
    void editRequested();
    void deleteRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ToggleSwitch *_switch = nullptr;
    QTimer *_hold = nullptr;
    bool _held = false;
};

} // namespace corvantile
