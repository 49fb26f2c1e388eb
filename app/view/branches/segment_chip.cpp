/*
 * Draws one selectable label and reports taps, but a tap does not select the chip: that takes a
 * call to setSelected. The call flips the logical state at once and starts an animation, whose
 * steps move _selection and repaint. The paint reads only _selection, so it can show a state
 * between the two.
 */
#include "view/branches/segment_chip.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace corvantile {

using platform::px;

SegmentChip::SegmentChip(QString label, bool selected, QWidget *parent)
    : QWidget(parent)
    , _label(std::move(label))
    , _selected(selected)
    , _selection(selected ? 1 : 0)
    , _animation(new QVariantAnimation(this))
{
    setCursor(Qt::PointingHandCursor);
    // Tab only: a click leaves the focus where it was, so no focus mark stays after it.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(_label);
    _animation->setDuration(kAnimationMs);
    // This curve does not overshoot, so _selection stays within 0 to 1, as the alpha values in the
    // paint need.
    _animation->setEasingCurve(QEasingCurve::InOutCubic);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _selection = value.toDouble();
        update();
    });
}

SegmentChip::~SegmentChip() = default;

void SegmentChip::setSelected(bool selected)
{
    if (selected == _selected)
        return;
    _selected = selected;
    _animation->stop();
    // Starting from the value drawn now lets a change in mid-run turn back without a jump; it
    // still takes the full duration.
    _animation->setStartValue(_selection);
    _animation->setEndValue(selected ? 1.0 : 0.0);
    _animation->start();
}

QSize SegmentChip::sizeHint() const
{
    return {px(120), px(42)};
}

void SegmentChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The bottom inset is larger to leave room for the shadow, which is drawn a little lower than
    // the box.
    const QRectF box = QRectF(rect()).adjusted(px(2), px(2), -px(2), -px(3));
    if (_selection > 0) {
        QPainterPath shadow;
        shadow.addRoundedRect(box.translated(0, px(1)), px(10), px(10));
        // The shadow's alpha follows the animation: at 0.5 it is 11 of 255.
        painter.fillPath(shadow, QColor(15, 23, 42, static_cast<int>(22 * _selection)));
        QPainterPath fill;
        fill.addRoundedRect(box, px(10), px(10));
        QColor white = Qt::white;
        white.setAlphaF(static_cast<float>(_selection));
        painter.fillPath(fill, white);
    }
    painter.setPen(AppColors::mix(AppColors::bodyText(), AppColors::primary(), _selection));
    painter.setFont(appFontFor(_label, platform::pxFont(14), QFont::Bold));
    painter.drawText(box, Qt::AlignCenter, _label);
}

void SegmentChip::keyPressEvent(QKeyEvent *event)
{
    if (TapTile::isTapKey(event)) {
        event->accept();
        Q_EMIT tapped();
        return;
    }
    // Other keys go to the base class, which leaves them for the parent to handle.
    QWidget::keyPressEvent(event);
}

void SegmentChip::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the chip cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvantile

#include "moc_segment_chip.cpp"
