#include "engine/core/end_options.h"

#include "engine/include/zuvo32.h"

namespace zuvo {

EndRequest readEndOptions(int16_t options) {
    EndRequest result;
    result.deleteAfterwards = (options & ZV_END_DELETE) != 0;
    if (options & ZV_END_PRINT_NO_DIALOG)
        result.request = ViewerRequest::PrintWithoutDialog;
    else if (options & ZV_END_PRINT)
        result.request = ViewerRequest::Print;
    else if (options & ZV_END_FAX)
        result.request = ViewerRequest::Fax;
    else if (options & ZV_END_EMAIL)
        result.request = ViewerRequest::EMail;
    else if (options & ZV_END_CLOSE)
        result.request = ViewerRequest::CloseOnly;
    return result;
}

std::string viewerSwitch(ViewerRequest request) {
    switch (request) {
        case ViewerRequest::Print:
            return "/P ";
        case ViewerRequest::PrintWithoutDialog:
            return "/PA ";
        case ViewerRequest::Fax:
            return "/F ";
        case ViewerRequest::EMail:
            return "/E ";
        case ViewerRequest::BuildView:
            return "/BV ";
        case ViewerRequest::View:
        case ViewerRequest::CloseOnly:
            break;
    }
    return "";
}

std::string commandFromOpenCommand(const std::string& openCommand, ViewerRequest request,
                                   const std::string& documentPath) {
    const std::string argument = viewerSwitch(request) + documentPath;
    for (const char* placeholder : {"\"%1\"", "%1"}) {
        size_t at = openCommand.find(placeholder);
        if (at != std::string::npos) {
            std::string command = openCommand;
            return command.replace(at, std::char_traits<char>::length(placeholder), argument);
        }
    }
    return openCommand + " " + argument;
}

std::string commandForProgram(const std::string& programPath, ViewerRequest request,
                              const std::string& documentPath) {
    return "\"" + programPath + "\" " + viewerSwitch(request) + documentPath;
}

}  // namespace zuvo
