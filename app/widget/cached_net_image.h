#pragma once

#include "utils/app_colors.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace corvantile {

// A sized picture from the network image cache: a centred progress ring (stroke 2) in a square of the given side
// while it loads, the caller's error element when it fails, then the picture fading in.
class CachedNetImage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CachedNetImage)

public:
    enum class Fit { Cover, Contain };
    enum class State { Loading, Shown, Failed };
    static constexpr int kFadeInMs = 120;

    struct Options
    {
        Fit fit = Fit::Cover;
        int progressSize = 22;
        int fadeInMs = kFadeInMs;
        QColor ringColor = AppColors::primary();
        bool circular = false;
        int cornerRadius = 0;
        std::function<QWidget *(QWidget *parent)> errorElement;
    };

    CachedNetImage(QString url, QSize size, Options options, QWidget *parent = nullptr);
    ~CachedNetImage() override;

    // A picture's fade-in from 0 to 1, owned by owner, handing each step's opacity to step; lists that paint their
    // pictures themselves use it as well.
    static QVariantAnimation *startFadeIn(QObject *owner, int durationMs, std::function<void(double)> step);

    [[nodiscard]] State state() const { return _state; }
    [[nodiscard]] QString url() const { return _url; }
    [[nodiscard]] QSize sizeHint() const override { return _size; }

Q_SIGNALS:
    void stateChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void _start();

    QString _url;
    QSize _size;
    Options _options;
    State _state = State::Loading;
    QImage _image;
    double _opacity = 0;
    QVariantAnimation *_fade = nullptr;
};

} // namespace corvantile
