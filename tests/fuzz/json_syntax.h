// A strict JSON syntax check (RFC 8259) for the output of the document
// printer, used by the fuzz target and the unit tests. Beyond the grammar it
// rejects what would trouble a reader of our output: a member name used twice
// in one object, any byte outside printable ASCII that is not part of
// well-formed UTF-8 (the printer's UTF-16 texts), and DEL.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "format/unicode_text.h"

namespace zuvo::test {

class JsonSyntax {
  public:
    // True when text is exactly one JSON value, with optional white space.
    static bool valid(const std::string& text) {
        JsonSyntax parser(text);
        parser.space();
        if (!parser.value(0)) return false;
        parser.space();
        return parser.pos_ == text.size();
    }

  private:
    static constexpr int kMaxDepth = 64;

    explicit JsonSyntax(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    bool eat(char c) {
        if (peek() != c || atEnd()) return false;
        ++pos_;
        return true;
    }
    void space() {
        while (!atEnd() && (peek() == ' ' || peek() == '\n' || peek() == '\r' || peek() == '\t')) {
            ++pos_;
        }
    }
    bool digits() {
        size_t start = pos_;
        while (!atEnd() && peek() >= '0' && peek() <= '9') ++pos_;
        return pos_ > start;
    }
    bool literal(const char* word) {
        for (const char* c = word; *c != '\0'; ++c) {
            if (!eat(*c)) return false;
        }
        return true;
    }

    bool value(int depth) {
        if (depth > kMaxDepth) return false;
        switch (peek()) {
            case '{':
                return object(depth);
            case '[':
                return array(depth);
            case '"': {
                std::string_view ignored;
                return string(ignored);
            }
            case 't':
                return literal("true");
            case 'f':
                return literal("false");
            case 'n':
                return literal("null");
            default:
                return number();
        }
    }

    bool object(int depth) {
        eat('{');
        space();
        if (eat('}')) return true;
        // Objects are small: a list is quicker than a set here. The names of
        // all open objects share one list, each object its own end of it.
        const size_t first = names_.size();
        bool closed = false;
        do {
            space();
            std::string_view name;
            if (!string(name)) break;
            auto seen = std::find(names_.begin() + first, names_.end(), name);
            if (seen != names_.end()) break;
            names_.push_back(name);
            space();
            if (!eat(':')) break;
            space();
            if (!value(depth + 1)) break;
            space();
            closed = !eat(',');
        } while (!closed);
        names_.resize(first);
        return closed && eat('}');
    }

    bool array(int depth) {
        eat('[');
        space();
        if (eat(']')) return true;
        do {
            space();
            if (!value(depth + 1)) return false;
            space();
        } while (eat(','));
        return eat(']');
    }

    // Keeps the raw contents (escapes as written) for the duplicate check.
    bool string(std::string_view& contents) {
        if (!eat('"')) return false;
        size_t start = pos_;
        while (!atEnd()) {
            unsigned char c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') {
                contents = text_.substr(start, pos_ - start);
                ++pos_;
                return true;
            }
            if (c >= 0x80) {
                size_t end = pos_;
                while (end < text_.size() && static_cast<unsigned char>(text_[end]) >= 0x80) ++end;
                if (!zuvo::utf16FromUtf8(text_.substr(pos_, end - pos_))) return false;
                pos_ = end;
                continue;
            }
            if (c < 0x20 || c == 0x7f) return false;
            ++pos_;
            if (c != '\\') continue;
            char escape = peek();
            ++pos_;
            if (escape == 'u') {
                for (int i = 0; i < 4; ++i, ++pos_) {
                    char h = peek();
                    bool hex =
                        (h >= '0' && h <= '9') || (h >= 'a' && h <= 'f') || (h >= 'A' && h <= 'F');
                    if (atEnd() || !hex) return false;
                }
            } else if (std::string_view("\"\\/bfnrt").find(escape) == std::string_view::npos ||
                       escape == '\0') {
                return false;
            }
        }
        return false;
    }

    bool number() {
        eat('-');
        if (!eat('0') && !(peek() >= '1' && peek() <= '9' && digits())) return false;
        if (eat('.') && !digits()) return false;
        if (eat('e') || eat('E')) {
            if (!eat('+')) eat('-');
            if (!digits()) return false;
        }
        return true;
    }

    // A view, not the string: the checker reads every byte of large texts.
    const std::string_view text_;
    size_t pos_ = 0;
    std::vector<std::string_view> names_;
};

}  // namespace zuvo::test
