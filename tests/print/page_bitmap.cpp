#include "tests/print/page_bitmap.h"

#include <fstream>
#include <vector>

namespace zuvo {

std::unique_ptr<PageBitmap> PageBitmap::create(int32_t width, int32_t height) {
    std::unique_ptr<DibPage> page = DibPage::create(width, height);
    if (!page) return nullptr;
    return std::unique_ptr<PageBitmap>(new PageBitmap(std::move(page)));
}

Rgb PageBitmap::pixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return {};
    const uint8_t* p = page_->rowFromTop(y) + x * 3;
    return {p[2], p[1], p[0]};
}

bool PageBitmap::writePpm(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << width() << ' ' << height() << "\n255\n";
    std::vector<char> row(static_cast<size_t>(width()) * 3);
    for (int32_t y = 0; file && y < height(); ++y) {
        const uint8_t* source = page_->rowFromTop(y);
        for (size_t x = 0; x < static_cast<size_t>(width()); ++x) {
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
