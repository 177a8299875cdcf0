#include "tools/json_writer.h"

#include <charconv>
#include <cmath>

namespace zuvo {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

}  // namespace

std::string jsonEscaped(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        unsigned char byte = static_cast<unsigned char>(c);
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
                if (byte < 0x20 || byte >= 0x7f) {
                    out += "\\u00";
                    out += kHexDigits[byte >> 4];
                    out += kHexDigits[byte & 0xf];
                } else {
                    out += c;
                }
        }
    }
    return out;
}

std::string jsonFloat(float value) {
    if (std::isnan(value)) return "\"NaN\"";
    if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    // The shortest text that reads back as the same float, in the C locale
    // whatever the program's locale: "0.1" rather than "0.100000001".
    char buffer[32];
    std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void JsonWriter::newLine(size_t depth) {
    out_ << '\n';
    for (size_t i = 0; i < depth; ++i) out_ << "  ";
}

void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) return;
    Level& level = levels_.back();
    if (!level.empty) out_ << ',';
    if (level.layout == Layout::Block) {
        newLine(levels_.size());
    } else if (!level.empty) {
        out_ << ' ';
    }
    level.empty = false;
}

void JsonWriter::open(char bracket, Layout layout) {
    separate();
    out_ << bracket;
    // Inside an inline container everything stays on the line.
    if (!levels_.empty() && levels_.back().layout == Layout::Inline) layout = Layout::Inline;
    levels_.push_back({layout, true});
}

void JsonWriter::close(char bracket) {
    if (levels_.empty()) return;
    Level level = levels_.back();
    levels_.pop_back();
    if (level.layout == Layout::Block && !level.empty) newLine(levels_.size());
    out_ << bracket;
    if (levels_.empty()) out_ << '\n';
}

void JsonWriter::key(const char* name) {
    separate();
    out_ << '"' << name << "\": ";
    afterKey_ = true;
}

void JsonWriter::integer(int64_t value) {
    separate();
    out_ << value;
}

void JsonWriter::real(float value) {
    separate();
    out_ << jsonFloat(value);
}

void JsonWriter::boolean(bool value) {
    separate();
    out_ << (value ? "true" : "false");
}

void JsonWriter::text(const std::string& bytes) {
    separate();
    out_ << '"' << jsonEscaped(bytes) << '"';
}

void JsonWriter::null() {
    separate();
    out_ << "null";
}

}  // namespace zuvo
