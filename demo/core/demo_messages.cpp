/*
 * Builds two message texts at run time by joining fixed wording with the caller's value.
 */
#include "demo/core/demo_messages.h"

namespace zuvo::demo {

std::string numberedMessage(const std::string& prefix, int number) {
    return prefix + std::to_string(number);
}

std::string missingSamplesMessage(const std::string& path) {
    // Four of these break the text into five lines, so the section and its key each stand alone,
    // as they would in the ini file.
    const char cr = '\r';
    std::string text = "Unable to locate: " + path;
    text += cr;
    text += "The zuvo installation should have put a section";
    text += " in your win.ini file so this program can find the sample graphics";
    text += " and zuvoml.ini files.";
    text += cr;
    text += "[zuvo samples]";
    text += cr;
    text += "zuvo=c:\\zuvo";
    text += cr;
    text += "where zuvo= should be the directory of the zuvo installation";
    return text;
}

}  // namespace zuvo::demo
