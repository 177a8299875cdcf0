#include "viewer/core/copy_commands.h"

namespace zuvo {

bool offersNoCopies(bool selfExtracting, int32_t savedCopy) {
    return selfExtracting || savedCopy != 0;
}

}  // namespace zuvo
