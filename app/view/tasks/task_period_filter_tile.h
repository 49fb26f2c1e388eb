#pragma once

#include <QAbstractButton>

class QVariantAnimation;

namespace corvantile {

// One period tile of the task log: the chosen one has a 1.4-unit primary border, a white fill, a faint shadow and
// bold primary text, the others a 1-unit border border and dark text; a change of choice animates over 180 ms.
class TaskPeriodFilterTile final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskPeriodFilterTile)

public:
    static constexpr int kAnimationMs = 180;

    // Starts in the look of wasSelected and animates to that of selected.
    TaskPeriodFilterTile(const QString &label, bool wasSelected, bool selected, QWidget *parent = nullptr);
    ~TaskPeriodFilterTile() override;

    [[nodiscard]] bool isChosen() const { return _selected; }
    // 0 the plain look, 1 the chosen look.
    [[nodiscard]] double selection() const { return _selection; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool _selected = false;
    double _selection = 0;
    QVariantAnimation *_animation = nullptr;
};

} // namespace corvantile
