/*
 * Turns a picture held in memory into the complete bytes of a BMP or PNG file, leaving the writing
 * to the caller. Both encoders read Pixels directly by row and column, so it must hold Width times
 * Height entries. The bitmap drops alpha and uses little-endian numbers; the PNG keeps alpha and
 * uses big-endian ones, except for the lengths inside its deflate blocks. PngBytes first collects
 * all rows, then wraps them as a zlib stream, and finally frames that in checksummed chunks.
 */
#include "ImageFiles.h"

#include <algorithm>

namespace artwork {

namespace {

void Little(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void Big(std::string& out, std::uint32_t value) {
    for (int i = 3; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // Subtracting the low bit from zero gives all ones or all zeros, so the polynomial is
        // applied only when the bit shifted out was set.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::uint32_t Adler32(const std::string& bytes) {
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : bytes) {
        // Reducing at every byte keeps both sums below 65521, so they cannot overflow and each
        // fits its 16-bit half of the result.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// The length counts the data alone, while the checksum covers the type and the data. The type must
// supply four characters.
void Chunk(std::string& png, const char* type, const std::string& data) {
    Big(png, static_cast<std::uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    Big(png, Crc32(body));
}

}  // namespace

Raster::Raster(int width, int height, Pixel fill)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

void Raster::Plot(int x, int y, Pixel colour) {
    if (x >= 0 && y >= 0 && x < Width && y < Height) At(x, y) = colour;
}

// Goes through Plot, so a rectangle may hang over the edge; a zero or negative size paints
// nothing.
void Raster::Fill(int left, int top, int width, int height, Pixel colour) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) Plot(x, y, colour);
}

std::string BitmapBytes(const Raster& raster) {
    // Rows are padded to a multiple of four bytes: a width of 265 needs 795 and takes 796.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(raster.Width) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(raster.Height);
    std::string bmp = "BM";
    Little(bmp, 14 + 40 + imageBytes, 4);
    Little(bmp, 0, 4);
    Little(bmp, 14 + 40, 4);
    Little(bmp, 40, 4);
    Little(bmp, static_cast<std::uint32_t>(raster.Width), 4);
    Little(bmp, static_cast<std::uint32_t>(raster.Height), 4);
    Little(bmp, 1, 2);   // planes
    Little(bmp, 24, 2);  // bits per pixel
    Little(bmp, 0, 4);   // no compression
    Little(bmp, imageBytes, 4);
    Little(bmp, 2835, 4);  // 72 dots per inch
    Little(bmp, 2835, 4);
    Little(bmp, 0, 4);
    Little(bmp, 0, 4);
    for (int y = raster.Height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < raster.Width; ++x) {
            const Pixel& p = raster.Pixels[static_cast<std::size_t>(y) * raster.Width + x];
            row += static_cast<char>(p.B);
            row += static_cast<char>(p.G);
            row += static_cast<char>(p.R);
        }
        row.resize(rowBytes, '\0');
        bmp += row;
    }
    return bmp;
}

std::string PngBytes(const Raster& raster) {
    std::string raw;
    for (int y = 0; y < raster.Height; ++y) {
        raw += '\0';  // no filter
        for (int x = 0; x < raster.Width; ++x) {
            const Pixel& p = raster.Pixels[static_cast<std::size_t>(y) * raster.Width + x];
            raw += static_cast<char>(p.R);
            raw += static_cast<char>(p.G);
            raw += static_cast<char>(p.B);
            raw += static_cast<char>(p.A);
        }
    }
    std::string zlib = "\x78\x01";
    std::size_t at = 0;
    // Runs at least once, so even an empty picture gets a final block. A stored block's length has
    // 16 bits, hence the limit of 65535.
    do {
        std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
        zlib += static_cast<char>(at + length == raw.size() ? 1 : 0);  // the last block
        Little(zlib, static_cast<std::uint32_t>(length), 2);
        Little(zlib, static_cast<std::uint32_t>(~length & 0xFFFF), 2);
        zlib += raw.substr(at, length);
        at += length;
    } while (at < raw.size());
    // Taken over the raw rows, without the block headers.
    Big(zlib, Adler32(raw));

    std::string header;
    Big(header, static_cast<std::uint32_t>(raster.Width));
    Big(header, static_cast<std::uint32_t>(raster.Height));
    header += "\x08\x06";            // 8 bits, RGBA
    // Built by count because a literal would end at its first zero.
    header += std::string(3, '\0');  // deflate, adaptive filters, no interlace

    std::string png = "\x89PNG\r\n\x1a\n";
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", "");
    return png;
}

}  // namespace artwork
