/*
 * Reads the current scale on each call and rounds to whole pixels, so a size kept by a caller does
 * not follow a later change of scale.
 */
#include "platform/design_size.h"

#include "platform/view_environment.h"

#include <QtMath>

namespace platform {

int px(double designWidth)
{
    return qRound(ViewEnvironment::instance().scale().w(designWidth));
}

int pxHeight(double designHeight)
{
    return qRound(ViewEnvironment::instance().scale().h(designHeight));
}

int pxFont(double designFontSize)
{
    return qRound(ViewEnvironment::instance().scale().sp(designFontSize));
}

int pxRadius(double designRadius)
{
    return qRound(ViewEnvironment::instance().scale().r(designRadius));
}

} // namespace platform
