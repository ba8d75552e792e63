#pragma once
// A picture in memory and the two file formats the distribution needs:
// a Windows bitmap for Setup's logo and a PNG for the launcher's icon.
#include <cstdint>
#include <string>
#include <vector>

namespace artwork {

struct Pixel {
    std::uint8_t R, G, B, A = 255;
};

struct Raster {
    Raster(int width, int height, Pixel fill = {0, 0, 0, 0});
    int Width, Height;
    std::vector<Pixel> Pixels;  // rows from the top
    Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    // Paints the pixel when it lies on the picture.
    void Plot(int x, int y, Pixel colour);
    void Fill(int left, int top, int width, int height, Pixel colour);
};

// 24 bits per pixel, rows from the bottom, uncompressed.
std::string BitmapBytes(const Raster& raster);
// RGBA, 8 bits per channel, stored (uncompressed) deflate blocks.
std::string PngBytes(const Raster& raster);

}  // namespace artwork
