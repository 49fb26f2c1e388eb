#pragma once

#include <QColor>
#include <QIcon>

namespace corvantile {

// The line icons of the map picker and the branch form, painted in one colour.
enum class MapGlyph { Plus, Minus, MyLocation, Place, PlaceCheck, AddLocation, Building, ChevronLeft, ChevronRight };

[[nodiscard]] QIcon mapGlyphIcon(MapGlyph glyph, const QColor &color, int size);

} // namespace corvantile
