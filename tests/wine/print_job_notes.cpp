#include "tests/wine/print_job_notes.h"

#include <cstdlib>
#include <fstream>

#include "tests/wine/e2e_case_runner.h"

namespace zuvo {

namespace {

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

std::string printWorkFolder(std::string& error) {
    const char* variable = std::getenv(kPrintWorkVariable);
    if (variable == nullptr || *variable == '\0') {
        error = std::string("no work folder: ") + kPrintWorkVariable + " is not set";
        return {};
    }
    const std::string folder = windowsPath(variable);
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

bool writePrintJobNotes(const std::string& folder, const std::string& title,
                        const std::string& pages) {
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string job = folder + "\\job.txt";
    const std::string pageList = folder + "\\pages.txt";
    // What an earlier run left must not pass for this run's.
    DeleteFileA(job.c_str());
    DeleteFileA(pageList.c_str());
    return writeText(job, title + "\n") && writeText(pageList, pages);
}

}  // namespace zuvo
