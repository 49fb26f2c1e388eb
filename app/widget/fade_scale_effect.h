#pragma once

#include <QGraphicsEffect>

class QVariantAnimation;

namespace corvantile {

// Shows a widget fading in while it grows from a fraction of its size to full size, about its centre.
class FadeScaleEffect final : public QGraphicsEffect
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FadeScaleEffect)

public:
    FadeScaleEffect(int durationMs, double fromScale, QObject *parent = nullptr);
    ~FadeScaleEffect() override;

    void start();
    [[nodiscard]] double progress() const { return _progress; }
    [[nodiscard]] bool isRunning() const;

Q_SIGNALS:
    void finished();

protected:
    void draw(QPainter *painter) override;

private:
    QVariantAnimation *_animation = nullptr;
    double _fromScale;
    double _progress = 0;
};

} // namespace corvantile
