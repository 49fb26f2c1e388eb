/*
 * Builds a small read-only card for one attendance day out of texts that the caller has already
 * formatted. The constructor does all the work: titles and total go in the upper row, and
 * timeField makes the two boxes below. Nothing is stored, so showing other values takes a new
 * card.
 */
#include "view/branches/branch_admin_attendance_record_compact.h"

#include "rules/attendance_compact_total.h"
#include "utils/app_colors.h"
#include "view/branches/branch_admin_view_parts.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::BranchAdminAttendanceRecordCompact

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
namespace parts = branch_admin_parts;

namespace {

const QColor kFaint = AppColors::grayMuted();

// Builds one bordered box with an icon and faint label above a bold value. The object name serves
// twice: the box takes it as it is and the value text adds a suffix, so "checkInField" also yields
// "checkInFieldValue". Renaming a field therefore renames both.
QWidget *timeField(const QString &label, const QString &value, const QString &iconName, const QColor &color,
    const QString &name, QWidget *parent)
{
    QFrame *box = parts::box(name, AppColors::cardFill(), AppColors::dividerBlue(), 10, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(10), px(8), px(10), px(8));
    column->setSpacing(px(4));
    auto *head = new QHBoxLayout;
    head->setSpacing(px(4));
    head->addWidget(parts::icon(iconName, color, px(15), box));
    // The stretch gives the label the rest of the line, which keeps the icon at its natural width
    // beside it.
    head->addWidget(parts::text(label, 11, kFaint, box), 1);
    column->addLayout(head);
    MyText *shown = parts::text(value, 16, AppColors::titleText(), box, QFont::Bold, 1);
    shown->setObjectName(name + u"Value"_s);
    column->addWidget(shown);
    return box;
}

} // namespace

// The colour argument belongs to the day's status: it tints the subtitle and the icon of the
// check-out box, while the check-in icon keeps the success colour whatever the status is.
BranchAdminAttendanceRecordCompact::BranchAdminAttendanceRecordCompact(const QString &title, const QString &subtitle,
    const QColor &color, const QString &checkIn, const QString &checkOut, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"attendanceRecordCompact"_s);
    kit::paintCard(this, {AppColors::surface(), AppColors::slateMist(), platform::pxRadius(14)});
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(12), px(10), px(12), px(12));
    column->setSpacing(px(8));
    auto *top = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addWidget(parts::text(title, 13, AppColors::titleText(), this, QFont::Bold));
    titles->addWidget(parts::text(subtitle, 12, color, this));
    top->addLayout(titles, 1);
    // The total is worked out from the same two texts that the boxes show, not passed in, so the
    // caller must supply them in a form that attendanceCompactTotalLabel understands.
    MyText *total = parts::text(attendanceCompactTotalLabel(checkIn, checkOut), 11, kFaint, this, {}, 1, Qt::AlignLeft);
    total->setObjectName(u"compactTotal"_s);
    top->addWidget(total, 0, Qt::AlignTop);
    column->addLayout(top);
    auto *times = new QHBoxLayout;
    times->setSpacing(px(8));
    // Both boxes are added with stretch 1, so they share the width evenly when their contents
    // allow it.
    times->addWidget(
        //: A text of the branch admin attendance record compact.
        timeField(tr("تسجيل الحضور"), checkIn, u"login"_s, AppColors::success(), u"checkInField"_s, this), 1);
    //: A text of the branch admin attendance record compact.
    times->addWidget(timeField(tr("تسجيل الانصراف"), checkOut, u"timer"_s, color, u"checkOutField"_s, this), 1);
    column->addLayout(times);
}

BranchAdminAttendanceRecordCompact::~BranchAdminAttendanceRecordCompact() = default;

} // namespace corvantile

#include "moc_branch_admin_attendance_record_compact.cpp"
