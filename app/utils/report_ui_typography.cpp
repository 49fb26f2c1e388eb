/*
 * Passes fixed design sizes, from 18 for section titles down to 12 for chip labels, through the
 * view environment's scale at each call.
 */
#include "utils/report_ui_typography.h"

#include "platform/view_environment.h"

namespace corvantile {

namespace {

double scaled(double designSize)
{
    // Nothing is cached here, so a font set from an earlier value does not follow a later change
    // of scale.
    return platform::ViewEnvironment::instance().scale().sp(designSize);
}

} // namespace

double ReportUiTypography::sectionTitle()
{
    return scaled(18);
}

double ReportUiTypography::chipValue()
{
    return scaled(17);
}

double ReportUiTypography::monthBar()
{
    return scaled(16);
}

double ReportUiTypography::tableName()
{
    return scaled(15);
}

double ReportUiTypography::tableHeading()
{
    return scaled(14);
}

double ReportUiTypography::tableSub()
{
    return scaled(13);
}

double ReportUiTypography::chipLabel()
{
    return scaled(12);
}

} // namespace corvantile
