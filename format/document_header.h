// The 260-byte document header. It is kept as its raw bytes so that a header
// written back to the file carries every reserved field exactly as it was read;
// the accessors name the fields the viewer and the writers use.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "format/byte_cursor.h"

namespace zuvo {

constexpr int kHeaderSize = 260;
constexpr char kDocumentVersion[] = "300A";
constexpr int kTextSlotCount = 8;
// Interface-text numbers held by the header's text slots, in slot order.
constexpr std::array<int, kTextSlotCount> kHeaderTextIndexes = {20, 21, 22, 23, 19, 18, 11, 12};
// A text slot, page table or option position of this value or less means none.
constexpr int32_t kTextSlotNone = 32;
constexpr int kTitleLength = 100;
constexpr int kPasswordFieldSize = 20;
// Page numbers are 16-bit, so no document has more pages than this.
constexpr int32_t kMaxPageCount = 32767;

// Values of initialZoom and viewFlags.
constexpr int32_t kZoomFitWindow = 0x80;
constexpr int32_t kZoom75 = 0x100;
constexpr int32_t kZoom100 = 0x200;
constexpr int32_t kZoom125 = 0x400;
constexpr int32_t kViewShrinkBelow100 = 0x800;

struct HeaderOffsets {
    static constexpr int version = 0;
    static constexpr int title = 10;
    static constexpr int deleteOnClose = 114;
    static constexpr int embeddedFlag = 116;
    static constexpr int faxAllowed = 120;
    static constexpr int mailAllowed = 122;
    static constexpr int saveAllowed = 124;
    static constexpr int initialZoom = 136;
    static constexpr int pageCount = 140;
    static constexpr int bookmarkTotal = 144;
    static constexpr int pageTablePos = 148;
    static constexpr int bookmarkTablePos = 152;
    static constexpr int passwordLength = 156;
    static constexpr int password = 158;
    static constexpr int documentOffset = 180;
    static constexpr int textPos = 184;
    static constexpr int viewFlags = 216;
    static constexpr int faxOptionsPos = 220;
    static constexpr int mailOptionsPos = 224;
    static constexpr int unicodeTextsPos = 228;  // see unicode_texts.h
    static constexpr int savedCopy = 232;
    static constexpr int notifyWindow = 236;
};

class DocumentHeader {
  public:
    using Bytes = std::array<uint8_t, kHeaderSize>;

    DocumentHeader() { bytes_.fill(0); }
    explicit DocumentHeader(const Bytes& bytes) : bytes_(bytes) {}

    const Bytes& bytes() const { return bytes_; }
    Bytes& bytes() { return bytes_; }

    // Exact, case-sensitive comparison with "300A".
    bool hasValidVersion() const;
    // The title up to its first NUL byte, without surrounding spaces.
    std::string title() const;
    void setTitle(const std::string& title);
    void blankTitle();
    void setVersion();

    int16_t i16At(int offset) const { return loadI16(bytes_.data() + offset); }
    int32_t i32At(int offset) const { return loadI32(bytes_.data() + offset); }
    void setI16At(int offset, int16_t v) { storeI16(bytes_.data() + offset, v); }
    void setI32At(int offset, int32_t v) { storeI32(bytes_.data() + offset, v); }

    int16_t deleteOnClose() const { return i16At(HeaderOffsets::deleteOnClose); }
    int16_t embeddedFlag() const { return i16At(HeaderOffsets::embeddedFlag); }
    int16_t faxAllowed() const { return i16At(HeaderOffsets::faxAllowed); }
    int16_t mailAllowed() const { return i16At(HeaderOffsets::mailAllowed); }
    int16_t saveAllowed() const { return i16At(HeaderOffsets::saveAllowed); }
    int32_t initialZoom() const { return i32At(HeaderOffsets::initialZoom); }
    int32_t pageCount() const { return i32At(HeaderOffsets::pageCount); }
    int32_t bookmarkTotal() const { return i32At(HeaderOffsets::bookmarkTotal); }
    int32_t pageTablePos() const { return i32At(HeaderOffsets::pageTablePos); }
    int32_t bookmarkTablePos() const { return i32At(HeaderOffsets::bookmarkTablePos); }
    int16_t passwordLength() const { return i16At(HeaderOffsets::passwordLength); }
    std::array<uint8_t, kPasswordFieldSize> password() const;
    int32_t documentOffset() const { return i32At(HeaderOffsets::documentOffset); }
    // Slot 0 to 7 of the interface-text positions.
    int32_t textPos(int slot) const { return i32At(HeaderOffsets::textPos + 4 * slot); }
    int32_t viewFlags() const { return i32At(HeaderOffsets::viewFlags); }
    int32_t faxOptionsPos() const { return i32At(HeaderOffsets::faxOptionsPos); }
    int32_t mailOptionsPos() const { return i32At(HeaderOffsets::mailOptionsPos); }
    int32_t unicodeTextsPos() const { return i32At(HeaderOffsets::unicodeTextsPos); }
    int32_t savedCopy() const { return i32At(HeaderOffsets::savedCopy); }
    int32_t notifyWindow() const { return i32At(HeaderOffsets::notifyWindow); }

    void setDeleteOnClose(int16_t v) { setI16At(HeaderOffsets::deleteOnClose, v); }
    void setEmbeddedFlag(int16_t v) { setI16At(HeaderOffsets::embeddedFlag, v); }
    void setFaxAllowed(int16_t v) { setI16At(HeaderOffsets::faxAllowed, v); }
    void setMailAllowed(int16_t v) { setI16At(HeaderOffsets::mailAllowed, v); }
    void setSaveAllowed(int16_t v) { setI16At(HeaderOffsets::saveAllowed, v); }
    void setInitialZoom(int32_t v) { setI32At(HeaderOffsets::initialZoom, v); }
    void setPageCount(int32_t v) { setI32At(HeaderOffsets::pageCount, v); }
    void setBookmarkTotal(int32_t v) { setI32At(HeaderOffsets::bookmarkTotal, v); }
    void setPageTablePos(int32_t v) { setI32At(HeaderOffsets::pageTablePos, v); }
    void setBookmarkTablePos(int32_t v) { setI32At(HeaderOffsets::bookmarkTablePos, v); }
    // Stores the password in its already-enciphered form.
    void setPassword(int16_t length, const std::array<uint8_t, kPasswordFieldSize>& stored);
    void setDocumentOffset(int32_t v) { setI32At(HeaderOffsets::documentOffset, v); }
    void setTextPos(int slot, int32_t v) { setI32At(HeaderOffsets::textPos + 4 * slot, v); }
    void setViewFlags(int32_t v) { setI32At(HeaderOffsets::viewFlags, v); }
    void setFaxOptionsPos(int32_t v) { setI32At(HeaderOffsets::faxOptionsPos, v); }
    void setMailOptionsPos(int32_t v) { setI32At(HeaderOffsets::mailOptionsPos, v); }
    void setUnicodeTextsPos(int32_t v) { setI32At(HeaderOffsets::unicodeTextsPos, v); }
    void setSavedCopy(int32_t v) { setI32At(HeaderOffsets::savedCopy, v); }
    void setNotifyWindow(int32_t v) { setI32At(HeaderOffsets::notifyWindow, v); }

  private:
    Bytes bytes_;
};

// Header slot (0 to 7) that holds the given interface-text number, or -1.
int headerTextSlot(int textIndex);

}  // namespace zuvo
