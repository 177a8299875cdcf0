/*
 * Checks the rule for deleting a document at the end: the header must be valid, the mark set and
 * the document not in a package.
 */
#include "viewer/core/delete_on_close.h"

#include <gtest/gtest.h>

namespace zuvo {
namespace {

// Any nonzero mark counts. The value 256 has a zero low byte, so a check of one byte alone would
// miss it.
TEST(DeletesDocumentAtEnd, OnlyAValidMarkedDocumentOutsideAPackage) {
    struct Case {
        bool headerValid;
        int16_t deleteOnClose;
        bool selfExtracting;
        bool deletes;
    };
    const Case cases[] = {
        {true, 1, false, true},   {true, -1, false, true},  {true, 256, false, true},
        {true, 0, false, false},  {false, 1, false, false}, {true, 1, true, false},
        {false, 0, false, false}, {false, 1, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(deletesDocumentAtEnd(c.headerValid, c.deleteOnClose, c.selfExtracting), c.deletes)
            << "valid " << c.headerValid << ", mark " << c.deleteOnClose << ", package "
            << c.selfExtracting;
    }
}

}  // namespace
}  // namespace zuvo
