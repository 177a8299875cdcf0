/*
 * Checks how a raw command line becomes a request. The steps covered are removing the program
 * name, recognising a registration switch that fills the whole line, and splitting what is left
 * into flags and a document name. For a self-extracting package there is one more step, which
 * appends the package's own path before the line is parsed. Most checks call a single function on
 * literal text, while the last test chains the package step and the parser.
 */
#include "viewer/core/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zuvo {
namespace {

// A quoted program name ends at its closing quote, even when no space follows, and an unquoted one
// ends at the first space or tab. If the quote is never closed, the whole line counts as program
// name and nothing is left. Quotes around the arguments themselves are kept.
TEST(CommandLineText, TakesTheRestAfterTheProgramNameWithoutSurroundingSpaces) {
    struct Case {
        const char* full;
        const char* expected;
    };
    const Case cases[] = {
        {"\"C:\\Program Files\\zuvo.exe\" /pa C:\\my docs\\a.zuv", "/pa C:\\my docs\\a.zuv"},
        {"\"C:\\Program Files\\zuvo.exe\"   report.zuv   ", "report.zuv"},
        {"C:\\zuvo\\zuvo.exe report.zuv", "report.zuv"},
        {"zuvo.exe\treport.zuv", "report.zuv"},
        {"\"zuvo.exe\"report.zuv", "report.zuv"},
        {"zuvo.exe", ""},
        {"\"C:\\zuvo.exe\"    ", ""},
        {"\"C:\\never closed", ""},
        {"zuvo.exe \"quoted name.zuv\"", "\"quoted name.zuv\""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(commandLineText(c.full), c.expected) << "command line: " << c.full;
    }
}

// The comparison ignores case but covers the full line, so one trailing space or an extra word
// gives None. The lead character must be "-" or "/"; a backslash or no lead at all is not a
// switch.
TEST(RegistrationSwitch, OnlyTheWholeLineInAnyCaseIsASwitch) {
    struct Case {
        const char* line;
        RegistrationSwitch expected;
    };
    const Case cases[] = {
        {"-INSTALL", RegistrationSwitch::Install},
        {"/install", RegistrationSwitch::Install},
        {"-InstallVerbose", RegistrationSwitch::InstallVerbose},
        {"/INSTALLVERBOSE", RegistrationSwitch::InstallVerbose},
        {"-showreg", RegistrationSwitch::ShowRegistration},
        {"/ShowReg", RegistrationSwitch::ShowRegistration},
        {"-install extra", RegistrationSwitch::None},
        {"-installverbose x", RegistrationSwitch::None},
        {"-INSTAL", RegistrationSwitch::None},
        {"INSTALL", RegistrationSwitch::None},
        {"\\INSTALL", RegistrationSwitch::None},
        {"-install ", RegistrationSwitch::None},
        {"", RegistrationSwitch::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classifyRegistrationSwitch(c.line), c.expected) << "line: " << c.line;
    }
}

// One row for the parser: the line to parse, whether it runs inside a package, and the flags and
// document name expected back. The name field is both the parser's input and the label shown for a
// failing row.
struct RequestCase {
    const char* name;
    bool selfExtracting;
    RequestFlags flags;
    const char* documentName;
};

// GoogleTest uses this operator to print the parameter of a failing case; without it the report
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const RequestCase& c) {
    return out << "\"" << c.name << "\"" << (c.selfExtracting ? " in a package" : "");
}

// Assigns all five flags, so the expected values do not depend on the defaults of RequestFlags.
RequestFlags flags(bool print, bool printAll, bool mail, bool fax, bool build) {
    RequestFlags f;
    f.printRequest = print;
    f.printAllRequest = printAll;
    f.mailRequest = mail;
    f.faxRequest = fax;
    f.buildMode = build;
    return f;
}

const RequestFlags kNoFlags = flags(false, false, false, false, false);
const RequestFlags kPrint = flags(true, false, false, false, false);
// Printing all sets both print flags, so code that tests only printRequest also sees a print-all
// request.
const RequestFlags kPrintAll = flags(true, true, false, false, false);
const RequestFlags kMail = flags(false, false, true, false, false);
const RequestFlags kFax = flags(false, false, false, true, false);
const RequestFlags kBuild = flags(false, false, false, false, true);

// Empty on purpose: TEST_P needs a fixture type that carries the parameter, and the test keeps no
// state of its own.
class ParseRequest : public testing::TestWithParam<RequestCase> {};

// Flags are compared one by one, so a failure names the flag that differs, and a flag set in
// addition to the expected one is caught too.
TEST_P(ParseRequest, SetsTheFirstMatchingFlagAndCutsTheSwitchOff) {
    const RequestCase& c = GetParam();
    CommandLineRequest request = parseRequest(c.name, c.selfExtracting);
    EXPECT_EQ(request.flags.printRequest, c.flags.printRequest);
    EXPECT_EQ(request.flags.printAllRequest, c.flags.printAllRequest);
    EXPECT_EQ(request.flags.mailRequest, c.flags.mailRequest);
    EXPECT_EQ(request.flags.faxRequest, c.flags.faxRequest);
    EXPECT_EQ(request.flags.buildMode, c.flags.buildMode);
    EXPECT_EQ(request.documentName, c.documentName);
}

// Each row becomes a test of its own. The switch, including its one space, is matched before the
// rest is trimmed: "/P " is a print request with an empty name, whereas trimming first would leave
// "/P", which is only a name. Spaces beyond the switch's own are trimmed from the name, so "/P
// C:\pkg.exe" yields "C:\pkg.exe". A switch counts only at the start of the line, which is why
// "report /P x" stays whole.
INSTANTIATE_TEST_SUITE_P(
    Switches, ParseRequest,
    testing::Values(RequestCase{"report.zuv", false, kNoFlags, "report.zuv"},
                    RequestCase{"/P report.zuv", false, kPrint, "report.zuv"},
                    RequestCase{"-p report.zuv", false, kPrint, "report.zuv"},
                    RequestCase{"/PA report.zuv", false, kPrintAll, "report.zuv"},
                    // Lower case switch; the spaces inside the path need no quotes and keep
                    // the letter case of the name.
                    RequestCase{"/pa C:\\My Documents\\Q3 Report.zuv", false, kPrintAll,
                                "C:\\My Documents\\Q3 Report.zuv"},
                    RequestCase{"-Pa   spaced.zuv  ", false, kPrintAll, "spaced.zuv"},
                    RequestCase{"/F report.zuv", false, kFax, "report.zuv"},
                    RequestCase{"-e report.zuv", false, kMail, "report.zuv"},
                    RequestCase{"/bv C:\\build.zuv", false, kBuild, "C:\\build.zuv"},
                    RequestCase{"-BV x", false, kBuild, "x"},
                    // The trailing space is part of the switch: once the line is trimmed a
                    // bare switch is only a name.
                    RequestCase{"/PA", false, kNoFlags, "/PA"},
                    RequestCase{"/P", false, kNoFlags, "/P"},
                    RequestCase{"/PAreport.zuv", false, kNoFlags, "/PAreport.zuv"},
                    RequestCase{"/X report.zuv", false, kNoFlags, "/X report.zuv"},
                    RequestCase{"report /P x", false, kNoFlags, "report /P x"},
                    // Only one switch is taken; a second stays part of the name.
                    RequestCase{"/P /PA x.zuv", false, kPrint, "/PA x.zuv"},
                    RequestCase{"/E /F x.zuv", false, kMail, "/F x.zuv"},
                    // A switch with nothing after it but its space leaves an empty name.
                    RequestCase{"/P ", false, kPrint, ""}, RequestCase{"   ", false, kNoFlags, ""},
                    RequestCase{"", false, kNoFlags, ""},
                    // A package appends its own path; fax and e-mail are cut off but ignored.
                    RequestCase{" C:\\pkg.exe", true, kNoFlags, "C:\\pkg.exe"},
                    RequestCase{"/P  C:\\pkg.exe", true, kPrint, "C:\\pkg.exe"},
                    RequestCase{"/pa C:\\pkg.exe", true, kPrintAll, "C:\\pkg.exe"},
                    RequestCase{"/F C:\\pkg.exe", true, kNoFlags, "C:\\pkg.exe"},
                    RequestCase{"-e C:\\pkg.exe", true, kNoFlags, "C:\\pkg.exe"},
                    RequestCase{"/BV C:\\pkg.exe", true, kBuild, "C:\\pkg.exe"}));

// Runs the two package steps in the order they depend on: the path is appended first, then the
// result is parsed with the package flag set. An empty line leaves just the path once the parser
// has trimmed it.
TEST(SelfExtractDocumentName, ASwitchGivenOnTheCommandLineStillAppliesToTheOwnFile) {
    struct Case {
        const char* line;
        bool print;
        const char* documentName;
    };
    // A trimmed "/P" alone becomes "/P " once the path is appended.
    const Case cases[] = {
        {"", false, "C:\\Apps\\pkg.exe"},
        {"/P", true, "C:\\Apps\\pkg.exe"},
        {"/p ", true, "C:\\Apps\\pkg.exe"},
        {"other.zuv", false, "other.zuv C:\\Apps\\pkg.exe"},
    };
    for (const Case& c : cases) {
        // Text that is no switch is not dropped. "other.zuv" and the path are joined with a space,
        // and the parser returns the whole of it as the document name.
        std::string name = selfExtractDocumentName(c.line, "C:\\Apps\\pkg.exe");
        CommandLineRequest request = parseRequest(name, true);
        EXPECT_EQ(request.flags.printRequest, c.print) << "line: " << c.line;
        EXPECT_EQ(request.documentName, c.documentName) << "line: " << c.line;
    }
}

}  // namespace
}  // namespace zuvo
