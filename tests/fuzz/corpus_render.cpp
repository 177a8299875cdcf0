// zuvo_fuzz_corpus_render ZUVORENDER FUZZ_DIR
//
// Draws the documents and pages that the fuzz targets keep (corpus and saved
// findings of the document and page record targets) through zuvorender.exe:
// the page renderer on real GDI, under Wine. Every file must end, within a
// guard of its own, in page images or in a refusal (exit code 1 with its
// message); a crash, any other exit code or a file still drawing when the
// guard runs out fails. A page alone is drawn as the only page of a document
// made around it. Nothing is timed beyond the guard. Prints PASS or FAIL for
// every file and returns 0 when all passed.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "format/byte_cursor.h"
#include "format/byte_source.h"
#include "format/document_header.h"
#include "format/document_reader.h"
#include "format/viewer_package.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/e2e_case_runner.h"
#include "tests/wine/viewer_process.h"
#include "tools/zuvorender_options.h"

namespace zuvo {
namespace {

// Long enough for a few pages under an emulated CPU on a loaded machine; it
// only ends a file that hangs.
constexpr DWORD kGuardMs = 180000;
// Pages drawn of each document: the rest repeat the same code.
constexpr int32_t kPagesDrawn = 3;
constexpr char kDpi[] = "48";

struct CorpusFolder {
    const char* path;  // under the fuzz folder
    bool pages;        // page data rather than whole documents
};

const CorpusFolder kFolders[] = {
    {"corpus\\document", false},      {"regressions\\document", false},
    {"corpus\\document_json", false}, {"regressions\\document_json", false},
    {"corpus\\page_records", true},   {"regressions\\page_records", true},
};

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

// A document whose only page is exactly these bytes.
std::vector<uint8_t> onePageDocument(const std::vector<uint8_t>& page) {
    const int32_t firstPage = kHeaderSize + 1;
    DocumentHeader header;
    header.setVersion();
    header.setPageCount(1);
    header.setPageTablePos(firstPage + static_cast<int32_t>(page.size()));
    std::vector<uint8_t> bytes(header.bytes().begin(), header.bytes().end());
    bytes.insert(bytes.end(), page.begin(), page.end());
    uint8_t entry[4];
    storeI32(entry, firstPage);
    bytes.insert(bytes.end(), entry, entry + 4);
    return bytes;
}

// The pages zuvorender will find, counted as it counts them.
int32_t pagesOf(const std::vector<uint8_t>& document) {
    MemorySource file(document);
    DocumentReader reader(file, selfExtractBase(file));
    if (!reader.readHeader()) return 0;
    reader.fetchPageTable();
    return std::min(reader.header().pageCount(), static_cast<int32_t>(reader.pageTable().size()));
}

// What went wrong drawing one file, or "" when it ended as it should; outcome
// says how it ended.
std::string drawOne(const std::string& tool, const std::vector<uint8_t>& document,
                    std::string& outcome) {
    TempFolder folder;
    if (!folder.created() || !folder.write("input.zuv", document) ||
        !CreateDirectoryA(folder.file("out").c_str(), nullptr))
        return "cannot prepare a folder for it";
    int32_t pages = std::min(pagesOf(document), kPagesDrawn);
    std::string arguments = "input.zuv --dpi " + std::string(kDpi) + " --out out";
    if (pages >= 1) arguments += " --pages 1-" + std::to_string(pages);

    ViewerProcess run;
    if (!run.start(tool, arguments, folder.path())) return "zuvorender did not start";
    if (!run.waitForEnd(kGuardMs)) {
        run.terminate();
        return "still drawing after " + std::to_string(kGuardMs / 1000) + " s";
    }
    DWORD code = run.exitCode();
    if (code == 1) {  // refused, with its message
        outcome = "refused";
        return "";
    }
    if (code != 0) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%08lX", static_cast<unsigned long>(code));
        return std::string("ended with exit code ") + hex;
    }
    for (int32_t page = 1; page <= pages; ++page) {
        if (!regularFileExists(pageImagePath(folder.file("out"), page)))
            return "exit code 0 without the image of page " + std::to_string(page);
    }
    outcome = std::to_string(pages) + " page(s) drawn";
    return "";
}

}  // namespace
}  // namespace zuvo

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zuvo_fuzz_corpus_render ZUVORENDER FUZZ_DIR\n");
        return 2;
    }
    const std::string tool = zuvo::windowsPath(argv[1]);
    const std::string fuzzFolder = zuvo::windowsPath(argv[2]);
    int files = 0, failed = 0;
    for (const zuvo::CorpusFolder& corpus : zuvo::kFolders) {
        const std::string folder = fuzzFolder + "\\" + corpus.path;
        for (const std::string& name : zuvo::filesIn(folder)) {
            std::vector<uint8_t> bytes = zuvo::readWholeFile(folder + "\\" + name);
            if (corpus.pages) bytes = zuvo::onePageDocument(bytes);
            std::string outcome;
            std::string problem = zuvo::drawOne(tool, bytes, outcome);
            ++files;
            if (!problem.empty()) ++failed;
            std::printf("%s %s\\%s: %s\n", problem.empty() ? "PASS" : "FAIL", corpus.path,
                        name.c_str(), problem.empty() ? outcome.c_str() : problem.c_str());
            std::fflush(stdout);
        }
    }
    std::printf("%d files drawn or refused, %d failed\n", files - failed, failed);
    // A corpus that is not found would pass without drawing anything.
    if (files == 0) std::printf("FAIL no corpus files under %s\n", fuzzFolder.c_str());
    return failed == 0 && files > 0 ? 0 : 1;
}
