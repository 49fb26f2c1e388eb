#pragma once

#include "platform/view.h"

namespace corvantile {

class SendAlertController;
class ScrollPlace;
class SelectableEmployeeSection;

// The manager's alert: the employees to tell (or all), the message written or taken from the ready-made ones,
// and the send button fixed at the bottom. A view over the route's SendAlertController; Arabic only.
class SendAlertPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SendAlertPage)

public:
    static constexpr int kListMaxDesignHeight = 280;
    static constexpr int kMessageLines = 4;

    explicit SendAlertPage(QWidget *parent = nullptr);
    ~SendAlertPage() override;

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_employeeSection(QWidget *parent);
    void _buildEmployeeBox(QWidget *content);
    [[nodiscard]] QWidget *_messageField(QWidget *parent);
    void _buildQuickTemplates(QWidget *content);
    [[nodiscard]] QWidget *_bottomBar(QWidget *parent);
    void _buildSendButton(QWidget *content);

    SendAlertController *_controller = nullptr;
    SelectableEmployeeSection *_employees = nullptr;
    ScrollPlace *_place = nullptr;
    int _messageCursor = 0;
};

} // namespace corvantile
