/*
 * Turns a document file into one JSON object that shows both what is stored and how the reader
 * understands it. writeDocumentJson loads the header, page table, bookmarks, option records and
 * UTF-16 texts into one DocumentReader, then passes that reader and one JsonWriter through the
 * section writers, whose call order is the order of the output. Pages come last and are decoded
 * one at a time, each record going through FieldWriter, under a budget that limits the work a
 * damaged page table can cause. Passwords are reported only as set or not set.
 */
#include "tools/document_json.h"

#include <algorithm>
#include <map>
#include <string>
#include <variant>

#include "format/byte_cursor.h"
#include "format/page_records.h"
#include "format/paper.h"
#include "format/viewer_package.h"
#include "tools/json_writer.h"

namespace zuvo {

namespace {

using Layout = JsonWriter::Layout;

// Any value outside the four cases reads as "Fit Width". The header writer prints the number
// beside the name, so an unusual value can still be told from the regular one.
const char* zoomName(int32_t initialZoom) {
    switch (initialZoom) {
        case kZoomFitWindow:
            return "Fit Window";
        case kZoom75:
            return "75%";
        case kZoom100:
            return "100%";
        case kZoom125:
            return "125%";
        default:
            return "Fit Width";
    }
}

// An unknown alignment gives nullptr, which nameOrNull turns into a JSON null while the number
// itself is still printed.
const char* alignmentName(int16_t alignment) {
    switch (alignment) {
        case ZUVO_LEFT:
            return "ZUVO_LEFT";
        case ZUVO_CENTER:
            return "ZUVO_CENTER";
        case ZUVO_RIGHT:
            return "ZUVO_RIGHT";
        case ZUVO_DECIMAL:
            return "ZUVO_DECIMAL";
        default:
            return nullptr;
    }
}

// A missing and an empty name both become null, so the key is present either way.
void nameOrNull(JsonWriter& json, const char* key, const char* name) {
    if (name != nullptr && name[0] != '\0') {
        json.text(key, name);
    } else {
        json.null(key);
    }
}

void writeAlignment(JsonWriter& json, int16_t alignment) {
    json.integer("alignment", alignment);
    nameOrNull(json, "alignmentName", alignmentName(alignment));
}

void writeStyle(JsonWriter& json, int16_t style) {
    static const struct {
        int16_t bit;
        const char* name;
    } kStyleBits[] = {{ZUVO_FONTBOLD, "ZUVO_FONTBOLD"},
                      {ZUVO_FONTITALIC, "ZUVO_FONTITALIC"},
                      {ZUVO_FONTUNDERLINE, "ZUVO_FONTUNDERLINE"},
                      {ZUVO_FONTSTRIKEOUT, "ZUVO_FONTSTRIKEOUT"}};
    // The whole number is printed as well as the names, because bits outside the table have no
    // name and would otherwise be lost. A style with none of the four bits gives an empty array.
    json.integer("style", style);
    json.key("styleNames");
    json.beginArray(Layout::Inline);
    for (const auto& entry : kStyleBits) {
        if ((style & entry.bit) != 0) json.text(entry.name);
    }
    json.endArray();
}

void writeCorners(JsonWriter& json, float x1, float y1, float x2, float y2) {
    json.real("x1", x1);
    json.real("y1", y1);
    json.real("x2", x2);
    json.real("y2", y2);
}

// Writes the fields of one decoded record into the open record object.
struct FieldWriter {
    // Borrowed from the caller, which must have the record's object open and closes it after the
    // visit.
    JsonWriter& json;
    // Needed beside the decoded fields because one record type serves several codes: a
    // TextRecord's last number is an angle for some of them and an alignment for the rest.
    int16_t code;

