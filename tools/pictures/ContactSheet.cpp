/*
 * Reduces pictures to thumbs that fit a fixed cell, then lays the thumbs out row by row on one
 * opaque sheet. thumbOf keeps only the small pixels, the name and the original size, so a picture
 * need not stay in memory until contactSheet runs. Each cell gets a chequer, the thumb blended
 * over it, and a label drawn on a small canvas of its own and blended in the same way.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

constexpr int kPad = 6;
constexpr int kLabelHeight = 30;
// With the padding on both sides a cell is 168 + 12 = 180 wide, and 120 + 30 + 12 = 162 high.
constexpr int kCellWidth = kThumbWidth + 2 * kPad;
constexpr int kCellHeight = kThumbHeight + kLabelHeight + 2 * kPad;

// Straight colour over an opaque pixel.
void over(uint8_t* to, const uint8_t* from)
{
    // The 127 rounds the division to nearest: 200 at alpha 128 over 100 gives 150. The result is
    // opaque again, so calls can be stacked on one pixel.
    int a = from[3];
    for (int i = 0; i < 3; ++i)
        to[i] = static_cast<uint8_t>((from[i] * a + to[i] * (255 - a) + 127) / 255);
    to[3] = 255;
}

// The two lines under a cell: the folder (if any) and the file, then the size.
void label(Sheet& sheet, int x, int y, const Thumb& thumb)
{
    Canvas canvas(kCellWidth - 2, kLabelHeight, 2);
    std::string name = thumb.name;
    std::string size = std::to_string(thumb.pictureWidth) + "×" + std::to_string(thumb.pictureHeight);
    const float lineSize = 10.5f;
    float width = canvas.textWidth(name, lineSize);
    // A name wider than 174 pixels is set smaller in proportion: 232 wide gives 10.5 * 174 / 232,
    // about 7.9. The minimum of 6 in the call below wins over the fit, so a very long name can
    // still be wider than the cell.
    float fit = width > kCellWidth - 6 ? lineSize * static_cast<float>(kCellWidth - 6) / width : lineSize;
    canvas.text(
        name, static_cast<float>(kCellWidth - 2) / 2, 8, std::max(6.0f, fit), Rgba { 236, 238, 242, 255 });
    canvas.text(size, static_cast<float>(kCellWidth - 2) / 2, 22, 9.5f, Rgba { 150, 160, 176, 255 });
    std::vector<uint8_t> pixels = canvas.resolve();
    for (int row = 0; row < kLabelHeight; ++row)
        for (int col = 0; col < kCellWidth - 2; ++col) {
            // The label is two pixels narrower than the cell and starts one pixel in, which leaves
            // a free column on either side.
            int sx = x + 1 + col, sy = y + row;
            if (sx >= sheet.width || sy >= sheet.height)
                continue;
            over(&sheet.rgba[(static_cast<size_t>(sy) * sheet.width + sx) * 4],
                &pixels[(static_cast<size_t>(row) * (kCellWidth - 2) + col) * 4]);
        }
}

} // namespace

Thumb thumbOf(const std::string& name, const Picture& picture)
{
    Thumb thumb;
    thumb.name = name;
    thumb.pictureWidth = picture.width;
    thumb.pictureHeight = picture.height;
    // The tighter of the two ratios, so both sides fit. Width and height are divisors and must be
    // above 0.
    double fit = std::min(
        static_cast<double>(kThumbWidth) / picture.width, static_cast<double>(kThumbHeight) / picture.height);
    // Small marks are enlarged by a whole factor (at most four), so they can be made out.
    double scale = fit >= 2 ? std::min(4.0, std::floor(fit)) : std::min(1.0, fit);
    // Keeps a long thin picture visible: 4096 × 8 would otherwise round to a height of 0.
    thumb.width = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
    thumb.height = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
    thumb.rgba.assign(static_cast<size_t>(thumb.width) * thumb.height * 4, 0);
    if (scale > 1) {
        // The scale is whole here, so each source pixel becomes a factor × factor block with no
        // blending. A 20 × 20 mark could grow six times, is held to four and comes out at 80 × 80.
        int factor = static_cast<int>(scale);
        for (int ty = 0; ty < thumb.height; ++ty)
            for (int tx = 0; tx < thumb.width; ++tx)
                std::copy_n(
                    &picture.rgba[(static_cast<size_t>(ty / factor) * picture.width + tx / factor) * 4], 4,
                    &thumb.rgba[(static_cast<size_t>(ty) * thumb.width + tx) * 4]);
        return thumb;
    }
    for (int ty = 0; ty < thumb.height; ++ty) {
        // The source rows under this thumb row; each range ends where the next begins, so no row
        // is lost. At half size, row 5 averages rows 10 and 11. The max keeps at least one row in
        // the range.
        int y0 = ty * picture.height / thumb.height,
            y1 = std::max(y0 + 1, (ty + 1) * picture.height / thumb.height);
        for (int tx = 0; tx < thumb.width; ++tx) {
            int x0 = tx * picture.width / thumb.width,
                x1 = std::max(x0 + 1, (tx + 1) * picture.width / thumb.width);
            // Averaged premultiplied, so clear pixels do not darken the edges.
            double sum[4] = { 0, 0, 0, 0 };
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
                    double a = p[3] / 255.0;
                    sum[0] += p[0] * a;
                    sum[1] += p[1] * a;
                    sum[2] += p[2] * a;
                    sum[3] += p[3];
                }
            double n = static_cast<double>((y1 - y0) * (x1 - x0));
            uint8_t* out = &thumb.rgba[(static_cast<size_t>(ty) * thumb.width + tx) * 4];
            // Mean alpha over the whole box; dividing by it below turns the colour back to
            // straight. An opaque 200 beside a clear pixel gives colour 200 at alpha 128.
            double alpha = sum[3] / n;
            for (int i = 0; i < 3; ++i)
                out[i] = alpha > 0 ? static_cast<uint8_t>(std::min(255.0, sum[i] / n / (alpha / 255.0) + 0.5))
                                   : 0;
            out[3] = static_cast<uint8_t>(alpha + 0.5);
        }
    }
    return thumb;
}

Sheet contactSheet(const std::vector<Thumb>& thumbs, int columns)
{
    Sheet sheet;
    columns = std::max(1, columns);
    // Rounds up, so 25 thumbs in 12 columns take 3 rows. An empty list still gives one blank row.
    int rows = std::max(1, static_cast<int>((thumbs.size() + columns - 1) / columns));
    sheet.width = columns * kCellWidth;
    sheet.height = rows * kCellHeight;
    sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
    for (size_t i = 0; i < sheet.rgba.size(); i += 4) {
        sheet.rgba[i] = 24, sheet.rgba[i + 1] = 28, sheet.rgba[i + 2] = 34, sheet.rgba[i + 3] = 255;
    }
    for (size_t i = 0; i < thumbs.size(); ++i) {
        const Thumb& thumb = thumbs[i];
        // Filled left to right, then down: with 12 columns, thumb 12 starts the second row at (0,
        // 162).
        int cellX = static_cast<int>(i % columns) * kCellWidth,
            cellY = static_cast<int>(i / columns) * kCellHeight;
        // Centres the thumb in its area. This relies on thumbs no larger than the cell's picture
        // area, as thumbOf makes them; a larger one would give negative margins.
        int left = cellX + kPad + (kThumbWidth - thumb.width) / 2,
            top = cellY + kPad + (kThumbHeight - thumb.height) / 2;
        for (int y = 0; y < thumb.height; ++y)
            for (int x = 0; x < thumb.width; ++x) {
                uint8_t* to = &sheet.rgba[(static_cast<size_t>(top + y) * sheet.width + left + x) * 4];
                // The chequer behind, in 6-pixel squares.
                uint8_t grey = ((x / 6 + y / 6) % 2) ? 150 : 200;
                to[0] = to[1] = to[2] = grey;
                over(to, &thumb.rgba[(static_cast<size_t>(y) * thumb.width + x) * 4]);
            }
        // The label covers rows 128 to 157 of the 162-row cell, clear of the thumb above and the
        // next cell below.
        label(sheet, cellX, cellY + kPad + kThumbHeight + 2, thumb);
    }
    return sheet;
}

} // namespace pictures
