#include "view/settings/settings_text_label.h"

#include "utils/app_fonts.h"

#include "platform/design_size.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace corvantile {

QLabel *settingsTextLabel(
    const QString &shown, int designSize, QFont::Weight weight, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(shown, parent);
    label->setFont(appFontFor(shown, platform::pxFont(designSize), weight));
    label->setStyleSheet(u"color: %1; background: transparent;"_s.arg(colour.name(QColor::HexArgb)));
    label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    return label;
}

} // namespace corvantile
