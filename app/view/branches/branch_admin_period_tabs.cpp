/*
 * Draws a three-part period switch by hand and slides a filled pill to the tapped part. Two values
 * carry the state: _selected is the chosen index and changes at once, while _position is a
 * fraction that the animation moves towards it. Painting depends on _position alone, so pill and
 * label colours change together. A mouse release is mapped to a segment and passed to tap, which
 * starts the slide and reports the segment's key.
 */
#include "view/branches/branch_admin_period_tabs.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"

#include "platform/design_size.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

/* TRANSLATOR corvantile::BranchAdminPeriodTabs

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;

namespace {

const QColor kGrey = AppColors::bodyText();

} // namespace

// An index outside 0 to 2 is pulled to the nearest end, so 5 becomes 2. The pill starts at the
// clamped index and does not slide in when first shown.
BranchAdminPeriodTabs::BranchAdminPeriodTabs(int selected, std::function<void(const QString &)> onTap, QWidget *parent)
    : QWidget(parent)
    , _selected(std::clamp(selected, 0, 2))
    , _position(_selected)
    , _onTap(std::move(onTap))
    , _animation(new QVariantAnimation(this))
{
    setObjectName(u"periodTabs"_s);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(px(44));
    _animation->setDuration(kChangeMs);
    _animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _position = value.toDouble();
        update();
    });
}

BranchAdminPeriodTabs::~BranchAdminPeriodTabs() = default;

QSize BranchAdminPeriodTabs::sizeHint() const
{
    return {px(320), px(44)};
}

// Whole-number division keeps the parts equal: a width of 320 gives 106 each, with segment 0
// starting at 214 and segment 2 at 2. Labels and hit testing share these rectangles.
QRect BranchAdminPeriodTabs::segmentRect(int index) const
{
    const int width = this->width() / 3;
    // Right to left: segment 0 at the right edge.
    return {this->width() - (index + 1) * width, 0, width, height()};
}

void BranchAdminPeriodTabs::tap(int index)
{
    if (index < 0 || index > 2)
        return;
    // The slide starts from the current _position, not from the old index, so a tap during a
    // running animation continues without a jump. Tapping the selected part skips the slide but
    // still calls the callback below.
    if (index != _selected) {
        _animation->stop();
        _animation->setStartValue(_position);
        _animation->setEndValue(double(index));
        _selected = index;
        _animation->start();
    }
    update();
    if (_onTap)
        _onTap(kKeys.at(index));
}

void BranchAdminPeriodTabs::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = this->width() / 3.0;
    const double radius = platform::pxRadius(12);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(frame, Qt::white);
    painter.setPen(QPen(AppColors::cardBorder(), 1));
    painter.drawPath(frame);
    QPainterPath filled;
    // Mirrors segmentRect with a fractional index and a 3 pixel inset. At width 300 and _position
    // 0.5 the pill starts at 300 - 150 + 3 = 153 and is 94 wide, halfway between the first two
    // parts.
    const QRectF fill(this->width() - (_position + 1) * width + 3, 3, width - 6, height() - 6);
    filled.addRoundedRect(fill, radius - 2, radius - 2);
    painter.fillPath(filled, AppColors::primary());
    //: A text of the branch admin period tabs.
    const QStringList labels {tr("اليوم"),
        //: The period tab of a branch admin's log that shows this week.
        tr("هذا الأسبوع"),
        //: The period tab of a branch admin's log that shows this month.
        tr("هذا الشهر")};
    for (int i = 0; i < 3; ++i) {
        // Fades each label by its distance from the pill: at _position 0.25 the weights are 0.75,
        // 0.25 and 0. The lower bound keeps labels more than one part away from going negative.
        const double closeness = std::max(0.0, 1.0 - std::abs(_position - i));
        painter.setPen(AppColors::mix(kGrey, Qt::white, closeness));
        painter.setFont(appFontFor(labels.at(i), platform::pxFont(14), QFont::Bold));
        painter.drawText(segmentRect(i), Qt::AlignCenter, labels.at(i));
    }
}

void BranchAdminPeriodTabs::mouseReleaseEvent(QMouseEvent *event)
{
    // Any mouse button counts, and the point of release decides the segment, not the point of the
    // press. A release outside all three goes to the base class.
    for (int i = 0; i < 3; ++i)
        if (segmentRect(i).contains(event->position().toPoint())) {
            tap(i);
            return;
        }
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvantile

#include "moc_branch_admin_period_tabs.cpp"
