/*
 * Makes a text label whose font is chosen from the words it shows.
 */
#include "view/settings/settings_text_label.h"

#include "utils/app_fonts.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace corvantile {

QLabel *settingsTextLabel(
    const QString &shown, int designSize, QFont::Weight weight, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(shown, parent);
    label->setFont(appFontFor(shown, platform::pxFont(designSize), weight));
    kit::setTextColour(label, colour);
    // Without AlignAbsolute, Qt would mirror AlignRight to the left edge in a right-to-left
    // layout.
    label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    return label;
}

} // namespace corvantile