    // Position and alignment, or the angle of the turned-text codes.
    void placement(float x, float y, int16_t alignmentOrAngle) const {
        json.real("x", x);
        json.real("y", y);
        if (code == REC_ANGLETEXT || code == REC_ANGLETEXTW) {
            json.integer("angle", alignmentOrAngle);
        } else {
            writeAlignment(json, alignmentOrAngle);
        }
    }
    // std::visit picks the overload for the type the record holds. Each type the variant can hold
    // needs one, so a new record type must be given an overload here before this compiles.
    void operator()(const TextRecord& r) const {
        placement(r.x, r.y, r.alignmentOrAngle);
        json.text("text", r.text);
    }
    void operator()(const WideTextRecord& r) const {
        placement(r.x, r.y, r.alignmentOrAngle);
        // Wide text is UTF-16 and goes through unicodeText; the byte strings of the other records
        // go through text.
        json.unicodeText("text", r.text);
    }
    void operator()(const NumberRecord& r) const {
        json.real("x", r.x);
        json.real("y", r.y);
        // This record carries an alignment and an angle side by side, so placement(), which writes
        // one or the other, does not fit.
        writeAlignment(json, r.alignment);
        json.integer("angle", r.angle);
    }
    void operator()(const LineRecord& r) const {
        writeCorners(json, r.x1, r.y1, r.x2, r.y2);
        json.real("width", r.width);
        json.integer("colour", r.colour);
    }
    void operator()(const RectRecord& r) const {
        writeCorners(json, r.x1, r.y1, r.x2, r.y2);
        json.real("borderWidth", r.borderWidth);
        json.integer("fillColour", r.fillColour);
        json.integer("borderColour", r.borderColour);
    }
    void operator()(const FontRecord& r) const {
        writeStyle(json, r.style);
        json.real("size", r.size);
        json.integer("colour", r.colour);
        json.text("faceName", r.faceName);
    }
    void operator()(const GraphicRecord& r) const {
        writeCorners(json, r.x1, r.y1, r.x2, r.y2);
        json.text("path", r.path);
    }
    void operator()(const WordRecord& r) const {
        json.integer("textIndex", r.textIndex);
        json.text("text", r.text);
    }
    void operator()(const EmbeddedGraphicRecord& r) const {
        writeCorners(json, r.x1, r.y1, r.x2, r.y2);
        json.integer("declaredLength", r.declaredLength);
        // The length the record claims and the bytes actually held are printed separately, so a
        // mismatch shows. The picture data itself is left out.
        json.integer("presentLength", static_cast<int64_t>(r.data.size()));
    }
    // The empty body is still required by std::visit. Such a record shows only the offset, code
    // and name that writeRecords gives it.
    void operator()(const ReservedRecord&) const {}
    void operator()(const SendOptionsRecord& r) const {
        // Named after the mail layout; a fax record leaves the fourth text
        // and the second word unused. The logon password stays unprinted.
        json.integer("firstWord", r.firstWord);
        json.integer("secondWord", r.secondWord);
        json.text("profile", r.texts[0]);
        json.boolean("passwordSet", !r.texts[1].empty());
        json.text("recipients", r.texts[2]);
        json.text("recipientAddresses", r.texts[3]);
        json.text("subject", r.texts[4]);
        json.text("note", r.texts[5]);
    }
    void operator()(const ClipTextRecord& r) const {
        json.real("x", r.x);
        json.real("y", r.y);
        json.real("width", r.width);
        writeAlignment(json, r.alignment);
        json.text("text", r.text);
    }
};

void writeHeader(JsonWriter& json, const DocumentHeader& header) {
    json.key("header");
    json.beginObject();
    // The first four bytes are printed whatever they hold, and versionValid tells whether they are
    // an accepted version. With requireVersion off, this is how a file with a wrong version can be
    // recognised in the output.
    json.text("version", std::string(header.bytes().begin(), header.bytes().begin() + 4));
    json.boolean("versionValid", header.hasValidVersion());
    json.text("title", header.title());
    // The flags are written as numbers rather than booleans, so a stored value other than 0 or 1
    // stays visible.
    json.integer("deleteOnClose", header.deleteOnClose());
    json.integer("embeddedFlag", header.embeddedFlag());
    json.integer("faxAllowed", header.faxAllowed());
    json.integer("mailAllowed", header.mailAllowed());
    json.integer("saveAllowed", header.saveAllowed());
    json.integer("initialZoom", header.initialZoom());
    json.text("initialZoomName", zoomName(header.initialZoom()));
    json.integer("pageCount", header.pageCount());
    json.integer("bookmarkTotal", header.bookmarkTotal());
    json.integer("pageTablePos", header.pageTablePos());
    json.integer("bookmarkTablePos", header.bookmarkTablePos());
    json.integer("passwordLength", header.passwordLength());
    json.boolean("passwordSet", header.passwordLength() > 0);
    json.integer("documentOffset", header.documentOffset());
    json.key("textPos");
    json.beginArray(Layout::Inline);
    // Array order is slot order; writeInterfaceTexts repeats each position next to its slot and
    // text index.
    for (int slot = 0; slot < kTextSlotCount; ++slot) json.integer(header.textPos(slot));
    json.endArray();
    json.integer("viewFlags", header.viewFlags());
    json.integer("faxOptionsPos", header.faxOptionsPos());
    json.integer("mailOptionsPos", header.mailOptionsPos());
    json.integer("unicodeTextsPos", header.unicodeTextsPos());
    json.integer("savedCopy", header.savedCopy());
    json.integer("notifyWindow", header.notifyWindow());
    json.endObject();
}

// An array of {keyName: key, textName: text} objects.
void writeKeyedTexts(JsonWriter& json, const char* name, const char* keyName, const char* textName,
                     const std::map<int, std::u16string>& texts) {
    json.key(name);
    json.beginArray();
    // The map iterates in ascending key order, so the same texts give the same output whatever
    // order they were loaded in.
    for (const auto& [key, text] : texts) {
        json.beginObject(Layout::Inline);
        json.integer(keyName, key);
        json.unicodeText(textName, text);
        json.endObject();
    }
    json.endArray();
}

// Only documents that carry UTF-16 texts get the member.
void writeUnicodeTexts(JsonWriter& json, const UnicodeTexts& texts) {
    if (texts.empty()) return;
    json.key("unicodeTexts");
    json.beginObject();
    // The title is optional on its own: a document with only UTF-16 bookmarks has no title member
    // here, while both arrays are written even when empty.
    if (texts.title) json.unicodeText("title", *texts.title);
    writeKeyedTexts(json, "bookmarks", "place", "title", texts.bookmarks);
    writeKeyedTexts(json, "interfaceTexts", "textIndex", "text", texts.interfaceTexts);
    json.endObject();
}

void writeBookmarks(JsonWriter& json, const std::vector<Bookmark>& bookmarks) {
    json.key("bookmarks");
    json.beginArray();
    for (const Bookmark& mark : bookmarks) {
        json.beginObject(Layout::Inline);
        json.integer("page", mark.page);
        json.text("title", mark.title);
        json.endObject();
    }
    json.endArray();
}

// Reads the code straight from the file, because the decoded option structures printed here do not
// supply it. The position counts within the document, and offsetOf turns it into a place in the
// file. Two bytes are requested, exactly what loadI16 takes.
int16_t recordCodeAt(const ByteSource& file, const DocumentReader& reader, int32_t position) {
    std::vector<uint8_t> code = readZeroFilled(file, reader.offsetOf(position), 2);
    return loadI16(code.data());
}

void writeOptionRecords(JsonWriter& json, const ByteSource& file, const DocumentReader& reader) {
    const DocumentHeader& header = reader.header();
    json.key("mailOptions");
    // Filled only if readOptionRecords ran earlier. Without a mail record the key is still
    // written, with null as its value; the fax part below works the same way.
    if (const auto& mail = reader.mailOptions()) {
        json.beginObject();
        json.integer("position", header.mailOptionsPos());
        json.integer("code", recordCodeAt(file, reader, header.mailOptionsPos()));
        json.integer("showDialog", mail->showDialog);
        json.integer("attachViewer", mail->attachViewer);
        json.text("profile", mail->profile);
        // Tells only whether a password is stored; the password must not reach the output.
        json.boolean("passwordSet", !mail->password.empty());
        json.text("recipientNames", mail->recipientNames);
        json.text("recipientAddresses", mail->recipientAddresses);
        json.text("subject", mail->subject);
        json.text("note", mail->note);
        json.endObject();
    } else {
        json.null();
    }
    json.key("faxOptions");
    if (const auto& fax = reader.faxOptions()) {
        json.beginObject();
        json.integer("position", header.faxOptionsPos());
        json.integer("code", recordCodeAt(file, reader, header.faxOptionsPos()));
        json.integer("showDialog", fax->showDialog);
        json.text("profile", fax->profile);
        json.boolean("passwordSet", !fax->password.empty());
        json.text("recipients", fax->recipients);
        json.text("subject", fax->subject);
        json.text("note", fax->note);
        json.endObject();
    } else {
        json.null();
    }
}

void writeInterfaceTexts(JsonWriter& json, const DocumentReader& reader) {
    json.key("interfaceTexts");
    json.beginArray();
    // Each slot gets an entry, even when its text is missing, so the array has kTextSlotCount
    // elements for any document. The slot is the place in the header, and kHeaderTextIndexes maps
    // it to the text index that readTextRecord expects.
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        int index = kHeaderTextIndexes[slot];
        json.beginObject(Layout::Inline);
        json.integer("slot", slot);
        json.integer("textIndex", index);
        json.integer("position", reader.header().textPos(slot));
        std::optional<std::string> text = reader.readTextRecord(index);
        // This tests whether a text was returned, not whether it has characters: an empty text
        // prints as "" and a missing one as null.
        if (text) {
            json.text("text", *text);
        } else {
            json.null("text");
        }
        json.endObject();
    }
    json.endArray();
}

// Writes the four stored numbers next to the values derived from them, so a reader can see what
// normalizing changed. The size in inches is worked out from the normalized paper and orientation,
// not from the raw numbers.
void writeSetup(JsonWriter& json, const StoredPageSetup& stored) {
    PageSetup setup = stored.normalized();
    PageSize size = pageSizeInches(setup.paperSize, setup.landscape);
    json.key("setup");
    json.beginObject();
    json.key("raw");
    json.beginObject(Layout::Inline);
    json.integer("openingCode", stored.openingCode);
    json.integer("paperSize", stored.paperSize);
    json.integer("orientation", stored.orientation);
    json.integer("source", stored.source);
    json.endObject();
    json.key("normalized");
    json.beginObject(Layout::Inline);
    json.integer("paperSize", setup.paperSize);
    // A paper size without a name gives null here; its number is on the line before.
    nameOrNull(json, "paperName", paperName(setup.paperSize));
    json.boolean("landscape", setup.landscape);
    json.integer("source", setup.source);
    json.real("widthInches", size.width);
    json.real("heightInches", size.height);
    json.endObject();
    json.endObject();
}

void writeRecords(JsonWriter& json, const std::vector<uint8_t>& bytes) {
    PageRecordReader reader(bytes);
    PageRecord record;
    json.key("records");
    json.beginArray();
    PageRecordReader::Step step;
    // Taken before next() moves on, so that it is the start of the record about to be read. After
    // each record it advances to the following one, and when the loop stops it still marks the
    // place where reading ended.
    size_t offset = reader.position();
    // The one record object is filled again on each pass, so its fields must be written out before
    // the next call.
    while ((step = reader.next(record)) == PageRecordReader::Step::Record) {
        json.beginObject(Layout::Inline);
        json.integer("offset", static_cast<int64_t>(offset));
        json.integer("code", record.code);
        json.text("name", recordName(record.code));
        // Built anew for each record because the code changes with it.
        std::visit(FieldWriter{json, record.code}, record.fields);
        json.endObject();
        offset = reader.position();
    }
    json.endArray();

    // Offsets count from the page's first byte; the end names the record
    // that stopped the page, or none when the page's data ran out.
    json.key("recordsEnd");
    json.beginObject(Layout::Inline);
    json.integer("offset", static_cast<int64_t>(offset));
    switch (step) {
        case PageRecordReader::Step::End:
            json.text("reason", "end");
            // End covers two cases: a code that closes the page, or data that ran out. Two bytes
            // must remain for a code to be read: in a page of 10 bytes, offset 8 still gives one,
            // while offset 9 gives null.
            if (offset + 2 <= bytes.size()) {
                json.integer("code", loadI16(bytes.data() + offset));
            } else {
                json.null("code");
            }
            break;
        case PageRecordReader::Step::Truncated:
            json.text("reason", "truncated");
            json.integer("code", loadI16(bytes.data() + offset));
            break;
        default:
            json.text("reason", "unknown code");
            json.integer("code", reader.unknownCode());
            break;
    }
    json.endObject();
}

void writePages(JsonWriter& json, DocumentReader& reader, int64_t fileSize,
                const DocumentJsonOptions& options) {
    // Ranges in a damaged page table may overlap, so that decoding them all could produce far more
    // output than the file's size suggests. The budget allows four times the file plus the
    // caller's allowance: with a 1000-byte file and no allowance, four pages that each span the
    // whole file are decoded and a fifth is not.
    int64_t budget = options.decodeAllowance + 4 * fileSize;
    int32_t tableSize = static_cast<int32_t>(reader.pageTable().size());
    // A negative limit lists no pages, and one larger than the table lists the whole table.
    int32_t listed = std::clamp(options.pageListLimit, 0, tableSize);
    json.key("pages");
    json.beginArray();
    for (int32_t page = 1; page <= listed; ++page) {
        auto [start, end] = reader.pageRange(page);
        // What fetching would cost at most, before paying for it.
        int64_t cost = std::clamp<int64_t>(int64_t{end} - std::max(start, 1), 0, fileSize);
        // The cost is end minus start in 64 bits, so extreme table values cannot overflow: 101 to
        // 301 costs 200. A reversed range costs 0, and no page costs more than the file's size. A
        // page that is too dear does not stop the loop, so a cheaper one after it can still be
        // decoded.
        bool decoded = cost <= budget;
        json.beginObject();
        json.integer("number", page);
        json.integer("start", start);
        json.integer("end", end);
        if (decoded) {
            // Only decoded pages are charged; a refused page leaves the rest of the budget to
            // those after it.
            budget -= cost;
            const std::vector<uint8_t>& bytes = reader.fetchPage(page);
            json.integer("length", static_cast<int64_t>(bytes.size()));
            writeSetup(json, reader.readPageSetup(page));
            writeRecords(json, bytes);
        } else {
            json.null("length");
            // The setup is read even for a page that is not decoded, so each listed page has the
            // same members, with null for its length and records.
            writeSetup(json, reader.readPageSetup(page));
            json.null("records");
            json.key("recordsEnd");
            json.beginObject(Layout::Inline);
            json.text("reason", "not decoded: output limit for damaged page tables reached");
            json.endObject();
        }
        json.endObject();
    }
    json.endArray();
    // Counts the pages cut off by the list limit. Pages listed but refused by the budget are not
    // included.
    json.integer("pagesNotListed", tableSize - listed);
}

}  // namespace

