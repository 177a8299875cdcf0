// The script the build-mode target reads, shared with the seed writer, which
// writes real builds in it. A script is the opened document (u16 length and
// its bytes) and then steps, each a u16 code and its arguments: texts and
// data blocks as a u16 length and the bytes, an offset as a u16.
#pragma once

#include <cstdint>

namespace zuvo::fuzz {

enum class BuildStep : uint16_t {
    PageFinished,   // data block: the page's position as text
    BuildFinished,  // no data
    Progress,       // data block: the percentage as text
    Append,         // bytes the building application writes at the end
    Overwrite,      // offset, bytes written there (the header at the end)
    NextPage,       // the user's navigation
    PreviousPage,
    LastPage,
};
constexpr uint16_t kBuildStepCount = 8;

// Every code names a step, so that any bytes make a script.
inline BuildStep buildStep(uint16_t code) {
    return static_cast<BuildStep>(code % kBuildStepCount);
}

}  // namespace zuvo::fuzz
