/*
 * Builds a bitmap whose pixels both GDI and the program can reach. create() makes the context, the
 * bitmap and the selection in that order, and a failure at any step returns null while the members
 * built so far free themselves. GDI may hold drawing back in a batch, so clear() and bits() flush
 * before the memory is touched.
 */
#include "render/win32/dib_page.h"

#include <cstring>

namespace zuvo {

std::unique_ptr<DibPage> DibPage::create(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<DibPage> page(new DibPage);
    page->width_ = width;
    page->height_ = height;
    // A row of 5 pixels takes 15 bytes and is rounded up to 16.
    page->stride_ = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;

    page->dc_.reset(CreateCompatibleDC(nullptr));
    if (!page->dc_) return nullptr;
    BITMAPINFO info = {};
    info.bmiHeader = page->infoHeader();
    void* bits = nullptr;
    page->bitmap_.reset(
        CreateDIBSection(page->dc_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!page->bitmap_ || bits == nullptr) return nullptr;
    page->bits_ = static_cast<uint8_t*>(bits);
    page->selection_ = std::make_unique<ScopedSelection>(page->dc_.get(), page->bitmap_.get());
    if (!page->selection_->ok()) return nullptr;
    page->clear();
    return page;
}

BITMAPINFOHEADER DibPage::infoHeader() const {
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width_;
    header.biHeight = height_;  // bottom-up
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(pixelBytes());
    return header;
}

void DibPage::clear() {
    GdiFlush();
    std::memset(bits_, 0xff, pixelBytes());
}

const uint8_t* DibPage::bits() const {
    GdiFlush();
    return bits_;
}

}  // namespace zuvo
