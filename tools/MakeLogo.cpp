// MakeLogo: draws the product's artwork for the distribution: the logo that
// Setup shows (a 265 x 115 bitmap) and the icon of the installed launcher.
//
//   MakeLogo <Logo.bmp> <icon.png>
#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <map>
#include <string>

#include "ImageFiles.h"
#include "platform/File.h"

namespace {

using artwork::Pixel;
using artwork::Raster;

// The colours leave out alpha and so get 255, fully opaque.
const Pixel kWhite{255, 255, 255};
const Pixel kGold{236, 190, 72};
const Pixel kInk{70, 84, 110};
const Pixel kShadow{8, 20, 48};
const Pixel kPaperEdge{196, 206, 220};

// A 5 x 7 face with the letters the artwork uses.
const std::map<char, std::array<const char*, 7>> kGlyphs = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'v', {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
};

// Each '#' becomes a square of scale by scale pixels. A letter takes six columns, five drawn and
// one blank, so at scale 3 the next one starts 18 pixels on. A character missing from kGlyphs
// makes at() throw, which ends the program through main's handler; new wording may need new
// glyphs.
void Text(Raster& r, int left, int top, const std::string& text, int scale, Pixel colour) {
    int x = left;
    for (char c : text) {
        const auto& rows = kGlyphs.at(c);
        for (int gy = 0; gy < 7; ++gy)
            for (int gx = 0; gx < 5; ++gx)
                if (rows[gy][gx] == '#') r.Fill(x + gx * scale, top + gy * scale, scale, scale, colour);
        x += 6 * scale;
    }
}

// Leaves out the gap behind the last letter: eight letters at scale 3 give 8 * 18 - 3 = 141. The
// text must not be empty, or the result is negative.
int TextWidth(const std::string& text, int scale) { return static_cast<int>(text.size()) * 6 * scale - scale; }

// Blends from a at t = 0 to b at t = 1, and t must stay in that range for the channels to fit a
// byte. Adding 0.5 rounds to the nearest value: 18 to 24 at 0.25 is 19.5 and becomes 20. The
// result is opaque whatever alpha the inputs have.
Pixel Mix(Pixel a, Pixel b, double t) {
    auto channel = [t](int x, int y) { return static_cast<std::uint8_t>(x + (y - x) * t + 0.5); };
    return {channel(a.R, b.R), channel(a.G, b.G), channel(a.B, b.B)};
}

// An invoice sheet with a folded corner, ruled lines and a gold total.
void Sheet(Raster& r, int left, int top, int width, int height) {
    int fold = width / 4;
    // The shadow comes first, so the sheet covers all but its right and lower rims and the part
    // seen through the cut corner.
    r.Fill(left + 2, top + 2, width, height, kShadow);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The cut narrows by one pixel per row. With width 56 the fold is 14: row 0 loses the
            // columns from 42 on, row 13 only column 55.
            bool cut = y < fold && x >= width - fold + y;
            if (!cut) r.Plot(left + x, top + y, kWhite);
        }
    // The flap is the other half of the corner square and grows as the cut shrinks, from one pixel
    // in row 0 to the full fold in its last row.
    for (int y = 0; y < fold; ++y)
        for (int x = width - fold; x <= width - fold + y; ++x) r.Plot(left + x, top + y, kPaperEdge);
    int margin = width / 6;
    // The minimum of one keeps the lines visible on small sheets: a height of 36 would otherwise
    // give zero.
    int line = std::max(1, height / 40);
    for (int row = 0; row < 5; ++row) {
        // Multiplying before dividing spreads the rounding: at height 80 the 48 free pixels place
        // the lines at 0, 9, 19, 28 and 38 rather than at multiples of 9.
        int y = top + fold + margin / 2 + row * (height - fold - 2 * margin) / 5;
        int length = (row % 2 == 0) ? width - 2 * margin : (width - 2 * margin) * 2 / 3;
        r.Fill(left + margin, y, length, line, kInk);
    }
    r.Fill(left + width / 2, top + height - margin - 2 * line, width / 2 - margin, 2 * line, kGold);
}

Raster Logo() {
    const Pixel top{18, 38, 86}, bottom{24, 112, 138};
    Raster r(265, 115);
    // The conversion to double keeps the division from being a whole-number one, which would give
    // 0 for all rows but the last.
    for (int y = 0; y < r.Height; ++y) r.Fill(0, y, r.Width, 1, Mix(top, bottom, y / double(r.Height - 1)));
    Sheet(r, 16, 16, 56, 80);

    const int left = 88;
    // The shadow copy, two pixels right and down, must be drawn before the white text or it would
    // cover it.
    Text(r, left + 2, 22 + 2, "QUORVANE", 3, kShadow);
    Text(r, left, 22, "QUORVANE", 3, kWhite);
    r.Fill(left, 49, TextWidth("QUORVANE", 3), 2, kGold);
    Text(r, left, 57, "v3.0", 2, kGold);
    Text(r, left, 84, "INVOICING FOR", 1, kWhite);
    Text(r, left, 94, "SMALL BUSINESS", 1, kWhite);
    return r;
}

Raster Icon() {
    const Pixel top{18, 38, 86}, bottom{24, 112, 138};
    const int size = 48, corner = 8;
    // The default fill is transparent, and the pixels outside the rounded corners stay that way;
    // the PNG keeps their alpha.
    Raster r(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // dx and dy are zero between the corners and otherwise the distance to the centre of
            // the corner's circle. Pixel (2, 2) gives 36 + 36 = 72, above 64, and is left out; (3,
            // 3) gives 50 and is painted.
            int dx = std::max({corner - x, x - (size - 1 - corner), 0});
            int dy = std::max({corner - y, y - (size - 1 - corner), 0});
            if (dx * dx + dy * dy <= corner * corner) r.At(x, y) = Mix(top, bottom, y / double(size - 1));
        }
    Sheet(r, 11, 6, 26, 36);
    return r;
}

void Save(const std::string& path, const std::string& bytes) {
    platform::File file(path, platform::OpenMode::Create);
    file.Write(bytes);
    file.Close();
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 stands for wrong usage, 1 for a failure while drawing or saving.
    if (argc != 3) {
        std::fprintf(stderr, "usage: MakeLogo <Logo.bmp> <icon.png>\n");
        return 2;
    }
    try {
        // The logo is saved before the icon is drawn, so a later failure leaves the bitmap in
        // place.
        Save(argv[1], artwork::BitmapBytes(Logo()));
        Save(argv[2], artwork::PngBytes(Icon()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "MakeLogo: %s\n", error.what());
        return 1;
    }
    return 0;
}
