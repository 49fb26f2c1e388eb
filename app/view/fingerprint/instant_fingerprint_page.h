#pragma once

#include "platform/view.h"

namespace corvantile {

class InstantFingerprintController;
class ScrollPlace;
class SelectableEmployeeSection;

// The manager's request: the response window, the employees to ask (or all), an optional fixed deduction and
// the send button fixed at the bottom. A view over the route's InstantFingerprintController.
class InstantFingerprintPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InstantFingerprintPage)

public:
    static constexpr int kDurations[] = {3, 5, 10, 15, 30};
    static constexpr int kListMaxDesignHeight = 280;

    explicit InstantFingerprintPage(QWidget *parent = nullptr);
    ~InstantFingerprintPage() override;

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_heroCard(QWidget *parent) const;
    [[nodiscard]] QWidget *_logLink(QWidget *parent) const;
    [[nodiscard]] QWidget *_durationSection(QWidget *parent);
    [[nodiscard]] QWidget *_employeeSection(QWidget *parent);
    void _buildEmployeeBox(QWidget *content);
    [[nodiscard]] QWidget *_deductionSection(QWidget *parent);
    [[nodiscard]] QWidget *_bottomBar(QWidget *parent);
    void _buildSubmitButton(QWidget *content);
    void _openLog() const;

    InstantFingerprintController *_controller = nullptr;
    SelectableEmployeeSection *_employees = nullptr;
    ScrollPlace *_place = nullptr;
};

} // namespace corvantile
