#pragma once

#include <QString>
#include <QStringList>

namespace corvantile {

// What a screen reader reads for a row a delegate paints: the texts it shows, in reading order, blanks left out.
[[nodiscard]] QString rowText(const QStringList &shown);
// The text of a row that stands for the next page while it loads.
[[nodiscard]] QString loadingRowText();

} // namespace corvantile
