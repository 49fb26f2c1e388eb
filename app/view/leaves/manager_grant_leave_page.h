#pragma once

#include "platform/view.h"

namespace corvantile {

class ManagerGrantLeaveController;

// A manager's daily leave for chosen employees or the whole branch: the people, the first and last day, paid or
// unpaid, and the grant button. Holds its controller; closes itself after a grant.
class ManagerGrantLeavePage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ManagerGrantLeavePage)

public:
    static constexpr int kMaxContentWidth = 720;

    explicit ManagerGrantLeavePage(QWidget *parent = nullptr);
    ~ManagerGrantLeavePage() override;

    [[nodiscard]] ManagerGrantLeaveController &controller() const { return *_controller; }

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_pickerRow(
        const QString &name, const QString &label, const QString &value, QWidget *parent, std::function<void()> tap);
    [[nodiscard]] QWidget *_paidCard(QWidget *parent);

    ManagerGrantLeaveController *_controller = nullptr;
};

} // namespace corvantile
