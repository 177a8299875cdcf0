// The bytes of one page for tests: the opening record with the given setup,
// then the records' bytes as given (damaged ones included).
#pragma once

#include <cstdint>
#include <vector>

#include "format/page_records.h"
#include "format/record_builder.h"

namespace zuvo {

inline std::vector<uint8_t> pageOf(const std::vector<std::vector<uint8_t>>& records,
                                   int16_t paper = 1, int16_t orientation = 0, int16_t source = 7) {
    RecordBuilder page;
    page.i16(REC_NEWPAGE);
    page.i16(paper);
    page.i16(orientation);
    page.i16(source);
    page.zeros(4);
    for (const auto& record : records) page.raw(record);
    return page.take();
}

}  // namespace zuvo
