/*
 * Builds an icon-only push button whose spoken name and tooltip share one translated text;
 * connecting the click is left to the caller.
 */
#include "widget/dialog_close_button.h"

#include "widget/asset_picture.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace corvantile {

QPushButton *dialogCloseButton(const QColor &colour, int designIconSize, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    //: A text of the dialog close button.
    const QString name = QCoreApplication::translate("DialogCloseButton", "إغلاق");
    button->setAccessibleName(name);
    button->setToolTip(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    const int side = platform::px(designIconSize);
    // Without a parent there is no screen ratio to read, so the icon is drawn for 1.0.
    button->setIcon(QIcon(assetIcon(u"close"_s, colour, side, parent ? parent->devicePixelRatioF() : 1.0)));
    button->setIconSize(QSize(side, side));
    // The scaled 18 leaves 9 design units around the icon, so a 22 icon gives a button of about
    // 40.
    button->setFixedSize(side + platform::px(18), side + platform::px(18));
    kit::makeTextButton(button, colour);
    return button;
}

} // namespace corvantile
