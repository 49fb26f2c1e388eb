#pragma once

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <optional>

namespace corvantile {

class TerminalStatusCardController;
struct AifaceTerminalStatus;

// The branch terminal as the server knows it, its connection to the server and the local-network check.
class BranchFingerprintTerminalStatusCard final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchFingerprintTerminalStatusCard)

public:
    // identity: "fp-terminal-" and the page's status card generation.
    BranchFingerprintTerminalStatusCard(
        TerminalStatusCardController &controller, const QString &identity, QWidget *parent = nullptr);
    ~BranchFingerprintTerminalStatusCard() override;

    // A last contact in the computer's local time, "yyyy-MM-dd HH:mm".
    [[nodiscard]] static QString formatSeen(const std::optional<QDateTime> &seen);
    // The first number of the terminal server address with three digits ("3" → "003").
    [[nodiscard]] static QString serverAddressLead();

private:
    void _buildHeader(QWidget *card);
    void _buildBody(const AifaceTerminalStatus &status, QWidget *card);
    QWidget *_serverStatusChip(const AifaceTerminalStatus &status, QWidget *card);
    QWidget *_statusChip(const QString &name, const QString &failure, const QString &title, bool ok,
        const QString &success, QWidget *card, bool warn = false);
    QWidget *_row(const QString &name, const QString &label, const QString &value, QWidget *card);
    QWidget *_hint(const QString &name, const QString &text, QWidget *card);

    TerminalStatusCardController &_controller;
};

} // namespace corvantile
