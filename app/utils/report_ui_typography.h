#pragma once

#include <QColor>

namespace corvantile {

// Font sizes of the report screens in pixels, scaled for the current window on every read (so they are for a
// QFont, not for MyText, which scales design units itself).
class ReportUiTypography final
{
public:
    ReportUiTypography() = delete;

    [[nodiscard]] static double sectionTitle();
    [[nodiscard]] static double chipValue();
    [[nodiscard]] static double monthBar();
    [[nodiscard]] static double tableName();
    [[nodiscard]] static double tableHeading();
    [[nodiscard]] static double tableSub();
    [[nodiscard]] static double chipLabel();
    [[nodiscard]] static QColor detailLabelColor() { return QColor(0x33, 0x41, 0x55); }
};

} // namespace corvantile
