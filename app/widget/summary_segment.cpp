/*
 * Draws a selectable chip whose state belongs to its owner: a tap emits tapped() and changes
 * nothing here, and the look follows once setSelected() is called. That call aims the animation at
 * a new fill colour, and the animation writes its steps into _background and asks for a repaint.
 * paintEvent() then combines the moving fill with the border, shadow and text colours, which
 * switch at once with _selected.
 */
#include "widget/summary_segment.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"

#include "platform/design_size.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

QFont segmentFont(const QString &label, bool selected)
{
    return appFontFor(label, platform::pxFont(13), selected ? QFont::Bold : QFont::Medium);
}

} // namespace

SummarySegment::SummarySegment(QString label, const QColor &unselectedText, QWidget *parent)
    : QWidget(parent)
    , _label(std::move(label))
    , _unselectedText(unselectedText)
    , _animation(new QVariantAnimation(this))
{
    setObjectName(u"summarySegment"_s);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _animation->setDuration(kAnimationMs);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _background = value.value<QColor>();
        update();
    });
}

SummarySegment::~SummarySegment() = default;

QColor SummarySegment::selectedBackground()
{
    return AppColors::mix(Qt::white, AppColors::primary(), 0.14);
}

void SummarySegment::setLabel(const QString &label)
{
    if (_label == label)
        return;
    _label = label;
    updateGeometry();
    update();
}

void SummarySegment::setSelected(bool selected)
{
    if (_selected == selected)
        return;
    _selected = selected;
    _animation->stop();
    // Starting from the colour on screen, not from the old state's end colour, keeps a quick
    // change back from jumping: halfway through a fade, the new one runs from the half-tinted
    // fill.
    _animation->setStartValue(_background);
    _animation->setEndValue(selected ? selectedBackground() : QColor(Qt::white));
    _animation->start();
    update();
}

QSize SummarySegment::sizeHint() const
{
    // Measured in bold whatever the state, so the hint does not change with the selection.
    const QFontMetrics metrics(segmentFont(_label, true));
    return {metrics.horizontalAdvance(_label) + platform::px(20), platform::px(38)};
}

QSize SummarySegment::minimumSizeHint() const
{
    return {platform::px(36), platform::px(38)};
}

void SummarySegment::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The uneven inset leaves room for the shadow: the box ends 3 px above the bottom edge, and
    // its copy moved 2 px down ends 1 px above it.
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -3);
    const double radius = platform::px(12);
    if (_selected) {
        QColor shadow = AppColors::primary();
        shadow.setAlphaF(0.12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawRoundedRect(box.translated(0, 2), radius, radius);
    }
    painter.setPen(QPen(_selected ? AppColors::primaryLight() : AppColors::border(), 1));
    painter.setBrush(_background);
    painter.drawRoundedRect(box, radius, radius);
    painter.setFont(segmentFont(_label, _selected));
    painter.setPen(_selected ? AppColors::primary() : _unselectedText);
    const QRectF textBox = box.adjusted(platform::px(6), 0, -platform::px(6), 0);
    painter.drawText(
        textBox, Qt::AlignCenter, painter.fontMetrics().elidedText(_label, Qt::ElideRight, int(textBox.width())));
}

void SummarySegment::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvantile

#include "moc_summary_segment.cpp"
