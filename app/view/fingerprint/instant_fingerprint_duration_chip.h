#pragma once

#include <QAbstractButton>

class QVariantAnimation;

namespace corvantile {

// One response window of the request page ("5 د"): filled with the primary colour when chosen, pale with a thin
// border otherwise; the change of look runs over 180 ms.
class InstantFingerprintDurationChip final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InstantFingerprintDurationChip)

public:
    static constexpr int kAnimationMs = 180;

    InstantFingerprintDurationChip(int minutes, bool chosen, QWidget *parent = nullptr);
    ~InstantFingerprintDurationChip() override;

    [[nodiscard]] int minutes() const { return _minutes; }
    [[nodiscard]] bool isChosen() const { return _chosen; }
    // 0 pale, 1 filled; between the two while the look changes.
    [[nodiscard]] double fill() const { return _fill; }
    void setChosen(bool chosen);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int _minutes = 0;
    bool _chosen = false;
    double _fill = 0;
    QVariantAnimation *_animation = nullptr;
};

} // namespace corvantile
