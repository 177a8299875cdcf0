#include "tests/print/page_bitmap.h"

#include <fstream>
#include <vector>

namespace zuvo {

std::unique_ptr<PageBitmap> PageBitmap::create(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<PageBitmap> page(new PageBitmap);
    page->width_ = width;
    page->height_ = height;
    page->stride_ = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;  // bottom-up, as GDI keeps them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    page->bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!page->bitmap_ || bits == nullptr) return nullptr;
    page->bits_ = static_cast<const uint8_t*>(bits);

    page->dc_.reset(CreateCompatibleDC(nullptr));
    if (!page->dc_ || SelectObject(page->dc(), page->bitmap_.get()) == nullptr) return nullptr;
    page->clear();
    return page;
}

void PageBitmap::clear() {
    PatBlt(dc(), 0, 0, width_, height_, WHITENESS);
    GdiFlush();
}

Rgb PageBitmap::pixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    GdiFlush();
    const uint8_t* p = bits_ + static_cast<size_t>(height_ - 1 - y) * stride_ + x * 3;
    return {p[2], p[1], p[0]};
}

bool PageBitmap::writePpm(const std::string& path) const {
    GdiFlush();
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << width_ << ' ' << height_ << "\n255\n";
    std::vector<char> row(static_cast<size_t>(width_) * 3);
    for (int32_t y = 0; file && y < height_; ++y) {
        const uint8_t* source = bits_ + static_cast<size_t>(height_ - 1 - y) * stride_;
        for (size_t x = 0; x < static_cast<size_t>(width_); ++x) {
            row[x * 3] = static_cast<char>(source[x * 3 + 2]);
            row[x * 3 + 1] = static_cast<char>(source[x * 3 + 1]);
            row[x * 3 + 2] = static_cast<char>(source[x * 3]);
        }
        file.write(row.data(), static_cast<std::streamsize>(row.size()));
    }
    file.close();
    return !file.fail();
}

}  // namespace zuvo
