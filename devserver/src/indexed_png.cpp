/*
 * Builds a palette PNG in memory without compressing anything: the rows are wrapped in a zlib
 * stream of stored blocks, and each chunk is appended with its length and CRC. The sizes of
 * palette and rows are not compared with width and height, so the caller must pass matching ones.
 */
#include "indexed_png.h"

#include "image_check.h"

#include <algorithm>
#include <cstdint>

namespace devserver {

namespace {

void putU32(std::string &out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFFU));
}

void putChunk(std::string &out, const char *type, const std::string &payload)
{
    putU32(out, static_cast<std::uint32_t>(payload.size()));
    const std::size_t start = out.size();
    out.append(type, 4);
    out += payload;
    // The CRC covers type and payload but not the length, hence the start taken after the length.
    putU32(out, crc32(std::string_view(out).substr(start)));
}

// zlib stream made of stored (uncompressed) deflate blocks.
std::string zlibStored(const std::string &raw)
{
    std::string out = {'\x78', '\x01'};
    std::size_t pos = 0;
    // A stored block's length has 16 bits, so 70000 bytes become blocks of 65535 and 4465. Empty
    // input still gets the one final block that deflate needs.
    do {
        const std::size_t len = std::min<std::size_t>(raw.size() - pos, 65535);
        const bool last = pos + len == raw.size();
        out.push_back(last ? '\x01' : '\x00');
        out.push_back(static_cast<char>(len & 0xFFU));
        out.push_back(static_cast<char>(len >> 8));
        out.push_back(static_cast<char>(~len & 0xFFU));
        out.push_back(static_cast<char>((~len >> 8) & 0xFFU));
        out.append(raw, pos, len);
        pos += len;
    } while (pos < raw.size());
    // Adler-32 of the uncompressed bytes, which closes a zlib stream.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char ch : raw) {
        a = (a + static_cast<unsigned char>(ch)) % 65521U;
        b = (b + a) % 65521U;
    }
    putU32(out, (b << 16) | a);
    return out;
}

} // namespace

std::string indexedPng(int width, int height, const std::string &palette, const std::string &rows)
{
    std::string header;
    putU32(header, static_cast<std::uint32_t>(width));
    putU32(header, static_cast<std::uint32_t>(height));
    header += std::string {'\x08', '\x03', '\x00', '\x00', '\x00'}; // 8-bit palette, no interlace

    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "PLTE", palette);
    putChunk(png, "IDAT", zlibStored(rows));
    putChunk(png, "IEND", {});
    return png;
}

} // namespace devserver
