// What a driver that prints leaves for the checks of tests/print
// (check_printed_pdf.sh, clean_up_print_job.sh): in the work folder that
// ZUVO_PRINT_WORK_DIR names, each job's title (job.txt) and pages (pages.txt),
// one line "number orientation width height dpi" per page.
#pragma once

#include <windows.h>

#include <string>

namespace zuvo {

constexpr char kPrintWorkVariable[] = "ZUVO_PRINT_WORK_DIR";
// Printing under Wine on an emulated CPU takes long.
constexpr DWORD kPrintWaitMs = 240000;

// The work folder as Windows names it, made when missing; empty, with the
// reason in error, when ZUVO_PRINT_WORK_DIR is not set.
std::string printWorkFolder(std::string& error);

// Writes folder\job.txt and folder\pages.txt (the folder made when missing)
// in place of what an earlier run left; false when either cannot be written.
bool writePrintJobNotes(const std::string& folder, const std::string& title,
                        const std::string& pages);

}  // namespace zuvo
