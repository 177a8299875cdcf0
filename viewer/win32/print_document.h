// Printing the open document: every page on its own paper, orientation and
// source, as many collated copies as asked for, on the default printer or
// the one chosen in the print dialog.
#pragma once

namespace zuvo {

enum class PrintOutcome {
    Printed,
    Cancelled,  // the user closed the print dialog: nothing to tell
    Failed,     // no printer, or it refused a step: the user has been told
};

// withoutDialog: all pages once on the default printer (the print-all
// switch). The document must be complete. A failure is shown with
// showMessage once the view is back as it was; the job is then cancelled.
PrintOutcome printDocument(bool withoutDialog);

}  // namespace zuvo
