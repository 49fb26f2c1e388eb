/*
 * Draws a period chip whose whole look follows one number, _t, running from 0 (unselected) to 1
 * (selected). setSelected() changes the flag at once and animates _t, and paintEvent() blends
 * fill, border and text from it, so the three colours stay in step. A tap by mouse or key emits
 * tapped() and does not select the chip; the owner does that through setSelected().
 */
#include "view/branch/task_period_chip.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

TaskPeriodChip::TaskPeriodChip(QString label, bool selected, QWidget *parent)
    : QWidget(parent)
    , _label(std::move(label))
    , _selected(selected)
    , _t(selected ? 1.0 : 0.0)
{
    setObjectName(u"taskPeriodChip"_s);
    setCursor(Qt::PointingHandCursor);
    // Tab only: a click leaves the focus where it was, so no focus mark stays after it.
    setFocusPolicy(Qt::TabFocus);
    _animation = new QVariantAnimation(this);
    _animation->setDuration(kAnimationMs);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _t = value.toDouble();
        update();
    });
}

TaskPeriodChip::~TaskPeriodChip() = default;

void TaskPeriodChip::setSelected(bool selected)
{
    if (_selected == selected)
        return;
    _selected = selected;
    _animation->stop();
    // Continues from the value on screen: a chip deselected at 0.4 runs from 0.4 to 0, over the
    // full duration, without first jumping to 1.
    _animation->setStartValue(_t);
    _animation->setEndValue(selected ? 1.0 : 0.0);
    _animation->start();
}

QSize TaskPeriodChip::sizeHint() const
{
    // The same bold font is used for measuring and painting in both states, so a change of
    // selection needs no new layout.
    const QFont font = appFontFor(_label, platform::pxFont(13), QFont::Bold);
    return {QFontMetrics(font).horizontalAdvance(_label) + px(28), px(36)};
}

void TaskPeriodChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor background = AppColors::mix(Qt::white, AppColors::primaryTint(), _t);
    // The border blends towards the same tint as the fill, so the outline melts into the chip when
    // it is selected.
    const QColor border = AppColors::mix(AppColors::lineSoft(), AppColors::primaryTint(), _t);
    const QColor text = AppColors::mix(AppColors::slateMuted(), AppColors::primary(), _t);
    painter.setPen(QPen(border, 1));
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), px(18), px(18));
    painter.setFont(appFontFor(_label, platform::pxFont(13), QFont::Bold));
    painter.setPen(text);
    painter.drawText(rect(), Qt::AlignCenter, _label);
}

void TaskPeriodChip::keyPressEvent(QKeyEvent *event)
{
    if (TapTile::isTapKey(event)) {
        event->accept();
        Q_EMIT tapped();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TaskPeriodChip::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the chip is dropped, which lets the user cancel a press by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}

} // namespace corvantile

#include "moc_task_period_chip.cpp"
