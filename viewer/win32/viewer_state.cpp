/*
 * Holds the one viewer state, built on first use, and counts the open document's pages.
 */
#include "viewer/win32/viewer_state.h"

#include <algorithm>

namespace zuvo {

ViewerState& viewerState() {
    static ViewerState state;
    return state;
}

int32_t documentPageCount() {
    const ViewerState& state = viewerState();
    if (!state.document.isOpen()) return 0;
    const DocumentReader& reader = *state.document.reader;
    // A negative count in the header becomes 0.
    if (state.startup.requests.buildMode) return std::max(reader.header().pageCount(), 0);
    return reader.pageCount();
}

}  // namespace zuvo
