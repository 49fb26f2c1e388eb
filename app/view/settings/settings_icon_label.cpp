/*
 * Turns a named asset icon into a single-colour label of fixed square size.
 */
#include "view/settings/settings_icon_label.h"

#include "widget/asset_picture.h"

#include "platform/design_size.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace corvantile {

QLabel *settingsIconLabel(const QString &name, const QColor &colour, double designSize, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name + u"Icon"_s);
    // At least one pixel, so a very small scale cannot ask for an empty picture.
    const int side = std::max(1, platform::px(designSize));
    label->setPixmap(assetIcon(name, colour, side, parent ? parent->devicePixelRatioF() : 1.0));
    label->setFixedSize(side, side);
    return label;
}

} // namespace corvantile
