#include "view/branches/branch_admin_repair_card.h"

#include "utils/app_colors.h"
#include "view/branches/branch_admin_view_parts.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QPushButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::BranchAdminRepairCard

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
namespace parts = branch_admin_parts;

BranchAdminRepairCard::BranchAdminRepairCard(
    const QString &title, const QString &note, bool busy, std::function<void()> onRepair, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"repairCard"_s);
    kit::paintCard(this, {AppColors::surface(), AppColors::cardBorder(), platform::pxRadius(16)});
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(px(16), px(16), px(16), px(16));
    column->setSpacing(px(10));
    MyText *shownTitle = parts::text(title, 16, AppColors::titleText(), this, QFont::Bold);
    shownTitle->setObjectName(u"repairTitle"_s);
    column->addWidget(shownTitle);
    column->addWidget(parts::text(note, 13, AppColors::bodyText(), this));
    //: The button of the branch admin repair card while it sets the admin's record up.
    const QString busyText = tr("جاري التهيئة...");
    //: The button of the branch admin repair card that sets the admin's record up.
    const QString idleText = tr("تهيئة سجل المدير");
    QPushButton *button = parts::filledButton(u"repairButton"_s, busy ? busyText : idleText, 44, this);
    button->setEnabled(!busy);
    connect(button, &QPushButton::clicked, this, [repair = std::move(onRepair)] {
        if (repair)
            repair();
    });
    column->addWidget(button);
}

BranchAdminRepairCard::~BranchAdminRepairCard() = default;

} // namespace corvantile

#include "moc_branch_admin_repair_card.cpp"
