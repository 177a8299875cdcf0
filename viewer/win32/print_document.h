// Printing the open document: every page on its own paper, orientation and
// source, as many collated copies as asked for, on the default printer or
// the one chosen in the print dialog.
#pragma once

namespace zuvo {

// withoutDialog: all pages once on the default printer (the print-all
// switch). The document must be complete.
void printDocument(bool withoutDialog);

}  // namespace zuvo
