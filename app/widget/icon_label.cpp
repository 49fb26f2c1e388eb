/*
 * Makes a fixed square label with the icon drawn at the parent's pixel ratio, 1.0 without a
 * parent; mouse events pass through to what lies under it.
 */
#include "widget/icon_label.h"

#include "widget/asset_picture.h"

#include <QLabel>

namespace corvantile {

QLabel *iconLabel(const QString &name, const QColor &color, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(assetIcon(name, color, size, parent ? parent->devicePixelRatioF() : 1.0));
    label->setFixedSize(size, size);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace corvantile
