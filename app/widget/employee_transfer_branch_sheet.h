#pragma once

#include "model/branches/branch_item.h"
#include "utils/app_colors.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QPushButton;
class QVBoxLayout;

namespace platform {
class Navigator;
} // namespace platform

namespace corvantile {

// Moves one employee to another branch in three steps: pick the branch, confirm, wait while the move runs. A failed
// move comes back to the confirmation with its message; a successful one closes the sheet with true.
class EmployeeTransferSheet final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeTransferSheet)

public:
    enum class Step { pickBranch, confirm, loading };
    Q_ENUM(Step)
    using Move = std::function<QCoro::Task<>(BranchItem)>;
    static inline const QColor kAccent = AppColors::violet();
    static constexpr int kListMaxDesignHeight = 360;

    EmployeeTransferSheet(QString employeeName, QList<BranchItem> branches, Move move, QWidget *parent = nullptr);
    ~EmployeeTransferSheet() override;

    [[nodiscard]] Step step() const { return _step; }
    [[nodiscard]] std::optional<QString> error() const { return _error; }
    [[nodiscard]] std::optional<BranchItem> selectedBranch() const { return _selected; }

    void chooseBranch(const BranchItem &branch);
    // Back to the branch list, the error cleared.
    void cancelConfirmation();
    void submitTransfer();

Q_SIGNALS:
    void stepChanged(corvantile::EmployeeTransferSheet::Step step);
    // The move completed; the opener closes the sheet with true.
    void transferred();

private:
    void _setStep(Step step);
    void _build();
    [[nodiscard]] QWidget *_handle();
    void _buildPick(QVBoxLayout *column);
    void _buildConfirm(QVBoxLayout *column);
    void _buildLoading(QVBoxLayout *column);
    [[nodiscard]] QCoro::Task<> _submit(BranchItem branch);

    QString _employeeName;
    QList<BranchItem> _branches;
    Move _move;
    Step _step = Step::pickBranch;
    std::optional<BranchItem> _selected;
    std::optional<QString> _error;
    QPointer<QWidget> _content;
};

// True only when the sheet closed itself after the move completed; every other closing gives false.
[[nodiscard]] QCoro::Task<bool> showEmployeeTransferBranchSheet(platform::Navigator &navigator, QString employeeName,
    std::function<QCoro::Task<>(BranchItem)> onTransfer, QList<BranchItem> branches);

} // namespace corvantile
