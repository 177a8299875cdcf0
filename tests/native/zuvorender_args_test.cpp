// zuvorender's portable rules: its command line, the pages it draws, the
// size of each page image and the bitmap file headers it writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/byte_cursor.h"
#include "tools/bmp_image.h"
#include "tools/zuvorender_options.h"

namespace zuvo {
namespace {

std::vector<std::string> words(std::initializer_list<const char*> list) {
    return std::vector<std::string>(list.begin(), list.end());
}

TEST(ZuvorenderOptions, DefaultsAndValuesInEitherForm) {
    ParsedRenderOptions plain = parseRenderOptions(words({"report.zuv", "--out", "images"}));
    ASSERT_TRUE(plain.ok) << plain.error;
    EXPECT_FALSE(plain.helpRequested);
    EXPECT_EQ(plain.options.documentPath, "report.zuv");
    EXPECT_EQ(plain.options.outputDirectory, "images");
    EXPECT_FALSE(plain.options.pages.has_value());
    EXPECT_EQ(plain.options.dpi, 96);
    EXPECT_DOUBLE_EQ(plain.options.zoom, 1.0);

    ParsedRenderOptions full = parseRenderOptions(words(
        {"--pages", "2-5", "--dpi=300", "--zoom", "0.75", "--out=C:\\out dir", "C:\\a b.zuv"}));
    ASSERT_TRUE(full.ok) << full.error;
    EXPECT_EQ(full.options.documentPath, "C:\\a b.zuv");
    EXPECT_EQ(full.options.outputDirectory, "C:\\out dir");
    ASSERT_TRUE(full.options.pages.has_value());
    EXPECT_EQ(full.options.pages->first, 2);
    EXPECT_EQ(full.options.pages->last, 5);
    EXPECT_EQ(full.options.dpi, 300);
    EXPECT_DOUBLE_EQ(full.options.zoom, 0.75);
}

TEST(ZuvorenderOptions, HelpNeedsNothingElse) {
    for (const char* help : {"--help", "-h", "/?"}) {
        ParsedRenderOptions parsed = parseRenderOptions(words({help}));
        EXPECT_TRUE(parsed.ok) << help;
        EXPECT_TRUE(parsed.helpRequested) << help;
    }
    EXPECT_NE(renderUsage().find("--out DIR"), std::string::npos);
}

struct Refusal {
    std::vector<std::string> arguments;
    const char* says;
};

TEST(ZuvorenderOptions, RefusesWhatItCannotDoAndSaysWhy) {
    const Refusal cases[] = {
        {{}, "no document given"},
        {{"--out", "dir"}, "no document given"},
        {{"a.zuv"}, "no output directory given"},
        {{"a.zuv", "b.zuv", "--out", "dir"}, "more than one document given: a.zuv and b.zuv"},
        {{"a.zuv", "--out"}, "--out needs a value"},
        {{"a.zuv", "--out="}, "--out wants a directory"},
        {{"a.zuv", "--out", "d", "--out", "e"}, "--out given more than once"},
        {{"a.zuv", "--out", "d", "--scale", "2"}, "unknown option --scale"},
        {{"a.zuv", "--out", "d", "-p", "2"}, "unknown option -p"},
        {{"a.zuv", "--out", "d", "--dpi", "0"}, "--dpi wants a whole number from 1 to 2400"},
        {{"a.zuv", "--out", "d", "--dpi", "2401"}, "--dpi wants"},
        {{"a.zuv", "--out", "d", "--dpi", "96.5"}, "--dpi wants"},
        {{"a.zuv", "--out", "d", "--dpi", "-96"}, "--dpi wants"},
        {{"a.zuv", "--out", "d", "--zoom", "0"}, "--zoom wants a number from 0.01 to 10"},
        {{"a.zuv", "--out", "d", "--zoom", "10.5"}, "--zoom wants"},
        {{"a.zuv", "--out", "d", "--zoom", "1,5"}, "--zoom wants"},
        {{"a.zuv", "--out", "d", "--zoom", "nan"}, "--zoom wants"},
        {{"a.zuv", "--out", "d", "--zoom", " 1"}, "--zoom wants"},
        {{"a.zuv", "--out", "d", "--pages", "3-1"}, "--pages wants N or N-M"},
    };
    for (const Refusal& c : cases) {
        ParsedRenderOptions parsed = parseRenderOptions(c.arguments);
        SCOPED_TRACE(c.says);
        EXPECT_FALSE(parsed.ok);
        EXPECT_EQ(parsed.error.rfind(c.says, 0), 0u) << parsed.error;
    }
}

struct SpanCase {
    const char* text;
    bool valid;
    int32_t first, last;
};

TEST(ZuvorenderOptions, PageSpans) {
    const SpanCase cases[] = {
        {"1-3", true, 1, 3},           {"7", true, 7, 7},      {"4-4", true, 4, 4},
        {"32767", true, 32767, 32767}, {"", false, 0, 0},      {"0", false, 0, 0},
        {"0-2", false, 0, 0},          {"3-2", false, 0, 0},   {"-2", false, 0, 0},
        {"2-", false, 0, 0},           {"1-2-3", false, 0, 0}, {"a-b", false, 0, 0},
        {" 1-2", false, 0, 0},         {"+1", false, 0, 0},    {"1234567890", false, 0, 0},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<PageSpan> span = parsePageSpan(c.text);
        ASSERT_EQ(span.has_value(), c.valid);
        if (!span) continue;
        EXPECT_EQ(span->first, c.first);
        EXPECT_EQ(span->last, c.last);
    }
}

TEST(ZuvorenderOptions, PagesAreSelectedWithinTheDocument) {
    PageSelection all = selectPages(std::nullopt, 4);
    ASSERT_TRUE(all.ok);
    EXPECT_EQ(all.span.first, 1);
    EXPECT_EQ(all.span.last, 4);

    PageSelection some = selectPages(PageSpan{2, 4}, 4);
    ASSERT_TRUE(some.ok);
    EXPECT_EQ(some.span.first, 2);
    EXPECT_EQ(some.span.last, 4);

    PageSelection beyond = selectPages(PageSpan{3, 5}, 4);
    EXPECT_FALSE(beyond.ok);
    EXPECT_EQ(beyond.error, "pages 3-5 asked for, but the document has 4 pages");
    EXPECT_EQ(selectPages(PageSpan{2, 2}, 1).error,
              "pages 2-2 asked for, but the document has 1 page");

    for (int32_t count : {0, -3}) {
        PageSelection none = selectPages(std::nullopt, count);
        EXPECT_FALSE(none.ok);
        EXPECT_EQ(none.error, "the document has no pages");
    }
}

struct SizeCase {
    PageSize inches;
    int32_t dpi;
    double zoom;
    bool fits;
    int32_t width, height;
};

TEST(ZuvorenderOptions, PageImageSizes) {
    const SizeCase cases[] = {
        {{8.5f, 11.0f}, 96, 1.0, true, 816, 1056},
        {{11.0f, 8.5f}, 300, 1.0, true, 3300, 2550},
        {{8.5f, 11.0f}, 96, 0.75, true, 612, 792},
        {{8.5f, 11.0f}, 48, 1.5, true, 612, 792},
        // Half a pixel rounds to the even neighbour, as page positions do.
        {{8.5f, 11.0f}, 1, 0.5, true, 4, 6},
        {{8.5f, 11.0f}, 1, 0.01, false, 0, 0},
        // Letter at 900 dpi is 7650 x 9900, over the pixel limit.
        {{8.5f, 11.0f}, 900, 1.0, false, 0, 0},
        {{8.5f, 11.0f}, 800, 1.0, true, 6800, 8800},
        {{17.0f, 22.0f}, 2400, 10.0, false, 0, 0},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " dpi x " << c.zoom);
        std::optional<ImageSize> size = pageImageSize(c.inches, c.dpi, c.zoom);
        ASSERT_EQ(size.has_value(), c.fits);
        if (!size) continue;
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
    }
}

TEST(ZuvorenderOptions, PageImagePathsGetOneSeparator) {
    EXPECT_EQ(pageImagePath("out", 3), "out\\page-3.bmp");
    EXPECT_EQ(pageImagePath("C:\\out\\", 12), "C:\\out\\page-12.bmp");
    EXPECT_EQ(pageImagePath("/tmp/out/", 1), "/tmp/out/page-1.bmp");
}

TEST(BmpImage, HeadersOfA24BitBottomUpFile) {
    std::vector<uint8_t> headers = bmpHeaders24(5, 3, 300);
    ASSERT_EQ(headers.size(), kBmpHeadersSize);
    const uint8_t* h = headers.data();
    EXPECT_EQ(h[0], 'B');
    EXPECT_EQ(h[1], 'M');
    // Rows of 5 pixels take 15 bytes, padded to 16.
    EXPECT_EQ(bmpRowStride(5), 16u);
    EXPECT_EQ(loadI32(h + 2), 54 + 16 * 3);  // file size
    EXPECT_EQ(loadI32(h + 6), 0);
    EXPECT_EQ(loadI32(h + 10), 54);  // pixels follow the headers
    EXPECT_EQ(loadI32(h + 14), 40);
    EXPECT_EQ(loadI32(h + 18), 5);
    EXPECT_EQ(loadI32(h + 22), 3);  // positive: bottom-up
    EXPECT_EQ(loadI16(h + 26), 1);
    EXPECT_EQ(loadI16(h + 28), 24);
    EXPECT_EQ(loadI32(h + 30), 0);
    EXPECT_EQ(loadI32(h + 34), 16 * 3);
    EXPECT_EQ(loadI32(h + 38), 11811);  // 300 per inch is 11811 per metre
    EXPECT_EQ(loadI32(h + 42), 11811);
    EXPECT_EQ(loadI32(h + 46), 0);
    EXPECT_EQ(loadI32(h + 50), 0);
}

TEST(BmpImage, RowsArePaddedToWholeWords) {
    EXPECT_EQ(bmpRowStride(1), 4u);
    EXPECT_EQ(bmpRowStride(4), 12u);
    EXPECT_EQ(bmpRowStride(816), 2448u);
    EXPECT_EQ(bmpRowStride(817), 2452u);
}

}  // namespace
}  // namespace zuvo
