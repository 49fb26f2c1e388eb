/*
 * Decodes image bytes only to learn whether their pixel data is complete, without keeping a
 * picture. For a PNG, the header yields the expected row lengths, the IDAT payloads pass in file
 * order through one zlib stream, and the inflated bytes are walked against those rows in pieces of
 * at most 16 KiB. For a JPEG, libjpeg decodes into one reused row, and errors and warnings alike
 * leave it by a long jump. The PNG side does not look at CRCs or chunk order, so it depends on a
 * caller that has checked them.
 */
#include "image_decode.h"

#include <jpeglib.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace devserver {

namespace {

// The caller makes sure four bytes exist at the offset. The cast to unsigned char keeps a byte of
// 0x80 or more from sign-extending over the higher ones.
std::uint32_t bigEndian32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Samples per pixel of a PNG colour type at a bit depth; 0 when the pair is not allowed.
int channelsOf(int colourType, int bitDepth)
{
    const bool byteDepth = bitDepth == 8 || bitDepth == 16;
    switch (colourType) {
    case 0:
        return byteDepth || bitDepth == 1 || bitDepth == 2 || bitDepth == 4 ? 1 : 0;
    case 3:
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 ? 1 : 0;
    case 2:
        return byteDepth ? 3 : 0;
    case 4:
        return byteDepth ? 2 : 0;
    case 6:
        return byteDepth ? 4 : 0;
    default:
        return 0;
    }
}

struct RowRun
{
    std::uint64_t rowBytes = 0; // filter byte included
    std::uint64_t rows = 0;
};

// The rows the inflated data holds, in order: one run, or one per non-empty Adam7 pass.
std::vector<RowRun> rowRuns(std::uint64_t width, std::uint64_t height, std::uint64_t bitsPerPixel, bool interlaced)
{
    // Bits round up to whole bytes, then the filter byte is added: 10 pixels of 1 bit give 1 + 17
    // / 8 = 3.
    const auto rowBytes = [bitsPerPixel](std::uint64_t pixels) { return 1 + (pixels * bitsPerPixel + 7) / 8; };
    if (!interlaced)
        return {{rowBytes(width), height}};
    constexpr int kStart[7][2] = {{0, 0}, {4, 0}, {0, 4}, {2, 0}, {0, 2}, {1, 0}, {0, 1}};
    constexpr int kStep[7][2] = {{8, 8}, {8, 8}, {4, 8}, {4, 4}, {2, 4}, {2, 2}, {1, 2}};
    std::vector<RowRun> runs;
    for (int pass = 0; pass < 7; ++pass) {
        const auto [x0, y0] = kStart[pass];
        const auto [dx, dy] = kStep[pass];
        // Rounds up, so a partly filled step still counts: width 5 in the second pass (start 4,
        // step 8) gives 8 / 8 = 1 column. The comparison keeps the unsigned subtraction from
        // wrapping on narrow images.
        const std::uint64_t columns = width > std::uint64_t(x0) ? (width - x0 + dx - 1) / dx : 0;
        const std::uint64_t rows = height > std::uint64_t(y0) ? (height - y0 + dy - 1) / dy : 0;
        // An empty pass has no bytes in the stream, not even filter bytes, so listing it would
        // shift every later row.
        if (columns > 0 && rows > 0)
            runs.push_back({rowBytes(columns), rows});
    }
    return runs;
}

// Follows the inflated bytes through the rows: every row starts with a filter type 0..4.
class RowChecker final
{
public:
    explicit RowChecker(std::vector<RowRun> runs)
        : _runs(std::move(runs))
    { }

