#pragma once

#include "widget/employee_picker_source.h"

namespace corvantile {

// The employee filter's picker lists a copy of the task list's directory, taken when the picker opens.
class EmployeeTasksPickerSource final : public EmployeePickerSource
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeTasksPickerSource)

public:
    explicit EmployeeTasksPickerSource(QList<EmployeePickerOption> options, QObject *parent = nullptr);
    ~EmployeeTasksPickerSource() override;

    [[nodiscard]] QList<EmployeePickerOption> options() const override { return _options; }
    [[nodiscard]] bool isLoading() const override { return false; }
    void ensureLoaded() override { }

private:
    QList<EmployeePickerOption> _options;
};

} // namespace corvantile
