/*
 * Grants deletion only when all three conditions hold; any nonzero mark counts.
 */
#include "viewer/core/delete_on_close.h"

namespace zuvo {

bool deletesDocumentAtEnd(bool headerValid, int16_t deleteOnClose, bool selfExtracting) {
    return headerValid && deleteOnClose != 0 && !selfExtracting;
}

}  // namespace zuvo
