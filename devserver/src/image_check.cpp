/*
 * Identifies an image from its bytes alone and answers with a file extension, or an empty string
 * when no format fits. Each format has a walker that follows the container from its first byte to
 * exactly its last, checking lengths before reading and the declared sides against kMaxImageSide.
 * PNG and JPEG must then also pass a pixel decode, while WebP is accepted on its structure and
 * header fields. The byte readers do no bounds checks, so the walkers must prove the range first.
 */
#include "image_check.h"

#include "image_decode.h"

#include <array>
#include <cstring>

namespace devserver {

namespace {

// The caller must ensure at + 4 bytes exist. The cast to unsigned char stops bytes of 0x80 and
// above from being sign-extended; 00 00 00 0D gives 13.
std::uint32_t bigEndian32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint32_t littleEndian32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    // The test runs before the decrement takes effect in the body, so i visits 3, 2, 1, 0 and the
    // unsigned counter never indexes below zero.
    for (std::size_t i = 4; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool sideFits(std::uint32_t width, std::uint32_t height)
{
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide;
}

bool isPng(std::string_view bytes)
{
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.substr(0, 8) != kSignature)
        return false;
    std::size_t pos = 8;
    bool header = false;
    bool data = false;
    // A chunk takes at least 12 bytes: length, type and CRC, four each.
    while (pos + 12 <= bytes.size()) {
        const std::uint32_t length = bigEndian32(bytes, pos);
        // Subtracting from the size avoids adding an untrusted length to pos; the loop condition
        // already guarantees the subtraction can't wrap.
        if (length > bytes.size() - pos - 12)
            return false;
        const std::string_view type = bytes.substr(pos + 4, 4);
        const std::string_view typeAndData = bytes.substr(pos + 4, 4 + length);
        // The CRC covers type and data but not the length field.
        if (crc32(typeAndData) != bigEndian32(bytes, pos + 8 + length))
            return false;
        const std::string_view payload = typeAndData.substr(4);
        if (!header) {
            if (type != "IHDR" || length != 13 || !sideFits(bigEndian32(payload, 0), bigEndian32(payload, 4)))
                return false;
            header = true;
        } else if (type == "IHDR") {
            return false;
        } else if (type == "IDAT") {
            data = true;
        } else if (type == "IEND") {
            // IEND must be empty, follow some IDAT and close the file exactly, so bytes appended
            // after the image make it fail.
            return data && length == 0 && pos + 12 == bytes.size();
        }
        pos += 12 + length;
    }
    return false;
}

// Walks marker segments up to the end marker, requiring a frame header before the first scan.
bool isJpeg(std::string_view bytes)
{
    const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const std::size_t size = bytes.size();
    if (size < 4 || at(0) != 0xFF || at(1) != 0xD8)
        return false;
    bool frame = false;
    bool scan = false;
    std::size_t pos = 2;
    while (pos < size) {
        if (at(pos) != 0xFF)
            return false;
        // Any number of 0xFF fill bytes may precede a marker code.
        while (pos < size && at(pos) == 0xFF)
            ++pos;
        if (pos >= size)
            return false;
        const unsigned marker = at(pos++);
        if (marker == 0xD9)
            return frame && scan && pos == size;
        // These markers stand alone, with no length field to read.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (marker == 0xD8 || marker == 0x00 || pos + 2 > size)
            return false;
        // The length includes its own two bytes, so 2 is the smallest legal value.
        const std::size_t length = (static_cast<std::size_t>(at(pos)) << 8) | at(pos + 1);
        if (length < 2 || pos + length > size)
            return false;
        // C4, C8 and CC lie within the range but aren't frame headers.
        const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            if (length < 8)
                return false;
            const unsigned height = (at(pos + 3) << 8) | at(pos + 4);
            const unsigned width = (at(pos + 5) << 8) | at(pos + 6);
            const unsigned components = at(pos + 7);
            // Each component needs three bytes after the fixed eight, so three components need a
            // length of at least 17.
            if (!sideFits(width, height) || components < 1 || components > 4 || length < 8 + 3 * components)
                return false;
            frame = true;
        }
        pos += length;
        if (marker != 0xDA)
            continue;
        if (!frame)
            return false;
        scan = true;
        // Entropy-coded data: 0xFF is followed by a stuffed 0x00 or a restart marker; anything else ends the scan.
        while (pos < size) {
            if (at(pos) != 0xFF) {
                ++pos;
                continue;
            }
            if (pos + 1 >= size)
                return false;
            // After FF FF only one byte is skipped, as the second may begin a marker. Breaking out
            // leaves pos on the 0xFF, where the outer loop expects it, so further scans can
            // follow.
            const unsigned next = at(pos + 1);
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
                pos += 2;
            else if (next == 0xFF)
                ++pos;
            else
                break;
        }
    }
    return false;
}

bool isWebp(std::string_view bytes)
{
    if (bytes.size() < 20 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WEBP")
        return false;
    // The RIFF size leaves out the first eight bytes: a 26-byte file must state 18.
    if (littleEndian32(bytes, 4) != bytes.size() - 8)
        return false;
    std::size_t pos = 12;
    bool image = false;
    bool first = true;
    while (pos + 8 <= bytes.size()) {
        const std::string_view type = bytes.substr(pos, 4);
        const std::uint32_t length = littleEndian32(bytes, pos + 4);
        // Chunks are padded to an even size, so a length of 5 occupies 6 bytes.
        const std::size_t padded = std::size_t(length) + (length & 1U);
        if (padded > bytes.size() - pos - 8)
            return false;
        const std::string_view payload = bytes.substr(pos + 8, length);
        // VP8X may come first but doesn't set image; a top-level VP8 or VP8L chunk must still
        // follow. Frames nested inside other chunks aren't searched.
        if (first && type != "VP8 " && type != "VP8L" && type != "VP8X")
            return false;
        first = false;
        if (type == "VP8 ") {
            // Frame tag (3 bytes), start code 9d 01 2a, then 14-bit width and height.
            if (length < 10 || payload.substr(3, 3) != "\x9d\x01\x2a")
                return false;
            const auto width = static_cast<std::uint32_t>(static_cast<unsigned char>(payload[6])
                                   | (static_cast<unsigned char>(payload[7]) << 8))
                & 0x3FFFU;
            const auto height = static_cast<std::uint32_t>(static_cast<unsigned char>(payload[8])
                                    | (static_cast<unsigned char>(payload[9]) << 8))
                & 0x3FFFU;
            if (!sideFits(width, height))
                return false;
            image = true;
        } else if (type == "VP8L") {
            if (length < 5 || static_cast<unsigned char>(payload[0]) != 0x2F)
                return false;
            const std::uint32_t bits = littleEndian32(payload, 1);
            // VP8L stores each side minus one in 14 bits, so zero bits mean a 1 by 1 image.
            if (!sideFits((bits & 0x3FFFU) + 1, ((bits >> 14) & 0x3FFFU) + 1))
                return false;
            image = true;
        }
        pos += 8 + padded;
    }
    return image && pos == bytes.size();
}

} // namespace

std::uint32_t crc32(std::string_view data)
{
    // Built once, on the first call, then shared by later calls.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t {};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1U) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFU;
    for (const char byte : data)
        c = table[(c ^ static_cast<unsigned char>(byte)) & 0xFFU] ^ (c >> 8);
    return c ^ 0xFFFFFFFFU;
}

// The structure check runs first, so the decoders only see files whose declared sides are within
// the limit.
std::string checkedImageExtension(std::string_view bytes)
{
    if (isPng(bytes) && pngPixelsDecode(bytes))
        return "png";
    if (isJpeg(bytes) && jpegPixelsDecode(bytes))
        return "jpg";
    if (isWebp(bytes))
        return "webp";
    return {};
}

} // namespace devserver
