/*
 * Draws a pill-shaped filter chip and reports taps on it. The selected flag and the drawn fill are
 * kept apart: setSelected() flips the flag at once, so border and text switch with the next paint,
 * while the animation moves _background step by step. Mouse and keyboard input emit tapped() and
 * leave the selection alone, so the owner has to call setSelected() for the chip to change.
 */
#include "view/branch/employee_filter_chip.h"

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

namespace {

const QColor kSelected = AppColors::primaryTint();
const QColor kIdle(Qt::white);

QFont chipFont(const QString &label, bool selected)
{
    return appFontFor(label, platform::pxFont(13), selected ? QFont::Bold : QFont::Medium);
}

} // namespace

EmployeeFilterChip::EmployeeFilterChip(QString label, bool selected, QWidget *parent)
    : QWidget(parent)
    , _label(std::move(label))
    , _selected(selected)
    , _background(selected ? kSelected : kIdle)
    , _animation(new QVariantAnimation(this))
{
    setObjectName(u"employeeFilterChip"_s);
    setCursor(Qt::PointingHandCursor);
    // Tab only: a click leaves the focus where it was, so no focus mark stays after it.
    setFocusPolicy(Qt::TabFocus);
    _animation->setDuration(kAnimationMs);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _background = value.value<QColor>();
        update();
    });
}

EmployeeFilterChip::~EmployeeFilterChip() = default;

void EmployeeFilterChip::setSelected(bool selected)
{
    if (_selected == selected)
        return;
    _selected = selected;
    _animation->stop();
    // Starting from the colour on screen, not from the old end colour, keeps a reversal in
    // mid-fade free of a jump.
    _animation->setStartValue(_background);
    _animation->setEndValue(selected ? kSelected : kIdle);
    _animation->start();
    updateGeometry();
    update();
}

QSize EmployeeFilterChip::sizeHint() const
{
    // Measured in bold whatever the state, so the selected text fits and a change of selection
    // does not move the neighbours.
    const QFontMetrics metrics(chipFont(_label, true));
    return {metrics.horizontalAdvance(_label) + px(28), px(34)};
}

void EmployeeFilterChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(_selected ? AppColors::primaryLight() : AppColors::border(), 1));
    painter.setBrush(_background);
    // The half-unit inset keeps the 1-wide outline inside the widget: a widget 34 high gives a box
    // 33 high with end radii of 16.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.setFont(chipFont(_label, _selected));
    painter.setPen(_selected ? AppColors::primary() : AppColors::appBarTitle());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, _label);
}

void EmployeeFilterChip::keyPressEvent(QKeyEvent *event)
{
    if (TapTile::isTapKey(event)) {
        event->accept();
        Q_EMIT tapped();
        return;
    }
    QWidget::keyPressEvent(event);
}

void EmployeeFilterChip::mouseReleaseEvent(QMouseEvent *event)
{
    // Dragging off the chip before letting go cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}

} // namespace corvantile

#include "moc_employee_filter_chip.cpp"
