/*
 * Turns base64 text into bytes and decides whether bytes form a complete JPEG. The JPEG check
 * walks the marker segments up to the first scan, which is cheap and refuses most malformed input
 * early, and only then has the pixels decoded.
 */
#include "jpeg_check.h"

#include "crypto.h"
#include "image_decode.h"

namespace devserver {

bool base64Decode(std::string_view text, std::string &bytes)
{
    std::string urlForm;
    urlForm.reserve(text.size());
    for (const char c : text) {
        // Maps to the URL alphabet the decoder expects. Characters already in that alphabet are
        // refused, or both variants would pass.
        if (c == '+')
            urlForm += '-';
        else if (c == '/')
            urlForm += '_';
        else if (c == '-' || c == '_')
            return false;
        else
            urlForm += c;
    }
    return crypto::base64UrlDecode(urlForm, bytes);
}

bool isWellFormedJpeg(std::string_view bytes)
{
    const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const std::size_t size = bytes.size();
    if (size < 4 || at(0) != 0xFF || at(1) != 0xD8 || at(size - 2) != 0xFF || at(size - 1) != 0xD9)
        return false;
    bool frame = false;
    std::size_t pos = 2;
    while (pos + 4 <= size) {
        if (at(pos) != 0xFF)
            return false;
        while (pos < size && at(pos) == 0xFF)
            ++pos;
        if (pos >= size)
            return false;
        const unsigned marker = at(pos++);
        // These markers stand alone, with no length field to read.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (marker == 0xD8 || marker == 0xD9 || pos + 2 > size)
            return false;
        // The length counts its own two bytes, so less than 2 is impossible.
        const std::size_t length = (static_cast<std::size_t>(at(pos)) << 8) | at(pos + 1);
        if (length < 2 || pos + length > size)
            return false;
        // C4, C8 and CC lie in the range but are not frame headers.
        const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            if (length < 8)
                return false;
            const unsigned height = (at(pos + 3) << 8) | at(pos + 4);
            const unsigned width = (at(pos + 5) << 8) | at(pos + 6);
            const unsigned components = at(pos + 7);
            // Three components need at least 8 + 9 = 17 bytes.
            if (height == 0 || width == 0 || components < 1 || components > 4 || length < 8 + 3 * components)
                return false;
            frame = true;
        }
        if (marker == 0xDA)
            return frame && pos + length < size - 2 && jpegPixelsDecode(bytes);
        pos += length;
    }
    return false;
}

} // namespace devserver
