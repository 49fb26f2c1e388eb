#include "view/branches/branch_admin_personal_tab.h"

#include "core/organization_timezone.h"
#include "rules/work_time_hhmm.h"
#include "utils/app_colors.h"
#include "utils/app_time_format.h"
#include "view/branches/branch_admin_view_parts.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"
#include "widget/toggle_switch.h"

#include "platform/design_size.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::BranchAdminPersonalTab

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
namespace parts = branch_admin_parts;

namespace {

const QColor kLabel = AppColors::bodyText();

QString orDash(const std::optional<QString> &text)
{
    return text && !text->trimmed().isEmpty() ? text->trimmed() : u"-"_s;
}

QFrame *card(const QString &name, QWidget *parent)
{
    return parts::box(name, Qt::white, AppColors::cardBorder(), 16, parent);
}

// The label on the right, the value on the left, sharing the width.
QWidget *dataRow(const QString &label, const QString &value, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, px(10));
    line->setSpacing(px(8));
    line->addWidget(parts::text(label, 14, kLabel, row), 1, Qt::AlignTop);
    MyText *shown = parts::text(value, 14, AppColors::titleText(), row, QFont::Bold, 3, Qt::AlignLeft);
    shown->setObjectName(u"dataRow_"_s + label);
    line->addWidget(shown, 1, Qt::AlignTop);
    return row;
}

} // namespace

BranchAdminPersonalTab::BranchAdminPersonalTab(
    const BranchAdminPersonalTabData &shown, Actions actions, QWidget *parent)
    : QScrollArea(parent)
    , _actions(std::move(actions))
{
    setObjectName(u"personalTab"_s);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inner = new QWidget;
    inner->setObjectName(u"personalTabInner"_s);
    fillBackground(inner, AppColors::pageBackground());
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(px(16), px(14), px(16), px(20));
    column->setSpacing(px(12));
    auto *editRow = new QHBoxLayout;
    //: A button of the branch admin personal tab.
    QPushButton *edit = parts::filledButton(u"editInfoButton"_s, tr("تعديل المعلومات"), 42, inner);
    connect(edit, &QPushButton::clicked, this, [this] {
        if (_actions.editInfo)
            _actions.editInfo();
    });
    editRow->addStretch(1);
    editRow->addWidget(edit);
    column->addLayout(editRow);
    column->addWidget(_infoCard(shown.admin, inner));
    column->addWidget(_attendanceCard(shown, inner));
    if (shown.attendanceEnabled) {
        column->addWidget(_timesCard(shown, inner));
        column->addWidget(_faceCard(shown.faceRegistered, inner));
    }
    column->addStretch(1);
    setWidget(inner);
}

BranchAdminPersonalTab::~BranchAdminPersonalTab() = default;

QString BranchAdminPersonalTab::fmtHhmm(const QString &text)
{
    const std::optional<QTime> time = timeOfDayFromHhmm(text);
    return time ? AppTimeFormat::time12hFromTimeOfDay(*time) : text;
}

QString BranchAdminPersonalTab::fmtDate(const std::optional<QDateTime> &date)
{
    if (!date || !date->isValid())
        return u"-"_s;
    return OrganizationTimezone::dateOnlyOrg(*date).toIsoDate();
}

QWidget *BranchAdminPersonalTab::_infoCard(const BranchAdminUser &admin, QWidget *parent)
{
    QFrame *box = card(u"personalInfoCard"_s, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(14), px(14), px(14), px(4));
    column->setSpacing(0);
    //: A text of the branch admin personal tab.
    column->addWidget(dataRow(tr("الاسم"), orDash(admin.fullName), box));
    //: A text of the branch admin personal tab.
    column->addWidget(dataRow(tr("البريد"), admin.email, box));
    //: A text of the branch admin personal tab.
    column->addWidget(dataRow(tr("الهاتف"), orDash(admin.phone), box));
    //: A text of the branch admin personal tab.
    column->addWidget(dataRow(tr("الدور"),
        //: The role shown on a branch admin's personal tab.
        tr("مدير فرع"), box));
    //: A text of the branch admin personal tab.
    //: The status on a branch admin's personal tab of an active account.
    const QString activeText = tr("فعال");
    //: The status on a branch admin's personal tab of a suspended account.
    const QString suspendedText = tr("معلق");
    //: The label of the status row of a branch admin's personal tab.
    column->addWidget(dataRow(tr("الحالة"), admin.isActive ? activeText : suspendedText, box));
    column->addWidget(
        //: A text of the branch admin personal tab.
        dataRow(tr("الفروع"), admin.branchNames.isEmpty() ? u"-"_s : admin.branchNames.join(u"، "_s), box));
    //: A text of the branch admin personal tab.
    column->addWidget(dataRow(tr("تاريخ الإنشاء"), fmtDate(admin.createdAt), box));
    return box;
}

