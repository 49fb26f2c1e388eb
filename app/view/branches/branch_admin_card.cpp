/*
 * Shows one branch administrator as a tappable card and turns clicks into signals. The constructor
 * keeps the user and the branch names and builds avatar, texts and menu button from them once. The
 * card changes no account itself: a tap or a menu row only emits a signal, and whoever is
 * connected does the work. The menu is built afresh for each click on its button, while the
 * rounded background is painted by paintEvent.
 */
#include "view/branches/branch_admin_card.h"

#include "core/resolved_upload_url.h"
#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/cached_net_image.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

/* TRANSLATOR corvantile::BranchAdminCard

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;

namespace {

// The side must already be scaled with px(), as it is used unchanged for both the picture and the
// fixed size. The parent must not be null: its device pixel ratio decides how sharply the icon is
// rendered.
QLabel *iconLabel(const QString &name, const QColor &colour, int side, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(assetIcon(name, colour, side, parent->devicePixelRatioF()));
    label->setFixedSize(side, side);
    return label;
}

// Shared by the two cases without a photo: no image address at all, and an image that failed to
// load.
QWidget *adminIcon(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(iconLabel(u"admin_panel"_s, AppColors::primary(), px(28), box), 0, Qt::AlignCenter);
    return box;
}

// Adds a custom-drawn row to the menu by wrapping a TapTile in a QWidgetAction. The value is
// stored as the action's data and also ends the row's object name, so "edit" gives
// "adminMenu_edit". The menu owns the action.
void menuItem(QMenu *menu, const QString &value, const QString &icon, const QString &label, const QColor &colour,
    const std::function<void()> &run)
{
    auto *action = new QWidgetAction(menu);
    action->setData(value);
    // The visible label is drawn by the MyText inside the row; the action carries the same text as
    // well, so it can be read from the action itself.
    action->setText(label);
    auto *row = new TapTile(menu);
    row->setObjectName(u"adminMenu_"_s + value);
    row->setFixedHeight(px(46));
    row->setMinimumWidth(px(180));
    row->setCursor(Qt::PointingHandCursor);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(px(14), 0, px(14), 0);
    line->setSpacing(px(10));
    line->addWidget(iconLabel(icon, colour, px(18), row));
    MyText::Style style;
    style.color = colour;
    style.fontWeight = QFont::DemiBold;
    line->addWidget(new MyText(label, 14, style, row), 1);
    // The callback is copied into the lambda because the reference parameter is gone once this
    // function returns. Using the menu as context ends the connection together with it.
    QObject::connect(row, &TapTile::tapped, menu, [menu, run] {
        // The menu closes before the callback runs, so it is out of the way if the callback opens
        // something. It is set to delete itself on close, but Qt defers that deletion to the event
        // loop, so the lambda and its captured callback still exist for the next call.
        menu->close();
        run();
    });
    // QWidgetAction takes ownership of its default widget, so the row lives and dies with the
    // action.
    action->setDefaultWidget(row);
    menu->addAction(action);
}

} // namespace

BranchAdminCard::BranchAdminCard(BranchAdminUser admin, QStringList branchNames, QWidget *parent)
    : QWidget(parent)
    , _admin(std::move(admin))
    , _branchNames(std::move(branchNames))
{
    setObjectName(u"branchAdminCard"_s);
    // The horizontal layout follows this direction: the avatar, added first, sits at the right
    // edge and the menu button at the left.
    setLayoutDirection(Qt::RightToLeft);
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(px(12), px(12), px(6), px(12));
    row->setSpacing(px(12));
    row->addWidget(_avatar(), 0, Qt::AlignTop);
    row->addWidget(_texts(), 1);
    row->addWidget(_menuButton(), 0, Qt::AlignTop);
}

BranchAdminCard::~BranchAdminCard() = default;

// Falls back to the e-mail address when the full name is unset, empty or only spaces. For example,
// "  Sara " is shown as "Sara", while "   " gives the address, which is returned untrimmed.
QString BranchAdminCard::displayName(const BranchAdminUser &admin)
{
    const QString name = admin.fullName.value_or(QString()).trimmed();
    return name.isEmpty() ? admin.email : name;
}

// Joins the names with the Arabic comma; an empty list shows a dash, so the line never ends right
// after its label.
QString BranchAdminCard::branchesLine(const QStringList &names)
{
    //: A text of the branch admin card.
    return tr("الفروع: %1").arg(names.isEmpty() ? u"—"_s : names.join(u"، "_s));
}

// Chooses between two widgets of the same fixed size, so the texts beside them line up whether or
// not there is a photo. An address that is unset or cannot be resolved counts as empty and gives
// the icon on a tinted card.
QWidget *BranchAdminCard::_avatar()
{
    const int side = px(62);
    const QString url = resolvedUploadUrl(_admin.profileImageUrl).value_or(QString());
    if (url.isEmpty()) {
        auto *box = adminIcon(this);
        box->setObjectName(u"branchAdminAvatarIcon"_s);
        box->setFixedSize(side, side);
        kit::paintCard(box, {AppColors::selectedBackground(), QColor(), px(16), 0});
        return box;
    }
    CachedNetImage::Options options;
    options.cornerRadius = px(16);
    options.fadeInMs = 120;
    options.progressSize = px(18);
    // The callback uses only the parent it is given and captures nothing, so it does not depend on
    // this card when the image reports a failure.
    options.errorElement = [](QWidget *parent) { return adminIcon(parent); };
    auto *image = new CachedNetImage(url, QSize(side, side), options, this);
    image->setObjectName(u"branchAdminAvatarImage"_s);
    image->setFixedSize(side, side);
    return image;
}

QWidget *BranchAdminCard::_texts()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(6));
    auto *top = new QHBoxLayout;
    top->setSpacing(px(8));
    MyText::Style nameStyle;
    nameStyle.color = AppColors::titleText();
    nameStyle.fontWeight = QFont::ExtraBold;
    // A long name is cut with an ellipsis on one line, which leaves the status pill its place in
    // the row; the branches line below has no such limit and may take several lines.
    nameStyle.maxLines = 1;
    nameStyle.overflow = MyText::Overflow::Ellipsis;
    auto *name = new MyText(displayName(_admin), 15, nameStyle, column);
    name->setObjectName(u"branchAdminName"_s);
    top->addWidget(name, 1);
    const bool active = _admin.isActive;
    MyText::Style pillStyle;
    pillStyle.color = active ? AppColors::greenDark() : AppColors::late();
    pillStyle.fontWeight = QFont::ExtraBold;
    //: The pill of a branch admin's card whose account is active.
    const QString activeText = tr("فعال");
    //: The pill of a branch admin's card whose account is suspended.
    const QString suspendedText = tr("معلّق");
    auto *pill = new MyText(active ? activeText : suspendedText, 11.5, pillStyle, column);
    pill->setObjectName(u"branchAdminStatus"_s);
    pill->setContentsMargins(px(8), px(2), px(8), px(2));
    kit::paintCard(pill, {active ? AppColors::greenTint() : AppColors::lateBackground(), QColor(), px(10), 0});
    top->addWidget(pill, 0, Qt::AlignVCenter);
    layout->addLayout(top);
    MyText::Style lineStyle;
    lineStyle.color = AppColors::bodyText();
    auto *branches = new MyText(branchesLine(_branchNames), 13, lineStyle, column);
    branches->setObjectName(u"branchAdminBranches"_s);
    layout->addWidget(branches);
    // The phone row is created only for a number that is not blank after trimming; otherwise the
    // column simply ends with the branches.
    if (const QString phone = _admin.phone.value_or(QString()).trimmed(); !phone.isEmpty()) {
        auto *phoneRow = new QWidget(column);
        phoneRow->setObjectName(u"branchAdminPhoneRow"_s);
        auto *line = new QHBoxLayout(phoneRow);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(px(6));
        line->addWidget(iconLabel(u"phone"_s, AppColors::bodyText(), px(15), phoneRow));
        auto *text = new MyText(phone, 13, lineStyle, phoneRow);
        text->setObjectName(u"branchAdminPhone"_s);
        line->addWidget(text, 1);
        layout->addWidget(phoneRow);
    }
    return column;
}

QWidget *BranchAdminCard::_menuButton()
{
    auto *button = new QToolButton(this);
    button->setObjectName(u"branchAdminMenuButton"_s);
    //: A tooltip of the branch admin card.
    button->setToolTip(tr("خيارات"));
    button->setAccessibleName(button->toolTip());
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(assetIcon(u"more_vert"_s, AppColors::bodyText(), px(22), devicePixelRatioF())));
    button->setIconSize(QSize(px(22), px(22)));
    // popup() returns at once, unlike exec(), so the menu has to live on the heap beyond this
    // handler. The point (0, height) in button coordinates is its lower left corner, which places
    // the menu directly below it.
    connect(button, &QToolButton::clicked, this, [this, button] {
        QMenu *menu = buildMenu();
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    return button;
}

// Returns a menu that has not been shown yet. The card is its parent, and it also deletes itself
// on close, so a caller must not keep the pointer after that. A menu that is never opened stays
// until the card is destroyed.
QMenu *BranchAdminCard::buildMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(u"branchAdminMenu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setLayoutDirection(Qt::RightToLeft);
    // A menu's frame and its rows' hover are drawn only through its sheet (a namespaced class as "a--B").
    menu->setStyleSheet(u"QMenu { background: white; border: 1px solid "_s + AppColors::border().name()
        + u"; border-radius: 10px; padding: 4px; } corvantile--TapTile:hover { background: "_s
        + AppColors::grayBackground().name() + u"; }"_s);
    const QColor ink = AppColors::secondaryText();
    //: A text of the branch admin card.
    menuItem(menu, u"edit"_s, u"edit"_s, tr("تعديل"), ink, [this] { Q_EMIT editRequested(); });
    //: A text of the branch admin card.
    menuItem(menu, u"permissions"_s, u"admin_panel"_s, tr("تعديل الصلاحيات"), ink,
        [this] { Q_EMIT permissionsRequested(); });
    // Both branches use the value "toggle" and emit the same signal; only icon, text and colour
    // differ. The receiver therefore has to decide the direction from the account's state, as the
    // signal carries none.
    if (_admin.isActive)
        //: A text of the branch admin card.
        menuItem(menu, u"toggle"_s, u"pause"_s, tr("تعليق"), AppColors::late(), [this] { Q_EMIT toggleRequested(); });
    else
        //: A text of the branch admin card.
        menuItem(menu, u"toggle"_s, u"play"_s, tr("تفعيل"), AppColors::success(), [this] { Q_EMIT toggleRequested(); });
    menuItem(
        //: A text of the branch admin card.
        menu, u"delete"_s, u"delete"_s, tr("حذف نهائي"), AppColors::errorText(), [this] { Q_EMIT deleteRequested(); });
    return menu;
}

// Opens the card on a left-button release inside its bounds, so pressing and then dragging out
// cancels the tap. The menu button accepts its own mouse events, which keeps a click on it from
// opening the card too.
void BranchAdminCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT openRequested();
    QWidget::mouseReleaseEvent(event);
}

void BranchAdminCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset keeps the one-pixel outline whole, since a pen is centred on its path.
    // At a width of 300 the path runs from 0.5 to 299.5, and the stroke covers 0 to 1 and 299 to
    // 300; without the inset its outer half would be clipped.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), px(16), px(16));
    painter.fillPath(path, Qt::white);
    painter.setPen(QPen(AppColors::subtleBorder(), 1));
    painter.drawPath(path);
}

} // namespace corvantile

#include "moc_branch_admin_card.cpp"
