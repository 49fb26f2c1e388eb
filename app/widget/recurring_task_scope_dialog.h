#pragma once

#include "model/tasks/recurring_task_scope.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QPushButton;

namespace platform {
class Navigator;
}

namespace corvantile {

class TapTile;

// The question whether an edit or a deletion of a recurring task applies to this task or to the whole series of
// seriesCount tasks: a header (red for a deletion), the count chip, the two choice cards and a cancel button.
class RecurringTaskScopeDialog final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecurringTaskScopeDialog)

public:
    static constexpr int kMaxDesignWidth = 420;

    RecurringTaskScopeDialog(bool isDelete, int seriesCount, QWidget *parent = nullptr);
    ~RecurringTaskScopeDialog() override;

    // Shown as a dialog that a press outside dismisses; the scope chosen, none when cancelled or dismissed.
    [[nodiscard]] static QCoro::Task<std::optional<RecurringTaskScope>> ask(
        platform::Navigator &navigator, bool isDelete, int seriesCount);

    [[nodiscard]] TapTile *singleCard() const { return _single; }
    [[nodiscard]] TapTile *seriesCard() const { return _series; }
    [[nodiscard]] QPushButton *cancelButton() const { return _cancel; }

Q_SIGNALS:
    void chosen(corvantile::RecurringTaskScope scope);
    void cancelled();

private:
    struct CardLook
    {
        QString icon;
        QColor tint;
        QColor accent;
        QColor border;
        bool emphasised = false;
    };
    [[nodiscard]] TapTile *_card(const CardLook &look, const QString &title, const QString &subtitle);

    TapTile *_single = nullptr;
    TapTile *_series = nullptr;
    QPushButton *_cancel = nullptr;
};

} // namespace corvantile