QWidget *BranchAdminPersonalTab::_attendanceCard(const BranchAdminPersonalTabData &shown, QWidget *parent)
{
    QFrame *box = card(u"attendanceSwitchCard"_s, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(14), px(12), px(14), px(12));
    auto *line = new QHBoxLayout;
    line->addWidget(parts::text(tr("تفعيل حضور مدير الفرع"), 15, AppColors::titleText(), box, QFont::Bold), 1);
    auto *toggle = new ToggleSwitch(box);
    toggle->setObjectName(u"attendanceSwitch"_s);
    toggle->setLabel(tr("تفعيل حضور مدير الفرع"));
    toggle->setChecked(shown.attendanceEnabled);
    toggle->setEnabled(!shown.busy);
    connect(toggle, &ToggleSwitch::toggled, this, [this](bool on) {
        if (_actions.toggleAttendance)
            _actions.toggleAttendance(on);
    });
    line->addWidget(toggle);
    column->addLayout(line);
    //: The note on a branch admin's personal tab that the admin's own attendance is off.
    const QString offText = tr("غير مفعّل");
    MyText *note
        = parts::text(shown.attendanceEnabled ? tr("مفعّل — يمكنه تسجيل حضوره لنفسه فقط") : offText, 13, kLabel, box);
    note->setObjectName(u"attendanceNote"_s);
    column->addWidget(note);
    return box;
}

QWidget *BranchAdminPersonalTab::_timesCard(const BranchAdminPersonalTabData &shown, QWidget *parent)
{
    QFrame *box = card(u"workTimesCard"_s, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(14), px(14), px(14), px(4));
    //: A text of the branch admin personal tab.
    column->addWidget(dataRow(tr("وقت الحضور"), fmtHhmm(shown.workStart), box));
    //: A text of the branch admin personal tab.
    column->addWidget(dataRow(tr("وقت الانصراف"), fmtHhmm(shown.workEnd), box));
    return box;
}

QWidget *BranchAdminPersonalTab::_faceCard(bool registered, QWidget *parent)
{
    const QColor accent = registered ? AppColors::blue() : AppColors::late();
    const QColor fill = registered ? AppColors::blueMist() : AppColors::orangeTint();
    // A tile, not a button: it grows with its texts.
    auto *button = new TapTile(parent);
    button->setObjectName(u"faceCard"_s);
    button->setCursor(Qt::PointingHandCursor);
    kit::paintCard(button, {AppColors::surface(), QColor(), platform::pxRadius(16), 0});
    auto *shadow = new QGraphicsDropShadowEffect(button);
    shadow->setBlurRadius(px(16));
    shadow->setOffset(0, px(3));
    shadow->setColor(QColor(0, 0, 0, 20));
    button->setGraphicsEffect(shadow);
    auto *line = new QHBoxLayout(button);
    line->setContentsMargins(px(14), px(12), px(14), px(12));
    line->setSpacing(px(12));
    auto *square = parts::box(u"faceIconBox"_s, fill, fill, 12, button);
    square->setFixedSize(px(48), px(48));
    auto *squareLayout = new QVBoxLayout(square);
    squareLayout->setContentsMargins(0, 0, 0, 0);
    squareLayout->addWidget(parts::icon(u"face"_s, accent, px(26), square), 0, Qt::AlignCenter);
    line->addWidget(square);
    // The title and its subtitle together, centred beside the icon however tall the card grows.
    auto *column = new QVBoxLayout;
    column->setSpacing(px(2));
    column->addStretch(1);
    MyText *title
        = parts::text(registered ? tr("تم تسجيل البصمة") : tr("لا يوجد بصمة حضور"), 15, accent, button, QFont::Bold);
    title->setObjectName(u"faceTitle"_s);
    column->addWidget(title);
    MyText *subtitle
        = parts::text(registered ? tr("تم تسجيل بصمة المدير، اضغط لتغييرها") : tr("اضغط لإضافة بصمة حضور مدير الفرع"),
            12, kLabel, button);
    subtitle->setObjectName(u"faceSubtitle"_s);
    column->addWidget(subtitle);
    column->addStretch(1);
    line->addLayout(column, 1);
    line->addWidget(parts::icon(u"chevron_left"_s, AppColors::mutedText(), px(18), button));
    for (QWidget *child : button->findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(button, &TapTile::tapped, this, [this] {
        if (_actions.face)
            _actions.face();
    });
    return button;
}

} // namespace corvantile

#include "moc_branch_admin_personal_tab.cpp"
