#pragma once

#include "platform/view.h"

namespace corvantile {

class EmployeeProfileController;

// The profile's first tab: picture, names and edit, phone (call or copy), salary, status with suspend or activate,
// notes, the face card and the push to the branch terminal. Pulling down reloads the record.
class EmployeeProfilePersonalTab final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeProfilePersonalTab)

public:
    explicit EmployeeProfilePersonalTab(EmployeeProfileController &controller, QWidget *parent = nullptr);
    ~EmployeeProfilePersonalTab() override;

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_infoCard(QWidget *parent);
    [[nodiscard]] QWidget *_accountButton(QWidget *parent);
    [[nodiscard]] QWidget *_faceCard(QWidget *parent);
    [[nodiscard]] QWidget *_syncButton(QWidget *parent);

    EmployeeProfileController &_controller;
};

} // namespace corvantile
