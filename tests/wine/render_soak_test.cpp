// The renderer held over time on pages that ask too much of it (a soak): one
// process draws every page of the hostile documents, as zuvorender does, into
// bitmap files at the screen's resolution and at a printer's, seven rounds,
// and what the process holds after the warm-up rounds and after the last
// must be the same within kAllowance. Each round's files are deleted as it
// ends.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/wine/process_resources.h"
#include "tools/render_document.h"
#include "tools/sample_documents.h"

namespace zuvo {
namespace {

// The heap reaches its working size next to page images of 24 MiB in the
// first rounds. Measured here: the 32-bit build's pagefile usage moved by at
// most 1.1 MiB after round 1; the 64-bit build's went from 100 MiB after
// round 1 to 158 after round 2 and 168 after round 3, then by 0.4 MiB up to
// round 12. Four rounds are compared after the warm-up.
constexpr int kWarmUpRounds = 3;
constexpr int kRounds = kWarmUpRounds + 4;
constexpr int32_t kResolutions[] = {96, 300};

// Measured here: from round 1 on no count moved, nor the committed private
// memory. The 32-bit build's pagefile usage from round 1 to round 5 moved by
// -0.03, 1.1 and 4.9 MiB in three runs of the same build (it once grew by
// 1.1 MiB up to round 8 and stayed there to round 15). One object of a kind
// more leaves room for something made once later; a pen, font or bitmap lost
// a page would be dozens more. 8 MiB of pagefile usage still finds one page
// image lost a round: 4 rounds of 2.4 MiB at 96 dpi.
constexpr ResourceAllowance kAllowance = {1, 1, 1, 1024 * 1024, 8 * 1024 * 1024};

// What one round drew: the documents that failed, with why, and how many page
// images were written (and deleted again).
struct Round {
    std::string failures;
    int pages = 0;
};

Round drawRound(const TempFolder& folder, const std::vector<SampleFile>& documents, int round) {
    Round result;
    for (const SampleFile& document : documents) {
        for (int32_t dpi : kResolutions) {
            const std::string out =
                folder.file("round-" + std::to_string(round) + "-" + std::to_string(dpi) + "-" +
                            document.name.substr(0, document.name.find('.')));
            CreateDirectoryA(out.c_str(), nullptr);
            RenderOptions options;
            options.documentPath = folder.file(document.name);
            options.dpi = dpi;
            options.outputDirectory = out;
            std::vector<std::string> written;
            RenderReports reports;
            reports.pageWritten = [&written](const RenderedPage& page) {
                written.push_back(page.path);
            };
            DocumentRendering drawn = renderDocumentToFiles(options, reports);
            if (!drawn.ok) result.failures += document.name + ": " + drawn.error + "; ";
            result.pages += static_cast<int>(written.size());
            for (const std::string& path : written) DeleteFileA(path.c_str());
            RemoveDirectoryA(out.c_str());
        }
    }
    return result;
}

TEST(RenderSoak, HostilePagesRoundAfterRoundLeaveTheProcessAsTheWarmUpDid) {
    TempFolder folder;
    ASSERT_TRUE(folder.created());
    const std::vector<SampleFile> documents = hostileDocuments();
    for (const SampleFile& document : documents) {
        ASSERT_TRUE(folder.write(document.name, document.bytes));
    }
    std::printf("allowed from round %d to round %d: %s\n", kWarmUpRounds, kRounds,
                describeAllowance(kAllowance).c_str());
    measureAndShow("renderer at the start");

    ProcessResources first, last;
    const DWORD started = GetTickCount();
    int firstRoundPages = 0;
    for (int round = 1; round <= kRounds; ++round) {
        Round drawn = drawRound(folder, documents, round);
        EXPECT_EQ(drawn.failures, "") << "round " << round;
        if (round == 1) firstRoundPages = drawn.pages;
        EXPECT_EQ(drawn.pages, firstRoundPages) << "round " << round;
        last = measureAndShow("renderer after round " + std::to_string(round));
        if (round == kWarmUpRounds) first = last;
    }
    std::printf("%d rounds of %d page images in %lu ms\n", kRounds, firstRoundPages,
                static_cast<unsigned long>(GetTickCount() - started));
    // Every hostile page at both resolutions, not a document refused whole.
    EXPECT_GE(firstRoundPages, 2 * static_cast<int>(documents.size()));
    EXPECT_EQ(resourceChanges(first, last, kAllowance), "");
}

}  // namespace
}  // namespace zuvo
