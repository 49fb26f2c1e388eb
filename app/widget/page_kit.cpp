#include "widget/page_kit.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"

#include "platform/design_size.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace corvantile::kit {

void makePrimary(QPushButton *button, double designRadius)
{
    button->setProperty(kKindProperty, u"primary"_s);
    button->setProperty("cornerRadius", platform::pxRadius(designRadius));
    button->setFlat(false);
    button->setCursor(Qt::PointingHandCursor);
    QPalette palette = button->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::ButtonText, AppColors::surface());
    button->setPalette(palette);
}

QPushButton *primaryButton(const QString &label, QWidget *parent)
{
    auto *button = new QPushButton(label, parent);
    makePrimary(button);
    button->setMinimumHeight(platform::pxHeight(48));
    button->setFont(appFontFor(label, platform::pxFont(15), QFont::ExtraBold));
    return button;
}

} // namespace corvantile::kit
