#pragma once

#include <QByteArray>

#include <utility>
#include <vector>

namespace corvantile {

// The characters a TrueType or OpenType font has a glyph for, read from its Unicode character map as the toolkit's
// FreeType engine chooses it (the last Unicode one of format 4 or 12), without opening the font: a check of a text
// against it costs no font engine. Data that is not such a font, or is cut short, covers nothing.
class FontCharacterMap final
{
public:
    explicit FontCharacterMap(const QByteArray &font);

    [[nodiscard]] bool contains(char32_t character) const;
    [[nodiscard]] bool isEmpty() const { return _ranges.empty(); }

private:
    void _readFormat4(const QByteArray &font, qsizetype table, unsigned glyphCount);
    void _readFormat12(const QByteArray &font, qsizetype table, unsigned glyphCount);
    void _add(char32_t first, char32_t last);
    void _merge();

    // Inclusive; sorted and disjoint once read.
    std::vector<std::pair<char32_t, char32_t>> _ranges;
};

} // namespace corvantile
