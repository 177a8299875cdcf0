#include "viewer/win32/viewer_state.h"

namespace zuvo {

ViewerState& viewerState() {
    static ViewerState state;
    return state;
}

}  // namespace zuvo
