#pragma once

#include <QString>

class QPushButton;
class QWidget;

// Builders for the pieces every page repeats. The application style draws them by the "kind" property they set,
// so building one parses no style sheet.
namespace corvantile::kit {

// The filled button of a page's main action.
[[nodiscard]] QPushButton *primaryButton(const QString &label, QWidget *parent);
// Gives a button of a page's own the filled look, with corners of a design radius.
void makePrimary(QPushButton *button, double designRadius = 12);

// The property the application style and its sheet select by.
inline constexpr char kKindProperty[] = "kind";

} // namespace corvantile::kit
