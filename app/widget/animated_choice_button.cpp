/*
 * Paints a choice button whose whole look follows one number, the progress from 0 (idle) to 1
 * (selected). The constructor sets up an animation between the old and the new state; each of its
 * steps stores the progress and asks for a repaint, and paintEvent() derives fill, colours and
 * font weight from it. The selected state is fixed at construction, so a change of selection needs
 * a new button.
 */
#include "widget/animated_choice_button.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"

#include "platform/design_size.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace corvantile {

AnimatedChoiceButton::AnimatedChoiceButton(
    QString label, Look look, bool wasSelected, bool selected, int elapsedMs, QWidget *parent)
    : QAbstractButton(parent)
    , _label(std::move(label))
    , _look(std::move(look))
    , _selected(selected)
    , _progress(wasSelected ? 1.0 : 0.0)
    , _animation(new QVariantAnimation(this))
{
    setCursor(Qt::PointingHandCursor);
    setText(_label);
    setAccessibleName(_label);
    _animation->setDuration(_look.durationMs);
    _animation->setEasingCurve(QEasingCurve::InOutCubic);
    _animation->setStartValue(_progress);
    _animation->setEndValue(selected ? 1.0 : 0.0);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _progress = value.toDouble();
        update();
    });
    // With 180 ms, an elapsed time of 90 resumes halfway, while 180 or more, or an unchanged
    // state, goes straight to the end value.
    if (wasSelected != selected && elapsedMs < _look.durationMs) {
        _animation->start();
        // Has to follow start(), which sets a stopped animation back to time 0.
        _animation->setCurrentTime(elapsedMs);
    } else {
        _progress = selected ? 1.0 : 0.0;
    }
}

AnimatedChoiceButton::~AnimatedChoiceButton() = default;

QSize AnimatedChoiceButton::sizeHint() const
{
    // Measured in the heavier of the two weights, so the label still has room when paintEvent()
    // switches to ExtraBold.
    const QFontMetrics metrics(appFontFor(_label, platform::pxFont(_look.fontSize), QFont::ExtraBold));
    int width = metrics.horizontalAdvance(_label) + platform::px(24);
    if (!_look.icon.isEmpty())
        width += platform::px(_look.iconSize) + platform::px(8);
    return {width, std::max(metrics.height(), platform::px(_look.iconSize)) + platform::px(20)};
}

void AnimatedChoiceButton::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = AppColors::primary();
    fill.setAlphaF(static_cast<float>(0.10 * _progress));
    QPainterPath shape;
    const double radius = platform::pxRadius(12);
    shape.addRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), radius, radius);
    painter.fillPath(shape, fill);
    const QColor text = AppColors::mix(_look.idleText, AppColors::primary(), _progress);
    const QFont font
        = appFontFor(_label, platform::pxFont(_look.fontSize), _progress >= 0.5 ? QFont::ExtraBold : QFont::DemiBold);
    const QFontMetrics metrics(font);
    const int textWidth = metrics.horizontalAdvance(_label);
    const int iconSize = _look.icon.isEmpty() ? 0 : platform::px(_look.iconSize);
    const int gap = iconSize > 0 ? platform::px(8) : 0;
    // Icon, gap and label are centred as one group. In a width of 200 with a label of 60, a gap of
    // 8 and an icon of 20, the total is 88 and start is 144: the icon takes 124 to 144 and the
    // label 56 to 116.
    const int total = textWidth + gap + iconSize;
    // Right to left: the icon first, at the right of the label.
    const int start = (width() + total) / 2;
    if (iconSize > 0) {
        const QColor tint = AppColors::mix(_look.idleIcon, AppColors::primary(), _progress);
        const QPixmap icon = assetIcon(_look.icon, tint, iconSize, devicePixelRatioF());
        painter.drawPixmap(start - iconSize, (height() - iconSize) / 2, iconSize, iconSize, icon);
    }
    painter.setFont(font);
    painter.setPen(text);
    painter.drawText(QRect(start - total, 0, textWidth, height()), Qt::AlignCenter, _label);
}

} // namespace corvantile

#include "moc_animated_choice_button.cpp"
