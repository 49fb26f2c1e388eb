#pragma once

#include <QString>

namespace corvantile {

// Column widths of an exported sheet, in the unit spreadsheets measure columns in (the width of one digit of
// the sheet's default font).
class ReportColumnWidth final
{
public:
    ReportColumnWidth() = delete;

    // Widest a column gets: a long note is cut rather than pushing every other column out of view.
    static constexpr double widest = 60;
    // Narrowest a column gets, so that an empty or one-digit column can still be found and clicked.
    static constexpr double narrowest = 6;

    // The estimated width of the shown text. Spreadsheets draw Arabic and Kurdish letters in a fallback face
    // that runs wider than their digits; combining marks and direction marks take no room.
    [[nodiscard]] static double ofText(const QString &shown);
    // A column wide enough for its widest text, within narrowest and widest, with room for the cell's padding.
    [[nodiscard]] static double forWidestText(double widestText);
};

} // namespace corvantile
