/*
 * Builds JSON text in a memory buffer and passes it to the stream in pieces. Keys, values and
 * opening brackets first go through separate(), which reads the innermost open level to decide
 * whether a comma, a line break or a space is due. A key sets a flag so that the value after it
 * gets none of these. Opening a container pushes a level and closing pops it; closing the
 * outermost one ends the line and empties the buffer. Callers keep keys paired with values and
 * openings with closings.
 */
#include "tools/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>

#include "format/unicode_text.h"

namespace zuvo {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr size_t kFlushSize = 64 * 1024;
// Most documents print in less.
constexpr size_t kFirstReserve = 8 * 1024;

// Bytes that stand for themselves inside a JSON string: printable ASCII but
// the quote and the backslash.
constexpr std::array<bool, 256> kPlainBytes = [] {
    // The array starts all false, so control bytes, 0x7f and everything above count as not plain.
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 0x7f; ++byte) plain[byte] = byte != '"' && byte != '\\';
    return plain;
}();

void appendEscapedByte(std::string& out, unsigned char byte) {
    switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0xf];
    }
}

// Adds the bytes as the contents of a JSON string (without the quotes); runs
// of plain bytes go in whole. UTF-8 text keeps its bytes above ASCII.
void appendJsonEscaped(std::string& out, std::string_view bytes, bool utf8 = false) {
    // From 0x80 up, UTF-8 bytes are parts of longer characters; escaping them one by one would
    // turn one character into several.
    auto plain = [&](unsigned char byte) { return kPlainBytes[byte] || (utf8 && byte >= 0x80); };
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = start;
        while (end < bytes.size() && plain(static_cast<unsigned char>(bytes[end]))) ++end;
        out.append(bytes.substr(start, end - start));
        // The run reached the end of the text, so there is no byte left to escape and bytes[end]
        // must not be read.
        if (end == bytes.size()) break;
        appendEscapedByte(out, static_cast<unsigned char>(bytes[end]));
        start = end + 1;
    }
}

}  // namespace

std::string jsonFloat(float value) {
    if (std::isnan(value)) return "\"NaN\"";
    if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    // The shortest text that reads back as the same float, in the C locale
    // whatever the program's locale: "0.1" rather than "0.100000001".
    char buffer[32];
    // to_chars writes no terminating zero, so result.ptr marks where the text ends.
    std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

JsonWriter::JsonWriter(std::ostream& out) : out_(out) {
    pending_.reserve(kFirstReserve);
}

void JsonWriter::flushIfLarge() {
    if (pending_.size() >= kFlushSize) flush();
}

void JsonWriter::flush() {
    if (pending_.empty()) return;
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
}

void JsonWriter::newLine(size_t depth) {
    pending_ += '\n';
    pending_.append(2 * depth, ' ');
}

void JsonWriter::separate() {
    // The key has already written the comma and marked the level as not empty, so its value
    // follows directly.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) return;
    Level& level = levels_.back();
    if (!level.empty) pending_ += ',';
    // In a block the first member also starts a new line; inline, a space follows only a comma, as
    // in [1, 2].
    if (level.layout == Layout::Block) {
        newLine(levels_.size());
    } else if (!level.empty) {
        pending_ += ' ';
    }
    level.empty = false;
}

void JsonWriter::open(char bracket, Layout layout) {
    // This must come before the push, because the comma and line break belong to the parent level.
    separate();
    pending_ += bracket;
    // Inside an inline container everything stays on the line.
    if (!levels_.empty() && levels_.back().layout == Layout::Inline) layout = Layout::Inline;
    levels_.push_back({layout, true});
}

void JsonWriter::close(char bracket) {
    if (levels_.empty()) return;
    Level level = levels_.back();
    levels_.pop_back();
    // After the pop, levels_.size() is the parent's depth, so the bracket lines up with the line
    // that opened the container. An empty block stays together as {} or [].
    if (level.layout == Layout::Block && !level.empty) newLine(levels_.size());
    pending_ += bracket;
    if (levels_.empty()) {
        pending_ += '\n';
        flush();
    } else {
        flushIfLarge();
    }
}

void JsonWriter::key(const char* name) {
    separate();
    pending_ += '"';
    pending_ += name;
    pending_ += "\": ";
    afterKey_ = true;
}

void JsonWriter::integer(int64_t value) {
    separate();
    // The longest int64_t takes 20 characters with its sign.
    char digits[24];
    std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value);
    pending_.append(digits, result.ptr);
}

void JsonWriter::real(float value) {
    separate();
    pending_ += jsonFloat(value);
}

void JsonWriter::boolean(bool value) {
    separate();
    pending_ += value ? "true" : "false";
}

void JsonWriter::text(std::string_view bytes) {
    separate();
    pending_ += '"';
    appendJsonEscaped(pending_, bytes);
    pending_ += '"';
    // Keys and numbers don't check the size, so the buffer can pass kFlushSize until the next text
    // or closing bracket.
    flushIfLarge();
}

void JsonWriter::unicodeText(std::u16string_view text) {
    separate();
    pending_ += '"';
    appendJsonEscaped(pending_, utf8FromUtf16(text), true);
    pending_ += '"';
    flushIfLarge();
}

void JsonWriter::null() {
    separate();
    pending_ += "null";
}

}  // namespace zuvo
