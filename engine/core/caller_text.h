// A text as a caller handed it to the engine: bytes in the ANSI code page
// (the plain calls), or UTF-16 (the W calls, and every call of a document
// started with ZV_UTF8_TEXT). The document stores UTF-16 text in ANSI
// records whenever every character has an exact ANSI form, so that files
// stay small and older viewers read them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace zuvo {

// The text in the ANSI code page exactly, or nothing when a character has
// no exact form there.
using AnsiEncoder = std::function<std::optional<std::string>(const std::u16string&)>;

// Without the system's code page: only ASCII has an exact form.
std::optional<std::string> asciiOnly(const std::u16string& text);

class CallerText {
  public:
    // Implicit: the plain calls hand their bytes on as they are.
    CallerText(std::string ansi) : ansi_(std::move(ansi)) {}
    CallerText(const char* ansi) : ansi_(ansi) {}
    static CallerText unicode(std::u16string text) {
        CallerText made{std::string()};
        made.unicode_ = std::move(text);
        return made;
    }
    static CallerText from(std::string ansi) { return CallerText(std::move(ansi)); }
    static CallerText from(std::u16string text) { return unicode(std::move(text)); }

    bool isUnicode() const { return unicode_.has_value(); }
    const std::string& ansi() const { return ansi_; }
    const std::u16string& unicode() const { return *unicode_; }
    // Bytes, or UTF-16 code units.
    size_t length() const { return unicode_ ? unicode_->size() : ansi_.size(); }

  private:
    std::string ansi_;
    std::optional<std::u16string> unicode_;
};

}  // namespace zuvo
