// What zvEndDoc does with the finished document, and the command that starts
// the viewer for it.
#pragma once

#include <cstdint>
#include <string>

namespace zuvo {

// What the viewer is started for, or CloseOnly when it is not started.
enum class EndAction { View, Print, PrintWithoutDialog, Fax, EMail, BuildView, CloseOnly };

struct EndRequest {
    EndAction action = EndAction::View;
    // The viewer deletes the file when it ends.
    bool deleteAfterwards = false;
};

// Where several requests are combined, the first of: print without dialog,
// print, fax, e-mail, close only; none of them views.
EndRequest readEndOptions(int16_t options);

// The viewer's switch for an action, its space included ("" to view).
std::string viewerSwitch(EndAction action);

// The command that starts the viewer through the registered open command of
// .zuv: the document placeholder (quoted or not) becomes the switch and the
// path, which the viewer takes unquoted; a command without a placeholder
// gets them appended.
std::string commandFromOpenCommand(const std::string& openCommand, EndAction action,
                                   const std::string& documentPath);
// The command for a viewer program found by its path.
std::string commandForProgram(const std::string& programPath, EndAction action,
                              const std::string& documentPath);

}  // namespace zuvo
