#include "view/branch/employee_row_menu.h"

#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

namespace {

// The entry's icon in its colour.
QLabel *entryMark(const QString &icon, const QColor &colour, QWidget *parent)
{
    auto *mark = new QLabel(parent);
    mark->setObjectName(u"employeeRowMenuIcon"_s);
    mark->setFixedSize(px(20), px(20));
    mark->setAlignment(Qt::AlignCenter);
    mark->setPixmap(assetIcon(icon, colour, px(20), parent->devicePixelRatioF()));
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    return mark;
}

} // namespace

QList<EmployeeRowMenu::Entry> EmployeeRowMenu::entriesFor(const BranchEmployeeItem &employee)
{
    //: A text of the employee row menu.
    return {
        {u"edit"_s, tr("تعديل"), AppColors::primary(), true, u"edit"_s},
        {u"permissions"_s,
            //: A text of the employee row menu.
            //: Stays Arabic in the Kurdish interface too.
            tr("تعديل الصلاحيات"), AppColors::primary(), true, u"security"_s},
        //: A text of the employee row menu.
        {u"finance"_s, tr("الادارة المالية"), AppColors::emerald(), true, u"payments"_s},
        //: A text of the employee row menu.
        {u"copy"_s, tr("نسخ الملف"), AppColors::sky(), true, u"content_copy"_s},
        //: A text of the employee row menu.
        {u"transfer"_s, tr("نقل"), AppColors::violet(), true, u"sync"_s},
        //: A text of the employee row menu.
        {u"activate"_s, tr("تفعيل"), AppColors::success(), !employee.isActive, u"play_circle"_s},
        //: A text of the employee row menu.
        {u"suspend"_s, tr("تعليق"), AppColors::error(), employee.isActive, u"pause_circle"_s},
        //: A text of the employee row menu.
        {u"delete"_s, tr("حذف"), AppColors::failureText(), true, u"delete"_s},
        //: A text of the employee row menu.
        {u"vacation"_s, tr("إجازة"), AppColors::appBarTitle(), true, u"umbrella"_s},
    };
}

EmployeeRowMenu::EmployeeRowMenu(const BranchEmployeeItem &employee, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"employeeRowMenu"_s);
    setLayoutDirection(Qt::RightToLeft);
    kit::paintCard(this, {AppColors::surface(), QColor(), px(14), 0});
    setMaximumWidth(px(300));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(8), px(8), px(8), px(8));
    column->setSpacing(0);
    MyText::Style headStyle;
    headStyle.color = AppColors::bodyText();
    headStyle.maxLines = 1;
    headStyle.overflow = MyText::Overflow::Ellipsis;
    auto *head = new MyText(employee.name, 13, headStyle, this);
    head->setObjectName(u"employeeRowMenuName"_s);
    head->setContentsMargins(px(10), px(4), px(10), px(6));
    column->addWidget(head);
    for (const Entry &entry : entriesFor(employee)) {
        auto *row = new TapTile(this);
        row->setObjectName(u"employeeRowMenuEntry"_s);
        row->setProperty("value", entry.value);
        row->setEnabled(entry.enabled);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(px(10), px(10), px(10), px(10));
        line->setSpacing(px(12));
        const QColor colour = entry.enabled ? entry.colour : AppColors::emptyStateIcon();
        line->addWidget(entryMark(entry.icon, colour, row));
        MyText::Style style;
        style.color = colour;
        style.fontWeight = QFont::DemiBold;
        auto *text = new MyText(entry.label, 14, style, row);
        text->setObjectName(u"employeeRowMenuLabel"_s);
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(text, 1);
        const QString value = entry.value;
        connect(row, &TapTile::tapped, this, [this, value] { Q_EMIT chosen(value); });
        column->addWidget(row);
    }
}

EmployeeRowMenu::~EmployeeRowMenu() = default;

QWidget *EmployeeRowMenu::entryWidget(const QString &value) const
{
    for (QWidget *row : findChildren<QWidget *>(u"employeeRowMenuEntry"_s)) {
        if (row->property("value").toString() == value)
            return row;
    }
    return nullptr;
}

} // namespace corvantile

#include "moc_employee_row_menu.cpp"
