#pragma once
#include "utils/app_colors.h"

#include <QAbstractButton>
#include <QColor>
#include <QString>

class QVariantAnimation;

namespace corvantile {

// One choice of a tab row or a segment control: a label, optionally after an icon, on a clear background, or
// when selected on the primary colour at 10 % with label and icon in the primary colour. Built with the state
// it showed before, it animates from that one to the new one, elapsedMs into the animation (a page rebuilt while
// it runs goes on where it was).
class AnimatedChoiceButton final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnimatedChoiceButton)

public:
    struct Look
    {
        QString icon; // none when empty
        double fontSize = 13;
        int iconSize = 20;
        QColor idleText = AppColors::bodyText();
        QColor idleIcon = AppColors::mutedText();
        int durationMs = 180;
    };

    AnimatedChoiceButton(
        QString label, Look look, bool wasSelected, bool selected, int elapsedMs = 0, QWidget *parent = nullptr);
    ~AnimatedChoiceButton() override;

    [[nodiscard]] bool isSelected() const { return _selected; }
    // 0 idle, 1 selected; moves towards the selected state while the animation runs.
    [[nodiscard]] double progress() const { return _progress; }
    [[nodiscard]] QVariantAnimation *animation() const { return _animation; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _label;
    Look _look;
    bool _selected = false;
    double _progress = 0;
    QVariantAnimation *_animation = nullptr;
};

} // namespace corvantile
