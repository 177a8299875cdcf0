// Saving the open document under a name the user chooses: a plain copy or a
// self-extracting viewer, both marked as saved copies that are never
// deleted on close.
#pragma once

namespace zuvo {

// Reports its outcome only through messages.
void saveDocumentAs();

}  // namespace zuvo
