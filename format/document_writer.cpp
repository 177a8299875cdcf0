/*
 * Builds a document by appending pages and records to body_, then adds the tables in finish(),
 * noting the position of each in header_. The constructor reserves the header's bytes at the
 * front, so positions from nextPosition() count them from the start. takeBytes() may hand the
 * buffer out early; takenBytes_ then keeps later positions right. Page records are written by
 * Encoder, whose field order has to match decodeFields in page_records.cpp. finish() is for one
 * call at the end, since it appends its tables to body_ each time.
 */
#include "format/document_writer.h"

#include <algorithm>

#include "format/password_cipher.h"
#include "format/record_builder.h"

namespace zuvo {

namespace {

void corners(RecordBuilder& out, float x1, float y1, float x2, float y2) {
    out.f32(x1);
    out.f32(y1);
    out.f32(x2);
    out.f32(y2);
}

// Position and alignment (or angle) of the text records, both kinds.
template <typename Text>
void placement(RecordBuilder& out, const Text& r) {
    out.f32(r.x);
    out.f32(r.y);
    out.i16(r.alignmentOrAngle);
}

// Writes the fields that follow a record's code, one overload for each type the variant can hold;
// std::visit does not compile if a type has none. Counts go before their texts because the decoder
// needs them to know how far a text runs.
struct Encoder {
    RecordBuilder& out;

