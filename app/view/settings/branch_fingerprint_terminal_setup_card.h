#pragma once

#include <QWidget>

namespace corvantile {

class TerminalSetupCardController;

// The collapsible card that links the branch's terminal; built afresh with the page over its controller.
class BranchFingerprintTerminalSetupCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchFingerprintTerminalSetupCard)

public:
    BranchFingerprintTerminalSetupCard(TerminalSetupCardController &controller, QWidget *parent = nullptr);
    ~BranchFingerprintTerminalSetupCard() override;

    // The guidance at the top of the open form.
    [[nodiscard]] static QString hint();

private:
    void _buildHeader(QWidget *card);
    void _buildForm(QWidget *card);

    TerminalSetupCardController &_controller;
};

} // namespace corvantile
