#pragma once

#include "core/civil_date.h"
#include "rules/employee_of_month_picker_state.h"

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace corvantile {

class FadeScaleEffect;

// The month dialog of the employee of the month: a year stepper, twelve month chips, confirm and cancel. Fades and
// grows in over 260 ms when shown.
class EmployeeOfMonthMonthPicker final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeOfMonthMonthPicker)

public:
    static constexpr int kTransitionMs = 260;

    EmployeeOfMonthMonthPicker(int year, int month, CivilDate organisationMonthStart, QWidget *parent = nullptr);
    ~EmployeeOfMonthMonthPicker() override;

    [[nodiscard]] const EmployeeOfMonthPickerState &state() const { return _state; }
    [[nodiscard]] FadeScaleEffect *transition() const { return _transition; }

Q_SIGNALS:
    void confirmed(int year, int month);
    void cancelled();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void _refresh();
    void _fitChipTexts();
    void _confirm();

    EmployeeOfMonthPickerState _state;
    FadeScaleEffect *_transition = nullptr;
    QLabel *_preview = nullptr;
    QLabel *_yearText = nullptr;
    QToolButton *_previousYear = nullptr;
    QToolButton *_nextYear = nullptr;
    QPushButton *_confirmButton = nullptr;
    QList<QPushButton *> _chips;
    bool _transitionStarted = false;
};

} // namespace corvantile
