#pragma once

#include "widget/employee_picker_source.h"

#include <QPointer>

namespace corvantile {

class DailyTasksSummaryController;

// The daily tasks summary's picker lists the summary's employee options and fetches them when none are loaded.
class DailyTasksPickerSource final : public EmployeePickerSource
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DailyTasksPickerSource)

public:
    explicit DailyTasksPickerSource(DailyTasksSummaryController *controller, QObject *parent = nullptr);
    ~DailyTasksPickerSource() override;

    [[nodiscard]] QList<EmployeePickerOption> options() const override;
    [[nodiscard]] bool isLoading() const override;
    [[nodiscard]] QString failure() const override;
    void ensureLoaded() override;

private:
    QPointer<DailyTasksSummaryController> _controller;
};

} // namespace corvantile