    void operator()(const TextRecord& r) {
        placement(out, r);
        out.i16(countedLength(r.text));
        out.text(r.text);
    }
    void operator()(const WideTextRecord& r) {
        placement(out, r);
        out.i16(countedBytes(r.text));
        out.wideText(r.text);
    }
    void operator()(const NumberRecord& r) {
        out.f32(r.x);
        out.f32(r.y);
        out.i16(r.alignment);
        out.i16(r.angle);
    }
    void operator()(const LineRecord& r) {
        corners(out, r.x1, r.y1, r.x2, r.y2);
        out.f32(r.width);
        // Fills the reserved two bytes that decodeFields skips; without them the colour would be
        // read from the wrong place. The sizes add up to 16 + 4 + 2 + 4 = 26, the fixed part
        // codeInfo gives for REC_LINE.
        out.i16(0);
        out.u32(r.colour);
    }
    void operator()(const RectRecord& r) {
        corners(out, r.x1, r.y1, r.x2, r.y2);
        out.f32(r.borderWidth);
        out.i16(0);
        out.u32(r.fillColour);
        out.u32(r.borderColour);
    }
    void operator()(const FontRecord& r) {
        out.i16(r.style);
        out.f32(r.size);
        out.u32(r.colour);
        out.i16(countedLength(r.faceName));
        out.text(r.faceName);
    }
    void operator()(const GraphicRecord& r) {
        corners(out, r.x1, r.y1, r.x2, r.y2);
        out.i16(countedLength(r.path));
        out.text(r.path);
    }
    void operator()(const WordRecord& r) {
        out.i16(r.textIndex);
        out.i16(countedLength(r.text));
        out.text(r.text);
    }
    void operator()(const EmbeddedGraphicRecord& r) {
        corners(out, r.x1, r.y1, r.x2, r.y2);
        // The length is taken from the data itself, not from declaredLength, so a graphic that was
        // cut short when read is written with the size it really has.
        out.i32(static_cast<int32_t>(r.data.size()));
        out.raw(r.data);
    }
    void operator()(const ReservedRecord&) { out.zeros(20); }
    void operator()(const SendOptionsRecord& r) {
        out.i32(r.firstWord);
        out.i32(r.secondWord);
        // All six lengths come before the first text, which lets readRecordAt work out the size of
        // a whole record from its fixed part.
        for (const auto& t : r.texts) out.i16(countedLength(t));
        for (const auto& t : r.texts) out.text(t);
    }
    void operator()(const ClipTextRecord& r) {
        out.f32(r.x);
        out.f32(r.y);
        out.f32(r.width);
        out.i16(r.alignment);
        out.i16(countedLength(r.text));
        out.text(r.text);
    }
};

// Lays out a header text with 6 bytes before the text, the kTextRecordFixedPart that
// readTextRecord expects: a 3-byte text makes a 9-byte record.
std::vector<uint8_t> encodeTextRecord(int textIndex, const std::string& text) {
    RecordBuilder out;
    out.i16(REC_WORD);
    out.i16(static_cast<int16_t>(textIndex));
    out.i16(countedLength(text));
    out.text(text);
    return out.take();
}

}  // namespace

// The code and the type held in fields are not checked against each other. The caller has to pair
// them as decodeFields does, for instance REC_TEXT or REC_ANGLETEXT with TextRecord.
void encodeRecordInto(const PageRecord& record, std::vector<uint8_t>& out) {
    RecordBuilder builder(out);
    builder.i16(record.code);
    std::visit(Encoder{builder}, record.fields);
}

std::vector<uint8_t> encodeRecord(const PageRecord& record) {
    std::vector<uint8_t> bytes;
    bytes.reserve(64);
    encodeRecordInto(record, bytes);
    return bytes;
}

DocumentWriter::DocumentWriter() : body_(kHeaderSize, 0) {
    header_.setVersion();
    header_.blankTitle();
}

void DocumentWriter::append(const std::vector<uint8_t>& bytes) {
    body_.insert(body_.end(), bytes.begin(), bytes.end());
}

void DocumentWriter::newPage(int16_t paperSize, int16_t orientation, int16_t source) {
    // Taken before anything is appended, so the page starts at its own REC_NEWPAGE code. Code,
    // three settings and four zero bytes make the 12 bytes that PageRecordReader steps over.
    pageStarts_.push_back(nextPosition());
    RecordBuilder out(body_);
    out.i16(REC_NEWPAGE);
    out.i16(paperSize);
    out.i16(orientation);
    out.i16(source);
    out.zeros(4);
}

void DocumentWriter::add(const PageRecord& record) {
    encodeRecordInto(record, body_);
}
void DocumentWriter::addRaw(const std::vector<uint8_t>& bytes) {
    append(bytes);
}

void DocumentWriter::font(const std::string& face, float points, int16_t style, uint32_t colour) {
    add({REC_FONT, FontRecord{style, points, colour, face}});
}

void DocumentWriter::text(float x, float y, const std::string& text, int16_t alignment) {
    add({REC_TEXT, TextRecord{x, y, alignment, text}});
}

void DocumentWriter::line(float x1, float y1, float x2, float y2, float points, uint32_t colour) {
    add({REC_LINE, LineRecord{x1, y1, x2, y2, points, colour}});
}

void DocumentWriter::rect(float x1, float y1, float x2, float y2, float borderPoints, uint32_t fill,
                          uint32_t border) {
    add({REC_RECT, RectRecord{x1, y1, x2, y2, borderPoints, fill, border}});
}

void DocumentWriter::bookmark(int16_t page, const std::string& title) {
    bookmarks_.emplace_back(page, title);
}

bool DocumentWriter::headerText(int textIndex, const std::string& text) {
    // Turning away an index without a slot here lets finish() use headerTextSlot unchecked. If an
    // index is added twice, both records are written and the header ends up pointing at the later
    // one.
    if (headerTextSlot(textIndex) < 0) return false;
    headerTexts_.emplace_back(textIndex, text);
    return true;
}

DocumentHeader DocumentWriter::growingHeader() const {
    DocumentHeader growing = header_;
    growing.setPageCount(pageCount());
    // pageRange ends the last page at this position, so the page still being written reaches to
    // the end of the data so far.
    growing.setPageTablePos(nextPosition());
    return growing;
}

std::vector<uint8_t> DocumentWriter::bytesSoFar() const {
    std::vector<uint8_t> bytes = body_;
    // Once bytes have been taken, body_ no longer begins with the header's place, and copying the
    // header there would overwrite other data.
    if (takenBytes_ == 0) {
        DocumentHeader growing = growingHeader();
        std::copy(growing.bytes().begin(), growing.bytes().end(), bytes.begin());
    }
    return bytes;
}

std::vector<uint8_t> DocumentWriter::takeBytes() {
    std::vector<uint8_t> taken;
    taken.swap(body_);
    // Keeps nextPosition() unchanged by the take: after 500 bytes are handed out, the next byte is
    // still at position 501.
    takenBytes_ += static_cast<int64_t>(taken.size());
    return taken;
}

std::vector<uint8_t> DocumentWriter::finish() {
    if (!pageStarts_.empty()) {
        // Must come before the bookmark table. The last page's range runs up to the page table and
        // so takes in the bookmarks; this code is what stops PageRecordReader ahead of them.
        RecordBuilder(body_).i16(REC_DOCEND);
    }

    header_.setBookmarkTotal(static_cast<int32_t>(bookmarks_.size()));
    header_.setBookmarkTablePos(bookmarks_.empty() ? 0 : nextPosition());
    for (const auto& [page, title] : bookmarks_) {
        RecordBuilder out(body_);
        out.i16(page);
        out.i16(countedLength(title));
        out.text(title);
    }

    header_.setPageCount(pageCount());
    // The position is noted before the entries go in, since it marks both the table's start and
    // the last page's end. What follows the table belongs to no page.
    header_.setPageTablePos(nextPosition());
    RecordBuilder table(body_);
    for (int32_t start : pageStarts_) table.i32(start);

    if (mail_) {
        header_.setMailOptionsPos(nextPosition());
        append(encodeMailOptions(*mail_, REC_MAILOPTIONS));
    }
    if (fax_) {
        header_.setFaxOptionsPos(nextPosition());
        append(encodeFaxOptions(*fax_, REC_FAXOPTIONS));
    }
    for (const auto& [index, text] : headerTexts_) {
        header_.setTextPos(headerTextSlot(index), nextPosition());
        append(encodeTextRecord(index, text));
    }
    if (!unicodeTexts_.empty()) {
        header_.setUnicodeTextsPos(nextPosition());
        append(encodeUnicodeTexts(unicodeTexts_));
    }

    if (takenBytes_ == 0) std::copy(header_.bytes().begin(), header_.bytes().end(), body_.begin());
    return body_;
}

void DocumentWriter::password(const std::string& password) {
    // Cut before enciphering, so bytes past the field's size affect neither the stored length nor
    // the stored bytes. Spaces fill whatever the enciphered text leaves free.
    std::string kept = password.substr(0, kPasswordFieldSize);
    std::array<uint8_t, kPasswordFieldSize> stored;
    stored.fill(' ');
    std::string enciphered = passwordCipher(kept, kept);
    std::copy(enciphered.begin(), enciphered.end(), stored.begin());
    header_.setPassword(static_cast<int16_t>(kept.size()), stored);
}

}  // namespace zuvo
