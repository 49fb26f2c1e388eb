#pragma once

#include <QPointer>
#include <QWidget>

namespace platform {

class ShimmerEffect;

// A placeholder shape while data loads: a rounded rectangle painted with its page's shimmer.
class SkeletonBox final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SkeletonBox)

public:
    // Radius in pixels; a negative radius rounds the ends fully (a pill).
    explicit SkeletonBox(ShimmerEffect *effect, double radius = 8, QWidget *parent = nullptr);
    ~SkeletonBox() override;

    [[nodiscard]] int paintCount() const { return _paintCount; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<ShimmerEffect> _effect;
    double _radius = 8;
    int _paintCount = 0;
};

} // namespace platform
