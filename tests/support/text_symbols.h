#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// Whether a character is a text symbol or an emoji of the kind that stands in for an icon: arrows, geometric
// shapes, dingbats, technical and miscellaneous symbols, angle quotation marks used as chevrons, emoji. Text
// marks such as ×, ÷, − and … are not.
[[nodiscard]] bool isIconSymbol(char32_t codePoint);
// The texts of the visible labels (the kit's texts too), buttons and their menus' entries under root that hold such a
// character, each as "objectName: text".
[[nodiscard]] QStringList textsWithIconSymbols(const QWidget *root);

} // namespace testsupport
