#pragma once

#include <QString>

class QAbstractButton;
class QPushButton;
class QWidget;

// Builders for the pieces every page repeats. The application style draws them by the "kind" property they set,
// so building one parses no style sheet.
namespace corvantile::kit {

// The filled button of a page's main action.
[[nodiscard]] QPushButton *primaryButton(const QString &label, QWidget *parent);
// Gives a button of a page's own the filled look, with corners of a design radius.
void makePrimary(QPushButton *button, double designRadius = 12);

// Enter in the form (a field, a list, anything but a multi-line text or a button, which takes it itself) presses the
// form's main button, when it is enabled and shown. Lasts as long as the button.
void submitOnEnter(QWidget *form, QAbstractButton *submit);

// The property the application style and its sheet select by.
inline constexpr char kKindProperty[] = "kind";

} // namespace corvantile::kit
