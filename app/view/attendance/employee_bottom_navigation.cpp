/*
 * Builds a three-tile bar whose selection lives in the controller's navIndex rather than in the
 * widget. build reads that index, tints the matching tile and draws the other tiles in the body
 * text colour. A tap sends the tile's own index back through setNavIndex and changes nothing in
 * the bar itself, so the new selection shows once build has run again with the new value.
 */
#include "view/attendance/employee_bottom_navigation.h"

#include "controller/branch/employee_home_controller.h"
#include "utils/app_colors.h"
#include "widget/asset_picture.h"
#include "widget/my_text.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

EmployeeBottomNavigation::EmployeeBottomNavigation(EmployeeHomeController *controller, QWidget *parent)
    : platform::View(parent)
    , _controller(controller)
{
    setObjectName(u"employeeBottomNavigation"_s);
    setFixedHeight(px(kHeight));
}

EmployeeBottomNavigation::~EmployeeBottomNavigation() = default;

void EmployeeBottomNavigation::build(QWidget *content)
{
    // The QPointer reads null once the controller is destroyed; content then stays empty.
    if (!_controller)
        return;
    const int selected = _controller->navIndex.get();
    auto *outer = new QHBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QFrame(content);
    bar->setObjectName(u"employeeNavBar"_s);
    bar->setProperty(kit::kKindProperty, u"footer"_s);
    auto *shadow = new QGraphicsDropShadowEffect(bar);
    shadow->setColor(QColor(0, 0, 0, 30));
    shadow->setOffset(0, -2);
    shadow->setBlurRadius(12);
    bar->setGraphicsEffect(shadow);
    outer->addWidget(bar);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(px(12), px(6), px(12), px(6));
    row->setSpacing(px(8));

    // A destination's position is the value handed to setNavIndex. The dashboard's tasks tile
    // calls setNavIndex(1) to reach the second entry, so reordering these also changes where that
    // tile leads. The loop below has its count of 3 written out and must follow the array's
    // length.
    const struct
    {
        QString label;
        QString icon;
    } destinations[] = {
        //: A text of the employee bottom navigation.
        {tr("الرئيسية"), u"house"_s},
        //: A text of the employee bottom navigation.
        {tr("المهام"), u"clipboard_list"_s},
        //: A text of the employee bottom navigation.
        {tr("حسابي"), u"ellipsis"_s},
    };
    QColor indicator = AppColors::primary();
    indicator.setAlphaF(0.12F);
    for (int index = 0; index < 3; ++index) {
        const bool on = index == selected;
        auto *tile = new TapTile(bar);
        tile->setObjectName(u"employeeNavItem%1"_s.arg(index));
        tile->setCursor(Qt::PointingHandCursor);
        auto *column = new QVBoxLayout(tile);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(px(2));
        auto *pictureBox = new QWidget(tile);
        pictureBox->setObjectName(u"navIndicator"_s);
        // Mouse events skip this box and the picture inside it, so the TapTile receives them
        // directly.
        pictureBox->setAttribute(Qt::WA_TransparentForMouseEvents);
        pictureBox->setFixedSize(px(64), px(32));
        // The corner radius of 16 is half the box's height of 32, which gives the tint fully round
        // ends.
        if (on)
            kit::paintCard(pictureBox, {indicator, QColor(), px(16), 0});
        auto *pictureRow = new QHBoxLayout(pictureBox);
        pictureRow->setContentsMargins(0, 0, 0, 0);
        // The selected picture is 26 instead of 24, but its box keeps the same fixed size in both
        // states, so the label below does not shift.
        const int size = on ? 26 : 24;
        auto *picture = new QLabel(pictureBox);
        picture->setObjectName(u"navPicture"_s);
        picture->setPixmap(assetIcon(destinations[index].icon, on ? AppColors::primary() : AppColors::bodyText(),
            px(size), devicePixelRatioF()));
        pictureRow->addWidget(picture, 0, Qt::AlignCenter);
        column->addWidget(pictureBox, 0, Qt::AlignHCenter);
        MyText::Style style;
        style.color = on ? AppColors::primary() : AppColors::bodyText();
        style.fontWeight = on ? QFont::DemiBold : QFont::Normal;
        style.textAlign = Qt::AlignHCenter;
        auto *label = new MyText(destinations[index].label, 12, style, tile);
        label->setObjectName(u"employeeNavLabel"_s);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(label);
        // index is captured by value because the loop variable is gone by the time of a tap; the
        // controller is tested again because it may have been destroyed since the tile was built.
        connect(tile, &TapTile::tapped, this, [this, index] {
            if (_controller)
                _controller->setNavIndex(index);
        });
        row->addWidget(tile, 1);
    }
}

} // namespace corvantile

#include "moc_employee_bottom_navigation.cpp"
