/*
 * Renders one row of the action log as a fixed card: an icon square, a column of text lines and a
 * menu button. The row is read only during construction and is not kept; just the details callback
 * outlives it. Static helpers turn the row into the icon name and the actor and employee lines, so
 * those rules can be used without a widget. Choosing the menu's single item leads to openDetails,
 * which passes the request to the owner.
 */
#include "view/branches/branch_admin_log_card.h"

#include "controller/branches/branch_admin_actions_log_controller.h"
#include "utils/app_colors.h"
#include "utils/app_time_format.h"
#include "view/branches/branch_admin_view_parts.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::BranchAdminLogCard

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
namespace parts = branch_admin_parts;

namespace {

const QColor kGreyLine = AppColors::bodyText();

// Text made only of spaces counts as missing, just like an empty optional. A false result also
// guarantees a value, which the callers rely on when they dereference.
bool blank(const std::optional<QString> &text)
{
    return !text || text->trimmed().isEmpty();
}

} // namespace

BranchAdminLogCard::BranchAdminLogCard(
    const BranchAdminActionLogRow &row, std::function<void()> onDetails, QWidget *parent)
    : QFrame(parent)
    , _onDetails(std::move(onDetails))
{
    setObjectName(u"branchAdminLogCard"_s);
    kit::paintCard(this, {AppColors::surface(), AppColors::subtleBorder(), platform::pxRadius(16)});
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(px(12), px(12), px(12), px(12));
    line->setSpacing(px(12));
    auto *square = parts::box(u"logIconBox"_s, AppColors::subtleBorder(), AppColors::subtleBorder(), 12, this);
    square->setFixedSize(px(44), px(44));
    auto *squareLayout = new QVBoxLayout(square);
    squareLayout->setContentsMargins(0, 0, 0, 0);
    QLabel *glyph = parts::icon(iconFor(row.action), AppColors::primary(), px(22), square);
    // The name carries the chosen icon, so it varies with the action: "update" gives
    // "logIcon_edit", and an unknown action gives "logIcon_pending_actions".
    glyph->setObjectName(u"logIcon_"_s + iconFor(row.action));
    squareLayout->addWidget(glyph, 0, Qt::AlignCenter);
    line->addWidget(square, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    column->setSpacing(px(3));
    MyText *title = parts::text(
        BranchAdminActionsLogController::actionTitle(row), 14, AppColors::titleText(), this, QFont::Black);
    title->setObjectName(u"logTitle"_s);
    column->addWidget(title);
    MyText *actor = parts::text(actorLine(row), 12, kGreyLine, this, QFont::Bold);
    actor->setObjectName(u"logActor"_s);
    column->addWidget(actor);
    // The line is left out entirely when there is no employee number, so no blank row or extra
    // spacing remains in the column.
    if (const QString employee = employeeLine(row); !employee.isEmpty()) {
        MyText *shown = parts::text(employee, 12, kGreyLine, this, QFont::Bold);
        shown->setObjectName(u"logEmployee"_s);
        column->addWidget(shown);
    }
    // The time is converted to UTC before formatting, so the formatter gets the same form whatever
    // time spec the row's value carries.
    MyText *time
        = parts::text(AppTimeFormat::dayMonthAndTime12hOrg(row.createdAt.toUTC()), 12, kGreyLine, this, QFont::Bold);
    time->setObjectName(u"logTime"_s);
    column->addWidget(time);
    line->addLayout(column, 1);

    auto *menuButton = new QToolButton(this);
    menuButton->setObjectName(u"logMenuButton"_s);
    //: A tooltip of the branch admin log card.
    menuButton->setToolTip(tr("خيارات"));
    menuButton->setAccessibleName(menuButton->toolTip());
    menuButton->setAutoRaise(true);
    menuButton->setCursor(Qt::PointingHandCursor);
    menuButton->setIcon(QIcon(assetIcon(u"more_vert"_s, kGreyLine, px(20), devicePixelRatioF())));
    // The menu opens on the press itself; the button has no click action of its own.
    menuButton->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(menuButton);
    //: The menu item of a branch admin log card that opens its details.
    QAction *details
        = menu->addAction(QIcon(assetIcon(u"info"_s, AppColors::primary(), px(18), devicePixelRatioF())), tr("تفاصيل"));
    // The key identifies the item independently of its translated text.
    details->setData(u"details"_s);
    connect(details, &QAction::triggered, this, &BranchAdminLogCard::openDetails);
    menuButton->setMenu(menu);
    line->addWidget(menuButton, 0, Qt::AlignTop);
}

BranchAdminLogCard::~BranchAdminLogCard() = default;

// Keys are compared exactly, including case. A key that matches none of the four, an empty one
// included, gets the general icon, so a new kind of action still has a glyph.
QString BranchAdminLogCard::iconFor(const QString &action)
{
    if (action == u"create"_s)
        return u"add_circle"_s;
    if (action == u"update"_s)
        return u"edit"_s;
    if (action == u"delete"_s)
        return u"delete"_s;
    if (action == u"cancel"_s)
        return u"cancel"_s;
    return u"pending_actions"_s;
}

// The name is dereferenced only on the branch where blank() has ruled out an empty optional. The
// e-mail is used as it stands, without trimming.
QString BranchAdminLogCard::actorLine(const BranchAdminActionLogRow &row)
{
    //: A text of the branch admin log card.
    return tr("المدير: %1").arg(blank(row.actorName) ? row.actorEmail : row.actorName->trimmed());
}

// The number decides whether there is a line at all: a name without a number gives an empty
// string. A number of " 1001 " without a name gives the label and 1001 alone, with no dash after
// it.
QString BranchAdminLogCard::employeeLine(const BranchAdminActionLogRow &row)
{
    if (blank(row.employeeNumber))
        return {};
    //: A label of the branch admin log card.
    QString line = tr("الموظف: %1").arg(row.employeeNumber->trimmed());
    if (!blank(row.employeeName))
        line += u" — "_s + row.employeeName->trimmed();
    return line;
}

// An empty callback is allowed; the menu item then does nothing, where calling the empty function
// would throw.
void BranchAdminLogCard::openDetails()
{
    if (_onDetails)
        _onDetails();
}

} // namespace corvantile

#include "moc_branch_admin_log_card.cpp"
