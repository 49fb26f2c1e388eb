#pragma once

#include <QWidget>

namespace corvantile {

class SendAlertController;
class SelectableEmployeeListModel;

// The manager's alert: the employees to tell (or all), the message written or taken from the ready-made ones,
// and the send button fixed at the bottom. A view over the route's SendAlertController; Arabic only.
class SendAlertPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SendAlertPage)

public:
    static constexpr int kListMaxDesignHeight = 280;
    static constexpr int kMessageLines = 4;

    explicit SendAlertPage(QWidget *parent = nullptr);
    ~SendAlertPage() override;

    // The closed employee box's hint: all, none or the count of the ticked ids.
    [[nodiscard]] static QString closedBoxText(bool selectAll, int selectedCount);

private:
    [[nodiscard]] QWidget *_employeeSection(QWidget *parent);
    void _buildSelectAllRow(QWidget *content);
    void _buildEmployeeBox(QWidget *content);
    [[nodiscard]] QWidget *_messageField(QWidget *parent);
    void _buildQuickTemplates(QWidget *content);
    [[nodiscard]] QWidget *_bottomBar(QWidget *parent);
    void _buildSendButton(QWidget *content);
    void _syncList();

    SendAlertController *_controller = nullptr;
    SelectableEmployeeListModel *_listModel = nullptr;
};

} // namespace corvantile
