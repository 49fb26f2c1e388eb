#pragma once

#include "controller/tasks/tasks_prompts.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace corvantile {

// The completion dialog: an optional note and proof image, cancel and confirm. While a submission runs the
// buttons are disabled and the dialog cannot be dismissed; a failure keeps the note and image for a retry.
class TaskCompleteForm final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskCompleteForm)

public:
    explicit TaskCompleteForm(TaskCompletionFormRequest request, QWidget *parent = nullptr);
    ~TaskCompleteForm() override;

    // Opens the form as a dialog at most 520 wide; the completed row, or none.
    [[nodiscard]] static QCoro::Task<std::optional<TaskListRow>> show(TaskCompletionFormRequest request);

    [[nodiscard]] bool isSubmitting() const { return _submitting; }
    [[nodiscard]] QString pickedImagePath() const { return _pickedImagePath; }

private:
    QCoro::Task<> _pickImage();
    QCoro::Task<> _submit();
    void _setSubmitting(bool on);

    TaskCompletionFormRequest _request;
    QPlainTextEdit *_note = nullptr;
    QPushButton *_image = nullptr;
    QPushButton *_cancel = nullptr;
    QPushButton *_confirm = nullptr;
    QString _pickedImagePath;
    bool _submitting = false;
};

} // namespace corvantile
