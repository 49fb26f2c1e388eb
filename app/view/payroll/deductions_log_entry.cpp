/*
 * Frames one movement card in a box that paints its own border, and turns presses on the box into
 * requests to toggle it. The entry does not change its own selection: it emits toggleRequested
 * with the trimmed id, and the outcome comes back through setSelected and setSelectionMode. A
 * press starts a timer; either the timer fires and marks the press as long, or the release stops
 * it and decides whether the click counts. The colour animation writes _border, which paintEvent
 * reads.
 */
#include "view/payroll/deductions_log_entry.h"

#include "utils/app_colors.h"
#include "view/payroll/finance_movement_card.h"
#include "widget/asset_picture.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/timer.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <chrono>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

QColor restingBorder()
{
    return AppColors::grayLine();
}

} // namespace

DeductionsLogEntry::DeductionsLogEntry(
    FinanceMovement movement, const QString &personName, platform::RefreshAction onChanged, QWidget *parent)
    : QWidget(parent)
    , _movementId(movement.id.trimmed())
    , _border(restingBorder())
    , _animation(new QVariantAnimation(this))
    , _pressTimer(new platform::Timer(this))
{
    setObjectName(u"deductionsLogEntry"_s);
    setLayoutDirection(Qt::RightToLeft);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(2), px(2), px(2), px(2));
    column->setSpacing(0);
    // The movement is moved away only here, after the initializer list has taken its id.
    auto *card = new FinanceMovementCard(std::move(movement), std::move(onChanged), personName, this);
    // The entry's own box draws the border.
    kit::paintCard(card, {AppColors::surface(), QColor(), px(14), 0});
    column->addWidget(card);
    column->addStretch(1);

    _badge = new QLabel(this);
    _badge->setObjectName(u"deductionsLogEntryBadge"_s);
    _badge->setPixmap(assetIcon(u"check_circle_filled"_s, AppColors::primary(), px(18), devicePixelRatioF()));
    _badge->setFixedSize(px(18), px(18));
    // Presses on the badge go to what lies under it, so the corner reacts like the rest of the
    // box.
    _badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    _badge->hide();

    _animation->setDuration(kBorderAnimationMs);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _border = value.value<QColor>();
        update();
    });
    connect(_pressTimer, &platform::Timer::timeout, this, [this] {
        // Set before the signal, so that the release ending this press is not taken for a click
        // that toggles the entry back.
        _longPressed = true;
        Q_EMIT toggleRequested(_movementId);
    });
}

DeductionsLogEntry::~DeductionsLogEntry() = default;

void DeductionsLogEntry::setSelected(bool selected, bool animate)
{
    // An unchanged state still passes while the border is in motion, so a call without animation
    // can jump to the final colour.
    if (selected == _selected && _animation->state() != QAbstractAnimation::Running)
        return;
    _selected = selected;
    _badge->setVisible(selected);
    _badge->raise();
    const QColor target = selected ? AppColors::primary() : restingBorder();
    _animation->stop();
    if (!animate) {
        _border = target;
        update();
        return;
    }
    // Starts from the colour on show, so a change of mind halfway turns back without a jump.
    _animation->setStartValue(_border);
    _animation->setEndValue(target);
    _animation->start();
}

void DeductionsLogEntry::setBottomGap(int pixels)
{
    if (pixels == _gap)
        return;
    _gap = pixels;
    layout()->setContentsMargins(px(2), px(2), px(2), px(2) + pixels);
    update();
}

void DeductionsLogEntry::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards keeps a pen of width 1 within the widget, and the gap stays unpainted:
    // 100 high with a gap of 10 puts the box's bottom at 89.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - _gap);
    QPainterPath path;
    path.addRoundedRect(box, px(16), px(16));
    painter.fillPath(path, Qt::white);
    painter.setPen(QPen(_border, _selected ? 1.5 : 1.0));
    painter.drawPath(path);
}

void DeductionsLogEntry::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The start corner of a right-to-left box is its top right.
    _badge->move(width() - _badge->width() - px(3), px(3));
}

void DeductionsLogEntry::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    _longPressed = false;
    _pressTimer->startOnce(std::chrono::milliseconds(kLongPressMs));
    event->accept();
}

void DeductionsLogEntry::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    _pressTimer->stop();
    event->accept();
    // A release after a long press, outside the widget or in the gap under the box asks for
    // nothing.
    if (_longPressed || !rect().adjusted(0, 0, 0, -_gap).contains(event->position().toPoint()))
        return;
    if ((event->modifiers() & Qt::ControlModifier) || _selectionMode)
        Q_EMIT toggleRequested(_movementId);
}

} // namespace corvantile

#include "moc_deductions_log_entry.cpp"
