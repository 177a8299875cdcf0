// A small streaming JSON writer for the command-line tools. Strings from
// documents are byte strings in an ANSI code page, not UTF-8, so every byte
// outside printable ASCII is written as \u00XX (the byte read as Latin-1):
// the output is plain ASCII and valid JSON whatever the file holds. Texts
// that are UTF-16 in the file are written as UTF-8, escaped only where JSON
// needs it.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo {

// The shortest decimal text that reads back as the same float; NaN and the
// infinities, which JSON numbers cannot express, become the strings "NaN",
// "Infinity" and "-Infinity" (quotes included).
std::string jsonFloat(float value);

class JsonWriter {
  public:
    // A block container puts each member on a line of its own; an inline one
    // keeps itself and everything inside it on one line.
    enum class Layout { Block, Inline };

    explicit JsonWriter(std::ostream& out);
    ~JsonWriter() { flush(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void beginObject(Layout layout = Layout::Block) { open('{', layout); }
    void endObject() { close('}'); }
    void beginArray(Layout layout = Layout::Block) { open('[', layout); }
    void endArray() { close(']'); }

    // Member names are our own ASCII identifiers and are written as they are.
    void key(const char* name);

    void integer(int64_t value);
    void real(float value);
    void boolean(bool value);
    void text(std::string_view bytes);
    void unicodeText(std::u16string_view text);
    void null();

    void integer(const char* name, int64_t value) {
        key(name);
        integer(value);
    }
    void real(const char* name, float value) {
        key(name);
        real(value);
    }
    void boolean(const char* name, bool value) {
        key(name);
        boolean(value);
    }
    void text(const char* name, std::string_view bytes) {
        key(name);
        text(bytes);
    }
    void unicodeText(const char* name, std::u16string_view text) {
        key(name);
        unicodeText(text);
    }
    void null(const char* name) {
        key(name);
        null();
    }

  private:
    struct Level {
        Layout layout;
        bool empty;
    };

    void open(char bracket, Layout layout);
    void close(char bracket);
    // Writes the separator and line break that go before a value or a key.
    void separate();
    void newLine(size_t depth);
    // The text goes to the stream in pieces: a stream call for every
    // character of a large document costs more than the printing itself.
    void flushIfLarge();
    void flush();

    std::ostream& out_;
    std::string pending_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

}  // namespace zuvo
