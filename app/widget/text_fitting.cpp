/*
 * Steps a button's font down pixel by pixel until the label fits.
 */
#include "widget/text_fitting.h"

#include "platform/design_size.h"

#include <QAbstractButton>
#include <QFontMetrics>

namespace corvantile {

void fitButtonText(QAbstractButton *button, QFont wanted, int smallestPixelSize)
{
    // An ampersand marks a shortcut key and is not drawn, so it is left out of the width.
    const QString text = QString(button->text()).remove(u'&');
    const int room = button->contentsRect().width() - platform::px(8);
    // A font sized in points reports pixel size -1 and skips the loop.
    while (wanted.pixelSize() > smallestPixelSize && QFontMetrics(wanted).horizontalAdvance(text) > room)
        wanted.setPixelSize(wanted.pixelSize() - 1);
    button->setFont(wanted);
}

} // namespace corvantile
