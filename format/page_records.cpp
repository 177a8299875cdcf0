/*
 * Splits the bytes of one page into records. The PageRecordReader constructor decodes the page
 * setup and places pos_ behind it; each next() then reads a code, checks that its fixed part fits,
 * and lets decodeFields read the rest, which leaves pos_ at the following record. Records carry no
 * overall length, so the reader can go on only from a record it has fully decoded. codeInfo,
 * decodeFields and the Encoder in document_writer.cpp describe the same layouts and have to be
 * changed together.
 */
#include "format/page_records.h"

#include "format/byte_cursor.h"

namespace zuvo {

namespace {

constexpr int kPageSetupBytes = 12;  // opening code and the 10-byte setup block

// fixedPart counts the bytes after the code up to the variable text or data, length fields
// included: REC_FONT has 2 + 4 + 4 + 2 = 12. It is -1 for an unknown code, because 0 is a real
// size, that of REC_DOCEND.
struct CodeInfo {
    const char* name;
    int fixedPart;
};

CodeInfo codeInfo(int16_t code) {
    switch (code) {
        case REC_NEWPAGE:
            return {"REC_NEWPAGE", 10};
        case REC_TEXT:
            return {"REC_TEXT", 12};
        case REC_ANGLETEXT:
            return {"REC_ANGLETEXT", 12};
        case REC_PAGENO:
            return {"REC_PAGENO", 12};
        case REC_LINE:
            return {"REC_LINE", 26};
        case REC_RECT:
            return {"REC_RECT", 30};
        case REC_FONT:
            return {"REC_FONT", 12};
        case REC_GRAPHIC:
            return {"REC_GRAPHIC", 18};
        case REC_DOCEND:
            return {"REC_DOCEND", 0};
        case REC_PAGECOUNT:
            return {"REC_PAGECOUNT", 12};
        case REC_WORD:
            return {"REC_WORD", 4};
        case REC_EMBEDGRAPHIC:
            return {"REC_EMBEDGRAPHIC", 20};
        case REC_RESERVED:
            return {"REC_RESERVED", 20};
        case REC_MAILOPTIONS:
        case REC_FAXOPTIONS:
            return {"REC_SENDOPTIONS", 20};
        case REC_CLIPTEXT:
            return {"REC_CLIPTEXT", 16};
        case REC_TEXTW:
            return {"REC_TEXTW", 12};
        case REC_ANGLETEXTW:
            return {"REC_ANGLETEXTW", 12};
        default:
            return {"", -1};
    }
}

void readCorners(ByteCursor& in, float& x1, float& y1, float& x2, float& y2) {
    x1 = in.f32();
    y1 = in.f32();
    x2 = in.f32();
    y2 = in.f32();
}

// Position and alignment (or angle) of the text records, both kinds.
template <typename Text>
Text readPlacement(ByteCursor& in) {
    Text r;
    r.x = in.f32();
    r.y = in.f32();
    r.alignmentOrAngle = in.i16();
    return r;
}

// Decodes the fixed part and what follows it. The cursor spans the rest of the
// page, so strings and data are cut where the page ends.
RecordFields decodeFields(int16_t code, ByteCursor& in) {
    switch (code) {
        case REC_TEXT:
        case REC_ANGLETEXT: {
            TextRecord r = readPlacement<TextRecord>(in);
            // The inner call runs first, so the count is read and then that many bytes of text.
            r.text = in.text(in.i16());
            return r;
        }
        case REC_TEXTW:
        case REC_ANGLETEXTW: {
            WideTextRecord r = readPlacement<WideTextRecord>(in);
            r.text = in.wideText(in.i16());
            return r;
        }
        case REC_PAGENO:
        case REC_PAGECOUNT: {
            NumberRecord r;
            r.x = in.f32();
            r.y = in.f32();
            r.alignment = in.i16();
            r.angle = in.i16();
            return r;
        }
        case REC_LINE: {
            LineRecord r;
            readCorners(in, r.x1, r.y1, r.x2, r.y2);
            r.width = in.f32();
            in.i16();  // reserved
            r.colour = in.u32();
            return r;
        }
        case REC_RECT: {
            RectRecord r;
            readCorners(in, r.x1, r.y1, r.x2, r.y2);
            r.borderWidth = in.f32();
            in.i16();  // reserved
            r.fillColour = in.u32();
            r.borderColour = in.u32();
            return r;
        }
        case REC_FONT: {
            FontRecord r;
            r.style = in.i16();
            r.size = in.f32();
            r.colour = in.u32();
            r.faceName = in.text(in.i16());
            return r;
        }
        case REC_GRAPHIC: {
            GraphicRecord r;
            readCorners(in, r.x1, r.y1, r.x2, r.y2);
            r.path = in.text(in.i16());
            return r;
        }
        case REC_WORD: {
            WordRecord r;
            r.textIndex = in.i16();
            r.text = in.text(in.i16());
            return r;
        }
        case REC_EMBEDGRAPHIC: {
            EmbeddedGraphicRecord r;
            readCorners(in, r.x1, r.y1, r.x2, r.y2);
            r.declaredLength = in.i32();
            // Remembered before take() moves the cursor. n can be smaller than declaredLength when
            // the page ends early; the record then holds the shorter data beside the length the
            // file claimed.
            size_t start = in.position();
            size_t n = in.take(r.declaredLength);
            r.data.assign(in.data() + start, in.data() + start + n);
            return r;
        }
        case REC_RESERVED:
            in.take(20);
            return ReservedRecord{};
        case REC_MAILOPTIONS:
        case REC_FAXOPTIONS: {
            SendOptionsRecord r;
            r.firstWord = in.i32();
            r.secondWord = in.i32();
            int16_t lengths[6];
            for (auto& length : lengths) length = in.i16();
            // The fourth text is read for both codes here, as Encoder writes it, whereas
            // decodeLayout skips it for a fax record.
            for (int i = 0; i < 6; ++i) r.texts[i] = in.text(lengths[i]);
            return r;
        }
        // next() has already turned away unknown codes and the two that end a page, so clip text
        // is what remains. A code added to codeInfo without a case above would be decoded as clip
        // text.
        default: {  // REC_CLIPTEXT
            ClipTextRecord r;
            r.x = in.f32();
            r.y = in.f32();
            r.width = in.f32();
            r.alignment = in.i16();
            r.text = in.text(in.i16());
            return r;
        }
    }
}

}  // namespace

int fixedPartSize(int16_t code) {
    return codeInfo(code).fixedPart;
}
const char* recordName(int16_t code) {
    return codeInfo(code).name;
}

// Decodes the first 8 of the 12 setup bytes; the last 4, which newPage writes as zeros, are not
// looked at.
StoredPageSetup decodePageSetup(const uint8_t* data, size_t size) {
    ByteCursor in(data, size);
    StoredPageSetup setup;
    setup.openingCode = in.i16();
    setup.paperSize = in.i16();
    setup.orientation = in.i16();
    setup.source = in.i16();
    return setup;
}

// The page's bytes are not copied, so they must stay in place while the reader is used; bytes
// returned by fetchPage change with the next fetch. A page shorter than its setup starts at its
// end, and the first next() returns End.
PageRecordReader::PageRecordReader(const uint8_t* data, size_t size)
    : data_(data), size_(size), pos_(size < kPageSetupBytes ? size : kPageSetupBytes) {
    setup_ = decodePageSetup(data, size);
}

PageRecordReader::Step PageRecordReader::next(PageRecord& out) {
    // pos_ stays within size_, so the unsigned subtraction cannot wrap. A single byte left over
    // cannot hold a code and counts as the end, not as a truncated record.
    if (ended_ || size_ - pos_ < 2) {
        ended_ = true;
        return Step::End;
    }
    int16_t code = loadI16(data_ + pos_);
    pos_ += 2;
    int fixed = fixedPartSize(code);
    if (code == REC_NEWPAGE || code == REC_DOCEND) {
        ended_ = true;
        return Step::End;
    }
    // Set ahead of the checks so that both failing returns leave the reader stopped, with later
    // calls giving End; a decoded record clears it again.
    ended_ = true;
    if (fixed < 0) {
        unknownCode_ = code;
        return Step::UnknownCode;
    }
    // The fixed part has to fit whole, while text after it may be cut: REC_LINE with 20 bytes left
    // is Truncated, since it needs 26.
    if (size_ - pos_ < static_cast<size_t>(fixed)) {
        pos_ = size_;
        return Step::Truncated;
    }
    // The cursor covers the whole page and starts at pos_, so its position can be stored back in
    // pos_ as it is.
    ByteCursor in(data_, size_, pos_);
    out.code = code;
    out.fields = decodeFields(code, in);
    pos_ = in.position();
    ended_ = false;
    return Step::Record;
}

}  // namespace zuvo
