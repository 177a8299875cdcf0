/*
 * Turns the option bits of an ending document into one action, and an action into the command line
 * that starts the viewer. Both command builders take their switch from viewerSwitch, so a new
 * action needs its switch there only.
 */
#include "engine/core/end_options.h"

#include "engine/include/zuvo32.h"

namespace zuvo {

EndRequest readEndOptions(int16_t options) {
    EndRequest result;
    // Read apart from the action, so deletion can be combined with printing, faxing or viewing.
    result.deleteAfterwards = (options & ZV_END_DELETE) != 0;
    if (options & ZV_END_PRINT_NO_DIALOG)
        result.action = EndAction::PrintWithoutDialog;
    else if (options & ZV_END_PRINT)
        result.action = EndAction::Print;
    else if (options & ZV_END_FAX)
        result.action = EndAction::Fax;
    else if (options & ZV_END_EMAIL)
        result.action = EndAction::EMail;
    else if (options & ZV_END_CLOSE)
        result.action = EndAction::CloseOnly;
    // With none of the tested bits set, the action is still the default, View.
    return result;
}

std::string viewerSwitch(EndAction action) {
    switch (action) {
        case EndAction::Print:
            return "/P ";
        case EndAction::PrintWithoutDialog:
            return "/PA ";
        case EndAction::Fax:
            return "/F ";
        case EndAction::EMail:
            return "/E ";
        // readEndOptions does not yield this action; it has to be passed in directly.
        case EndAction::BuildView:
            return "/BV ";
        case EndAction::View:
        case EndAction::CloseOnly:
            break;
    }
    return "";
}

std::string commandFromOpenCommand(const std::string& openCommand, EndAction action,
                                   const std::string& documentPath) {
    const std::string argument = viewerSwitch(action) + documentPath;
    // The quoted form is tried first. Otherwise %1 would be found inside its quotes, and the
    // switch and path would end up within them as one argument: "/P C:\a.zuv".
    for (const char* placeholder : {"\"%1\"", "%1"}) {
        size_t at = openCommand.find(placeholder);
        if (at != std::string::npos) {
            std::string command = openCommand;
            // Only the first placeholder is replaced; the rest of the registered command stays as
            // it was.
            return command.replace(at, std::char_traits<char>::length(placeholder), argument);
        }
    }
    return openCommand + " " + argument;
}

std::string commandForProgram(const std::string& programPath, EndAction action,
                              const std::string& documentPath) {
    // The program path is quoted because it may contain spaces; the document path stays bare, as
    // the viewer expects.
    return "\"" + programPath + "\" " + viewerSwitch(action) + documentPath;
}

}  // namespace zuvo
