#pragma once

#include "widget/employee_picker_source.h"

#include <QPointer>

namespace corvantile {

class BranchTaskBoardController;

// The task board's employee picker lists the whole branch's staff (not the roster's search or pages) and loads it
// when it has not been loaded.
class TaskEmployeePickerSource final : public EmployeePickerSource
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskEmployeePickerSource)

public:
    explicit TaskEmployeePickerSource(BranchTaskBoardController *controller, QObject *parent = nullptr);
    ~TaskEmployeePickerSource() override;

    [[nodiscard]] QList<EmployeePickerOption> options() const override;
    [[nodiscard]] bool isLoading() const override;
    void ensureLoaded() override;

private:
    QPointer<BranchTaskBoardController> _controller;
};

} // namespace corvantile
