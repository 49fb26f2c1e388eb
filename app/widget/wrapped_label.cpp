#include "widget/wrapped_label.h"

#include "utils/app_fonts.h"

#include "platform/design_size.h"

#include <QLabel>

namespace corvantile {

using namespace Qt::StringLiterals;

QLabel *wrappedLabel(const QString &value, int size, QFont::Weight weight, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(value, parent);
    label->setFont(appFontFor(value, platform::pxFont(size), weight));
    label->setStyleSheet(u"color: %1; background: transparent;"_s.arg(colour.name()));
    label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace corvantile
