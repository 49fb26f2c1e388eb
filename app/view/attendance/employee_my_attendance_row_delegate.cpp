/*
 * Draws one attendance record as a card and reports the height that card needs. Everything is read
 * through the model's roles, and sizeHint and paint test the same two optional lines, so a change
 * to spacing or lines has to be made in both. Loading rows get a height but no drawing.
 */
#include "view/attendance/employee_my_attendance_row_delegate.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/attendance/employee_my_attendance_model.h"

#include "platform/design_size.h"

#include <QPainter>
#include <QPainterPath>

namespace corvantile {

using platform::px;
using platform::pxFont;

using namespace Qt::StringLiterals;

namespace {

constexpr int kGap = 10;
constexpr int kPadding = 14;
constexpr int kChipHeight = 28;
constexpr int kLineHeight = 22;
constexpr int kSpinnerRowHeight = 44;

const QColor kCheckInChip = AppColors::primaryTint();

} // namespace

EmployeeMyAttendanceRowDelegate::EmployeeMyAttendanceRowDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

EmployeeMyAttendanceRowDelegate::~EmployeeMyAttendanceRowDelegate() = default;

QSize EmployeeMyAttendanceRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.data(EmployeeMyAttendanceModel::SpinnerRole).toBool())
        return {option.rect.width(), px(kSpinnerRowHeight)};
    // At scale 1 the plain card takes 28 + 28 = 56; the face line and the position line add 26
    // each, which makes 108, and the gap brings the row to 118.
    int height = px(kPadding) * 2 + px(kChipHeight);
    if (index.data(EmployeeMyAttendanceModel::FaceVerifiedRole).toBool())
        height += px(kLineHeight) + px(4);
    if (!index.data(EmployeeMyAttendanceModel::PositionRole).toString().isEmpty())
        height += px(kLineHeight) + px(4);
    return {option.rect.width(), height + px(kGap)};
}

void EmployeeMyAttendanceRowDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The page lays a progress ring over this row as an index widget, so the delegate leaves it
    // blank.
    if (index.data(EmployeeMyAttendanceModel::SpinnerRole).toBool())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The half pixel puts the 1 pixel border on whole pixels and keeps it sharp. The gap is cut
    // from the bottom of the row, so neighbouring cards stand apart.
    const QRectF card = QRectF(option.rect).adjusted(px(16) + 0.5, 0.5, -px(16) - 0.5, -px(kGap) - 0.5);
    painter->setPen(QPen(AppColors::border(), 1));
    painter->setBrush(Qt::white);
    painter->drawRoundedRect(card, px(14), px(14));

    const QRectF inner = card.adjusted(px(kPadding), px(kPadding), -px(kPadding), -px(kPadding));
    const QString type = index.data(EmployeeMyAttendanceModel::TypeRole).toString();
    const QString chipText = EmployeeMyAttendanceModel::typeLabel(type);
    // The colours depend on the raw type, not on the translated label. An unknown type gets the
    // same neutral look as a check-out.
    const bool checkIn = type == u"check_in"_s;

    const QFont chipFont = appFontFor(chipText, pxFont(13), QFont::DemiBold);
    const QFontMetricsF chipMetrics(chipFont);
    // The text is centred, so the extra 24 leave 12 on either side.
    const double chipWidth = chipMetrics.horizontalAdvance(chipText) + px(24);
    // Right to left: the chip at the start (the right), the time at the far end.
    const QRectF chip(inner.right() - chipWidth, inner.top(), chipWidth, px(kChipHeight));
    painter->setPen(Qt::NoPen);
    painter->setBrush(checkIn ? kCheckInChip : AppColors::subtleBorder());
    painter->drawRoundedRect(chip, chip.height() / 2, chip.height() / 2);
    painter->setFont(chipFont);
    painter->setPen(checkIn ? AppColors::primary() : AppColors::bodyText());
    painter->drawText(chip, Qt::AlignCenter, chipText);

    const QString when = index.data(EmployeeMyAttendanceModel::WhenRole).toString();
    painter->setFont(appFontFor(when, pxFont(13), QFont::DemiBold));
    painter->setPen(AppColors::secondaryText());
    // Ends 12 units before the chip, so a wide chip narrows the time's box instead of overlapping
    // it.
    const QRectF whenBox(inner.left(), inner.top(), inner.width() - chipWidth - px(12), px(kChipHeight));
    // AlignAbsolute keeps left as the real left; without it a right-to-left painter would mirror
    // the alignment.
    painter->drawText(whenBox, Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter, when);

    // y moves on only when a line is drawn, so a position without a verified face takes the first
    // slot and leaves no hole.
    double y = chip.bottom() + px(4);
    const auto line = [&](const QString &text, const QColor &colour) {
        painter->setFont(appFontFor(text, pxFont(13)));
        painter->setPen(colour);
        painter->drawText(QRectF(inner.left(), y, inner.width(), px(kLineHeight)),
            Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter, text);
        y += px(kLineHeight) + px(4);
    };
    if (index.data(EmployeeMyAttendanceModel::FaceVerifiedRole).toBool())
        line(tr("تم التحقق من الوجه"), AppColors::success());
    const QString position = index.data(EmployeeMyAttendanceModel::PositionRole).toString();
    if (!position.isEmpty())
        // Isolated, so that right to left the latitude still comes first.
        //: A label of the employee my attendance row delegate.
        line(tr("موقع مسجّل: ") + QChar(0x2066) + position + QChar(0x2069), AppColors::bodyText());
    // Views share one painter between rows, so the pens, fonts and hints set here must not leak
    // into the next one.
    painter->restore();
}

} // namespace corvantile

#include "moc_employee_my_attendance_row_delegate.cpp"