// Returns NotADocument before anything is written to out, so the caller's stream stays untouched.
// With requireVersion off, a file whose header is not accepted is written out all the same.
DocumentJsonResult writeDocumentJson(ByteSource& file, std::ostream& out,
                                     const DocumentJsonOptions& options) {
    // Where the document begins inside the file: above 0 when a self-extracting program comes
    // before it. The reader needs it to turn document positions into file offsets.
    int64_t base = selfExtractBase(file);
    DocumentReader reader(file, base);
    if (!reader.readHeader() && options.requireVersion) return DocumentJsonResult::NotADocument;
    // Printed as stored: reading the option records marks commands allowed.
    DocumentHeader stored = reader.header();
    // These loads must come before the writers, which read the page table, bookmarks, options and
    // UTF-16 texts from the reader without loading them. They follow readHeader because the header
    // holds the positions of the tables and records.
    reader.fetchPageTable();
    reader.loadBookmarks();
    reader.readOptionRecords();
    reader.loadUnicodeTexts();

    JsonWriter json(out);
    json.beginObject();
    json.integer("fileSize", file.size());
    json.boolean("selfExtracting", base > 0);
    json.integer("documentBase", base);
    // Takes the copy made before the option records were read; the sections after it use the
    // reader itself.
    writeHeader(json, stored);
    writeBookmarks(json, reader.bookmarks());
    writeUnicodeTexts(json, reader.unicodeTexts());
    writeOptionRecords(json, file, reader);
    writeInterfaceTexts(json, reader);
    writePages(json, reader, file.size(), options);
    json.endObject();
    return DocumentJsonResult::Written;
}

}  // namespace zuvo
