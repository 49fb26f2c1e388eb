/*
 * Builds small controls for the task form: a choice chip, a switch and an icon tile. Each function
 * returns a new widget owned by the parent passed in, with sizes scaled from design units. The
 * functions keep no state, and a chip's selected look is fixed when it is made, so a changed
 * choice needs the chip to be styled or built again.
 */
#include "view/tasks/task_form_controls.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"
#include "widget/auth_input_field.h"
#include "widget/page_kit.h"
#include "widget/toggle_switch.h"

#include "platform/design_size.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace corvantile {

QPushButton *taskFormChip(const QString &text, bool selected, double fontSize, double radius, QWidget *parent)
{
    auto *chip = new QPushButton(text, parent);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setFont(appFontFor(text, platform::pxFont(fontSize), selected ? QFont::Bold : QFont::Normal));
    // Only a minimum, so a larger font can still make the chip taller.
    chip->setMinimumHeight(platform::px(40));
    // A chosen chip's border of one and a half pixels was drawn as two.
    kit::makeOutlined(chip,
        {selected ? AppColors::primaryTint() : AppColors::pageBackground(),
            selected ? AppColors::primary() : AuthInputField::fieldBorder(), platform::pxRadius(radius),
            selected ? 2 : 1},
        selected ? AppColors::primary() : AppColors::bodyText());
    kit::setPadding(chip, QSize(platform::px(12), 0));
    return chip;
}

ToggleSwitch *taskFormSwitch(bool on, const QColor &trackOn, QWidget *parent)
{
    auto *toggle = new ToggleSwitch(parent);
    toggle->setOnColor(trackOn);
    toggle->setChecked(on);
    return toggle;
}

QWidget *taskFormIconTile(const QString &iconName, const QColor &icon, const QColor &tile, QWidget *parent)
{
    auto *box = new QLabel(parent);
    const int side = platform::px(40);
    box->setFixedSize(side, side);
    box->setAlignment(Qt::AlignCenter);
    // The icon is rendered for the box's pixel ratio at this moment. At 22 units in a tile of 40
    // it leaves 9 on each side.
    box->setPixmap(assetIcon(iconName, icon, platform::px(22), box->devicePixelRatioF()));
    kit::paintCard(box, {tile, QColor(), platform::pxRadius(12), 0});
    return box;
}

} // namespace corvantile
