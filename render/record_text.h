// The texts and paths of records as they are drawn: a bounded copy that ends
// at the first zero byte, as the platform's text calls would see it.
#pragma once

#include <cstddef>
#include <string>

namespace zuvo {

constexpr size_t kMaxRecordText = 3999;

// The text cut at its first zero byte and to at most 3999 bytes.
std::string recordText(const std::string& stored);
// UTF-16 text cut at its first zero and to at most 3999 code units, never
// inside a surrogate pair.
std::u16string recordText(const std::u16string& stored);
// A bitmap path: the record text without leading and trailing spaces.
std::string recordPath(const std::string& stored);

}  // namespace zuvo
