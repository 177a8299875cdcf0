// The texts of a page as the viewer's Find (and copying a page as text) reads
// them: one entry for each text record the renderer would draw, in record
// order, in UTF-16. Page numbers and page counts are not the page's text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "format/document_reader.h"
#include "viewer/core/shown_texts.h"

namespace zuvo {

struct PageText {
    // The record's position among the page's records as PageRecordReader
    // yields them, counted from 0: the renderer reports drawn text by it.
    int32_t record = 0;
    float x = 0, y = 0;  // the record's point, inches
    std::u16string text;
};

// The texts of text, turned-text and clipped-text records and their Unicode
// twins, cut as they are drawn; ANSI texts converted through fromAnsi. Empty
// texts and texts at no finite point are left out, as the renderer draws
// neither. A page cut off inside a record or stopped by an unknown code gives
// the texts before that.
std::vector<PageText> pageTexts(const std::vector<uint8_t>& pageBytes, const AnsiToUtf8& fromAnsi);

// The texts of page i (1-based) of a document.
using PageTextSource = std::function<std::vector<PageText>(int32_t page)>;
// Reads pages through reader (which must outlive the source) without
// changing its loaded page.
PageTextSource documentPageTexts(const DocumentReader& reader, AnsiToUtf8 fromAnsi);

// ANSI bytes as UTF-16 through fromAnsi; bytes it does not turn into
// well-formed UTF-8 are taken as Latin-1.
std::u16string textFromAnsi(const std::string& bytes, const AnsiToUtf8& fromAnsi);
// How many bytes of an ANSI text make up its first utf16Offset UTF-16 units
// (the whole text when it has fewer).
size_t ansiByteOffset(const std::string& bytes, size_t utf16Offset, const AnsiToUtf8& fromAnsi);

}  // namespace zuvo
