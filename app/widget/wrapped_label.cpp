/*
 * Builds word-wrapping text labels in one shared style; passiveLabel() adds only mouse
 * transparency to what wrappedLabel() returns.
 */
#include "widget/wrapped_label.h"

#include "utils/app_fonts.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"

#include <QLabel>

namespace corvantile {

using namespace Qt::StringLiterals;

QLabel *wrappedLabel(const QString &value, int size, QFont::Weight weight, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(value, parent);
    label->setFont(appFontFor(value, platform::pxFont(size), weight));
    kit::setTextColour(label, colour);
    // AlignAbsolute pins the text to the right; without it Qt would mirror AlignRight to the left
    // in a right-to-left layout.
    label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    label->setWordWrap(true);
    return label;
}

QLabel *passiveLabel(const QString &value, int size, QFont::Weight weight, const QColor &colour, QWidget *parent)
{
    QLabel *label = wrappedLabel(value, size, weight, colour, parent);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace corvantile
