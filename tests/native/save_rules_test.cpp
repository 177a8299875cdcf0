/*
 * Checks the rules for saving: which kind of output a file name asks for, what message each
 * packaging status gives, and how the dialog's filter string is built. The tests share no state,
 * and the paths in them are plain text that the messages must repeat.
 */
#include "output/core/save_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace zuvo {
namespace {

TEST(SaveForm, ExtensionInAnyLetterCase) {
    struct Case {
        const char* name;
        SaveForm form;
    } cases[] = {
        {"C:\\out\\Copy.zuv", SaveForm::DocumentCopy},
        {"C:\\out\\Copy.ZuV", SaveForm::DocumentCopy},
        {"viewer.EXE", SaveForm::ViewerPackage},
        {"viewer.eXe", SaveForm::ViewerPackage},
        {"report.pdf", SaveForm::InvalidName},
        {"noextension", SaveForm::InvalidName},
        {"zuv", SaveForm::InvalidName},
        {".zuv", SaveForm::DocumentCopy},
        {"a.zuvx", SaveForm::InvalidName},
    };
    // The whole extension has to match, dot included: "zuv" has no dot and "a.zuvx" runs on, so
    // both are invalid, while ".zuv" passes with nothing before the dot.
    for (const Case& c : cases) EXPECT_EQ(saveFormOf(c.name), c.form) << c.name;
}

TEST(SaveMessages, NameTheFileEachStatusConcerns) {
    const std::string doc = "C:\\doc.zuv", out = "C:\\Out.exe", program = "C:\\zuvo.exe";
    // Three different paths make a mix-up visible: -5 and -3 name doc, -4 and -2 name out, -1
    // names program.
    EXPECT_EQ(packageFailureMessage(0, doc, out, program), "");
    EXPECT_EQ(packageFailureMessage(-5, doc, out, program),
              "Can't find input file: C:\\doc.zuv\rUnable to save document");
    EXPECT_EQ(packageFailureMessage(-4, doc, out, program),
              "Unable to overwrite output file: C:\\Out.exe\rUnable to save document");
    EXPECT_EQ(packageFailureMessage(-3, doc, out, program),
              "Can't open input file: C:\\doc.zuv\rUnable to save document");
    EXPECT_EQ(packageFailureMessage(-2, doc, out, program),
              "Can't open output file: C:\\Out.exe\rUnable to save document");
    EXPECT_EQ(packageFailureMessage(-1, doc, out, program),
              "Can't open stub file: C:\\zuvo.exe\rUnable to save document");
    EXPECT_EQ(invalidSaveNameMessage("x.pdf"),
              "Invalid file name: x.pdf\rFile must have an .EXE extension");
}

TEST(SaveDialogFilter, BarsBecomeNuls) {
    std::string filter = dialogFilter(kSaveDialogFilter);
    // The length 43 counts the NULs, both final ones included; without it the expected string
    // would end after "zuvo Document".
    EXPECT_EQ(filter, std::string("zuvo Document\0*.ZUV\0Executable file\0*.EXE\0\0", 43));
}

}  // namespace
}  // namespace zuvo