    bool take(const unsigned char *data, std::size_t size)
    {
        // Jumps to the end of the row or of the data, whichever is nearer, and looks only at
        // filter bytes. The position lives in the members because a row may be split between two
        // calls.
        for (std::size_t i = 0; i < size;) {
            if (_run == _runs.size())
                return false; // more data than rows
            if (_offset == 0 && data[i] > 4)
                return false;
            const std::uint64_t step = std::min<std::uint64_t>(size - i, _runs[_run].rowBytes - _offset);
            i += step;
            _offset += step;
            if (_offset == _runs[_run].rowBytes) {
                _offset = 0;
                if (++_row == _runs[_run].rows) {
                    _row = 0;
                    ++_run;
                }
            }
        }
        return true;
    }
    [[nodiscard]] bool complete() const { return _run == _runs.size(); }

private:
    std::vector<RowRun> _runs;
    std::size_t _run = 0;
    std::uint64_t _row = 0;
    std::uint64_t _offset = 0;
};

class Inflater final
{
public:
    Inflater() { _ok = inflateInit(&_stream) == Z_OK; }
    ~Inflater()
    {
        if (_ok)
            inflateEnd(&_stream);
    }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    // Feeds one IDAT payload; false on a broken stream or when the rows refuse the data.
    bool feed(std::string_view input, RowChecker &rows)
    {
        // Once the zlib stream has ended, only empty IDAT payloads are still accepted.
        if (!_ok || _ended)
            return _ok && input.empty();
        _stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.data()));
        _stream.avail_in = static_cast<uInt>(input.size());
        unsigned char out[16384];
        // Until the input is used up and nothing more is pending (a full output buffer may hide more).
        do {
            _stream.next_out = out;
            _stream.avail_out = sizeof out;
            const int rc = inflate(&_stream, Z_NO_FLUSH);
            // This also happens when the last call filled the buffer exactly and nothing was
            // pending. It is no failure: the next IDAT may continue the stream, and ended() tells
            // whether it finished.
            if (rc == Z_BUF_ERROR)
                break; // no progress without more input
            if (rc != Z_OK && rc != Z_STREAM_END)
                return false;
            if (!rows.take(out, sizeof out - _stream.avail_out))
                return false;
            _ended = rc == Z_STREAM_END;
        } while (!_ended && (_stream.avail_in > 0 || _stream.avail_out == 0));
        // Bytes left over here follow the end of the stream within the same payload.
        return _stream.avail_in == 0;
    }
    [[nodiscard]] bool ended() const { return _ended; }

private:
    z_stream _stream {};
    bool _ok = false;
    bool _ended = false;
};

// The manager must stay the first member: jpegFailed casts libjpeg's pointer to it back to the
// whole struct.
struct JpegErrors
{
    jpeg_error_mgr manager {};
    std::jmp_buf jump {};
};

// libjpeg requires that error_exit does not return, and its default handler ends the process.
[[noreturn]] void jpegFailed(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors *>(info->err)->jump, 1);
}

void jpegMessage(j_common_ptr info, int level)
{
    // A warning (level -1) is corrupt or missing data that libjpeg would paper over.
    if (level < 0)
        jpegFailed(info);
}

// Only plain values live across the setjmp.
bool decodeScanlines(jpeg_decompress_struct &info, JpegErrors &errors, std::string_view jpeg, JSAMPLE *&row)
{
    // Set before the first libjpeg call, because creating the decompressor can already fail and
    // jump here.
    if (setjmp(errors.jump) != 0)
        return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpeg.data()), static_cast<unsigned long>(jpeg.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    jpeg_start_decompress(&info);
    // The row is stored through the caller's reference, so jpegPixelsDecode can free it even after
    // a jump out of the scanline loop.
    row = static_cast<JSAMPLE *>(std::malloc(std::size_t(info.output_width) * std::size_t(info.output_components)));
    if (!row)
        return false;
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, &row, 1);
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

bool pngPixelsDecode(std::string_view png)
{
    constexpr std::size_t kFirstChunk = 8;
    if (png.size() < kFirstChunk + 12 + 13)
        return false;
    const std::string_view header = png.substr(kFirstChunk + 8, 13);
    const auto depth = static_cast<unsigned char>(header[8]);
    const auto colourType = static_cast<unsigned char>(header[9]);
    const auto interlace = static_cast<unsigned char>(header[12]);
    const int channels = channelsOf(colourType, depth);
    if (channels == 0 || header[10] != 0 || header[11] != 0 || interlace > 1)
        return false;
    RowChecker rows(
        rowRuns(bigEndian32(header, 0), bigEndian32(header, 4), std::uint64_t(channels) * depth, interlace == 1));
    Inflater inflater;
    for (std::size_t pos = kFirstChunk; pos + 12 <= png.size();) {
        const std::uint32_t length = bigEndian32(png, pos);
        if (png.substr(pos + 4, 4) == "IDAT" && !inflater.feed(png.substr(pos + 8, length), rows))
            return false;
        pos += 12 + std::size_t(length);
    }
    // Both are needed: the stream may end before all rows are filled, and the rows may be full
    // before zlib has reached its closing checksum.
    return inflater.ended() && rows.complete();
}

bool jpegPixelsDecode(std::string_view jpeg)
{
    jpeg_decompress_struct info {};
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegFailed;
    errors.manager.emit_message = jpegMessage;
    JSAMPLE *row = nullptr;
    const bool decoded = decodeScanlines(info, errors, jpeg, row);
    jpeg_destroy_decompress(&info);
    std::free(row);
    return decoded;
}

} // namespace devserver
