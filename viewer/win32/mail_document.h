// Sending the open document by e-mail or fax through the system's mail
// interface. One operation at a time: both share the one mail library.
#pragma once

namespace zuvo {

// Outcome only through messages.
void mailDocument();
void faxDocument();

}  // namespace zuvo
