/*
 * Reads the cmap and maxp tables out of raw font bytes and keeps the covered characters as a range
 * list that contains() searches by bisection. The constructor finds the tables, picks one subtable
 * and lets the reader of its format add ranges through _add; _merge then sorts and joins them,
 * which the search depends on. Reads are bounds-checked in readBig and share an ok flag that stays
 * false once a read fails, so a loop ends at the first read past the data. A reader that fails
 * clears the ranges, leaving the map empty.
 */
#include "utils/font_character_map.h"

#include <algorithm>
#include <optional>

namespace corvantile {

namespace {

std::optional<quint32> readBig(const QByteArray &data, qsizetype at, int size)
{
    // Compared by subtraction, so that a huge offset cannot overflow at + size. In 10 bytes, a
    // 4-byte read is allowed at 6 and refused at 7.
    if (at < 0 || size > data.size() || at > data.size() - size)
        return std::nullopt;
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(data[at + i]);
    return value;
}

unsigned read16(const QByteArray &data, qsizetype at, bool &ok)
{
    const auto value = readBig(data, at, 2);
    // The flag is only ever lowered, so a caller can chain several reads and test it once; a
    // failed read itself gives 0.
    ok = ok && value.has_value();
    return value.value_or(0);
}

quint32 read32(const QByteArray &data, qsizetype at, bool &ok)
{
    const auto value = readBig(data, at, 4);
    ok = ok && value.has_value();
    return value.value_or(0);
}

// The offset of a table in the font's table directory; -1 when it has none.
qsizetype tableOffset(const QByteArray &font, const char (&tag)[5])
{
    bool ok = true;
    const unsigned count = read16(font, 4, ok);
    const quint32 wanted = (quint32(quint8(tag[0])) << 24) | (quint32(quint8(tag[1])) << 16)
        | (quint32(quint8(tag[2])) << 8) | quint8(tag[3]);
    for (unsigned i = 0; ok && i < count; ++i) {
        // Records of 16 bytes follow a 12-byte header: the third, i = 2, starts at 44 and its
        // offset field is read at 52.
        const qsizetype record = 12 + qsizetype(i) * 16;
        if (read32(font, record, ok) == wanted) {
            const quint32 offset = read32(font, record + 8, ok);
            return ok && offset < quint32(font.size()) ? qsizetype(offset) : -1;
        }
    }
    return -1;
}

bool isUnicode(unsigned platform, unsigned encoding)
{
    return platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
}

} // namespace

FontCharacterMap::FontCharacterMap(const QByteArray &font)
{
    const qsizetype cmap = tableOffset(font, "cmap");
    const qsizetype maxp = tableOffset(font, "maxp");
    if (cmap < 0 || maxp < 0)
        return;
    bool ok = true;
    const unsigned glyphCount = read16(font, maxp + 4, ok);
    const unsigned subtables = read16(font, cmap + 2, ok);
    qsizetype chosen = -1;
    unsigned chosenFormat = 0;
    for (unsigned i = 0; ok && i < subtables; ++i) {
        const qsizetype record = cmap + 4 + qsizetype(i) * 8;
        const unsigned platform = read16(font, record, ok);
        const unsigned encoding = read16(font, record + 2, ok);
        const qsizetype table = cmap + read32(font, record + 4, ok);
        const unsigned format = read16(font, table, ok);
        // There is no break, so a later match replaces an earlier one. A record pointing past the
        // data lowers ok, which rejects the font even if a match was already found.
        if (ok && isUnicode(platform, encoding) && (format == 4 || format == 12)) {
            chosen = table;
            chosenFormat = format;
        }
    }
    if (!ok || chosen < 0)
        return;
    if (chosenFormat == 4)
        _readFormat4(font, chosen, glyphCount);
    else
        _readFormat12(font, chosen, glyphCount);
    _merge();
}

bool FontCharacterMap::contains(char32_t character) const
{
    // Finds the first range that starts after the character, so only the one before it can hold
    // it. With 65–90 and 97–122, character 93 is tested against 65–90 and fails.
    const auto after = std::upper_bound(_ranges.begin(), _ranges.end(), character,
        [](char32_t wanted, const std::pair<char32_t, char32_t> &range) { return wanted < range.first; });
    return after != _ranges.begin() && character <= std::prev(after)->second;
}

void FontCharacterMap::_readFormat4(const QByteArray &font, qsizetype table, unsigned glyphCount)
{
    bool ok = true;
    // The field holds twice the segment count. Four arrays follow, with two spare bytes after the
    // first: for 3 segments they start at table + 14, + 22, + 28 and + 34.
    const unsigned segments = read16(font, table + 6, ok) / 2;
    const qsizetype ends = table + 14;
    const qsizetype starts = ends + 2 * qsizetype(segments) + 2;
    const qsizetype deltas = starts + 2 * qsizetype(segments);
    const qsizetype rangeOffsets = deltas + 2 * qsizetype(segments);
    // Segments come in rising order without overlapping, so the loops below visit each character once at most.
    unsigned previousLast = 0;
    for (unsigned segment = 0; ok && segment < segments; ++segment) {
        const unsigned last = read16(font, ends + 2 * qsizetype(segment), ok);
        const unsigned first = read16(font, starts + 2 * qsizetype(segment), ok);
        // A segment out of order fails the whole table, just as a short read does.
        ok = ok && first <= last && (segment == 0 || first > previousLast);
        previousLast = last;
        const unsigned delta = read16(font, deltas + 2 * qsizetype(segment), ok);
        const qsizetype rangeOffsetAt = rangeOffsets + 2 * qsizetype(segment);
        const unsigned rangeOffset = read16(font, rangeOffsetAt, ok);
        for (unsigned character = first; ok && character <= last && character != 0xFFFF; ++character) {
            unsigned glyph = 0;
            if (rangeOffset == 0) {
                // The sum wraps at 16 bits, which lets a delta act as a negative number: 65 +
                // 65507 = 65572 becomes glyph 36.
                glyph = (character + delta) & 0xFFFF;
            } else {
                // The range offset counts from its own place in the array, not from the table's
                // start. A stored 0 means no glyph, so the delta must not be added to it.
                glyph = read16(font, rangeOffsetAt + rangeOffset + 2 * qsizetype(character - first), ok);
                if (glyph != 0)
                    glyph = (glyph + delta) & 0xFFFF;
            }
            if (ok && glyph != 0 && glyph < glyphCount)
                _add(character, character);
        }
    }
    if (!ok)
        _ranges.clear();
}

void FontCharacterMap::_readFormat12(const QByteArray &font, qsizetype table, unsigned glyphCount)
{
    bool ok = true;
    const quint32 groups = read32(font, table + 12, ok);
    for (quint32 group = 0; ok && group < groups; ++group) {
        const qsizetype at = table + 16 + qsizetype(group) * 12;
        const quint32 first = read32(font, at, ok);
        const quint32 last = std::min<quint32>(read32(font, at + 4, ok), 0x10FFFF);
        const quint32 firstGlyph = read32(font, at + 8, ok);
        // Refusing firstGlyph >= glyphCount also keeps the unsigned subtraction below from
        // wrapping. After a failed read, the loop condition ends the loop.
        if (!ok || first > last || firstGlyph >= glyphCount)
            continue;
        // Glyph 0 draws nothing, and the group's glyphs stop at the font's last.
        const quint32 from = firstGlyph == 0 ? first + 1 : first;
        // For characters 100–200 from glyph 50 in a font of 80 glyphs, the range ends at 100 + 29
        // = 129. The sum is 64-bit so that it cannot wrap.
        const quint32 to = std::min<quint64>(last, quint64(first) + (glyphCount - 1 - firstGlyph));
        if (from <= to)
            _add(from, to);
    }
    if (!ok)
        _ranges.clear();
}

void FontCharacterMap::_add(char32_t first, char32_t last)
{
    // The format 4 reader adds one character at a time; extending the last range keeps a run as
    // one entry.
    if (!_ranges.empty() && first == _ranges.back().second + 1)
        _ranges.back().second = last;
    else
        _ranges.emplace_back(first, last);
}

void FontCharacterMap::_merge()
{
    // Format 12 groups are not checked for order or overlap, so they are sorted first. Then 10–20
    // and 15–30 become 10–30, and an adjoining 31–40 extends that to 10–40.
    std::sort(_ranges.begin(), _ranges.end());
    std::vector<std::pair<char32_t, char32_t>> merged;
    for (const auto &range : _ranges) {
        if (!merged.empty() && range.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, range.second);
        else
            merged.push_back(range);
    }
    _ranges = std::move(merged);
}

} // namespace corvantile
