#pragma once

#include "platform/view.h"

namespace corvantile {

class AddTaskController;

// "/branch/add-task": the task form over the registered AddTaskController, for a new task or the task being
// edited. The form scrolls; the create button stays at the foot in the same centred column.
class AddTaskPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddTaskPage)

public:
    explicit AddTaskPage(QWidget *parent = nullptr);
    ~AddTaskPage() override;

    // The window width below 720; otherwise 0.48 of it, at most 720.
    [[nodiscard]] static double contentMaxWidth(double windowWidth);
    // The child at the top centre of a new holder, no wider than contentMaxWidth of the window.
    [[nodiscard]] static QWidget *centeredContent(QWidget *child, double windowWidth, QWidget *parent);

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_form(AddTaskController &c, QWidget *parent);
    [[nodiscard]] QWidget *_assigneePicker(AddTaskController &c, QWidget *parent);
    void _buildAssigneePicker(AddTaskController &c, QWidget *content);
    void _buildTaskKind(AddTaskController &c, QWidget *content);
    void _buildVisitLocations(AddTaskController &c, QWidget *content);
    void _buildDeduction(AddTaskController &c, QWidget *content);
    [[nodiscard]] QWidget *_descriptionField(AddTaskController &c, QWidget *parent);
};

} // namespace corvantile
