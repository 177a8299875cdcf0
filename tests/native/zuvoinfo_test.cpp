/*
 * Exercises the JSON description of documents at three levels: the formatting of floats,
 * writeDocumentJson, and the command runZuvoInfo. describe turns a document in memory into JSON
 * text, which the tests put through a syntax check or search for expected fragments. One document
 * with difficult contents serves several tests: as it stands, cut short, and with header fields
 * overwritten. The command tests work on files in a temporary folder and look at the exit status
 * and both output streams.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "format/document_writer.h"
#include "format/std_file_access.h"
#include "format/viewer_package.h"
#include "tests/fuzz/json_syntax.h"
#include "tests/support/temp_folder.h"
#include "tools/document_json.h"
#include "tools/json_writer.h"
#include "tools/zuvoinfo_command.h"

namespace zuvo {
namespace {

using test::JsonSyntax;

std::string describe(const std::vector<uint8_t>& bytes, DocumentJsonOptions options = {}) {
    MemorySource file(bytes);
    std::ostringstream out;
    // Damaged input may lack the version, and even an empty file has to give JSON here. How a
    // wrong version is reported is tested through the command.
    options.requireVersion = false;
    EXPECT_EQ(writeDocumentJson(file, out, options), DocumentJsonResult::Written);
    return out.str();
}

std::string allBytes() {
    std::string bytes;
    // The first byte is a NUL, so the text has to travel with its length; taken as a C string it
    // would be empty.
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    return bytes;
}

// Holds every kind of record, every byte value in its texts, non-finite
// floats, and both secrets: the document password and a logon password.
std::vector<uint8_t> awkwardDocument() {
    DocumentWriter writer;
    writer.header().setTitle("Title \"quoted\" \\ \x01\x7f\xe9");
    // The length given, 7, is more than the 4 bytes that follow, and it is this 7 that the JSON
    // must show as passwordLength.
    writer.header().setPassword(7, {0x22, 0x5c, 0x00, 0xff});
    writer.newPage(9, ZUVO_LANDSCAPE, 4);
    writer.font(allBytes(), std::numeric_limits<float>::quiet_NaN(), 15);
    writer.text(std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                allBytes(), ZUVO_DECIMAL);
    writer.add({REC_ANGLETEXT, TextRecord{1, 2, 90, "up"}});
    // No alignment is named for 7, so the JSON has to keep the number and give null as its name.
    writer.add({REC_PAGENO, NumberRecord{1, 2, 7, 0}});
    writer.add({REC_EMBEDGRAPHIC, EmbeddedGraphicRecord{0, 0, 1, 1, 0, {1, 2, 3}}});
    // Passwords can sit in page records too. ReportsSecretsOnlyAsPresent searches for this one as
    // well as for those in the mail and fax options.
    writer.add({REC_MAILOPTIONS, SendOptionsRecord{1, 1, {"p", "in-page-secret", "", "", "", ""}}});
    writer.add({REC_CLIPTEXT, ClipTextRecord{1, 1, 2, ZUVO_CENTER, "clip"}});
    writer.add(
        {REC_TEXTW, WideTextRecord{1, 1, ZUVO_RIGHT, u"\u0141 \"q\" \\ \x01 \U0001F600 \xD800"}});
    writer.add({REC_ANGLETEXTW, WideTextRecord{1, 2, 45, u"\u05E9"}});
    // The raw bytes 77 and 0 make the code 77, low byte first. The JSON must report it with the
    // reason "unknown code".
    writer.addRaw({77, 0});
    writer.bookmark(1, allBytes());
    MailOptions mail;
    mail.password = "logon-secret";
    mail.note = allBytes();
    writer.mailOptions(mail);
    FaxOptions fax;
    fax.password = "fax-secret";
    writer.faxOptions(fax);
    writer.headerText(20, allBytes());
    // Exists beside the plain title in the header, and the JSON has to contain both.
    writer.unicodeTexts().title = u"T\u00EDtulo \U0001F600";
    writer.unicodeTexts().bookmarks[0] = u"\u4E2D";
    writer.unicodeTexts().interfaceTexts[20] = u"line\nbreak";
    return writer.finish();
}

TEST(DocumentJson, IsValidJsonForDamagedAndAwkwardInput) {
    std::vector<uint8_t> sound = awkwardDocument();
    // An empty file, then "300", one character short of the version "300A", then the undamaged
    // document.
    std::vector<std::vector<uint8_t>> inputs = {{}, {'3', '0', '0'}, sound};
    // Cut anywhere: inside the header, a page, the tables and option records.
    for (size_t length : {size_t{100}, size_t{261}, size_t{300}, sound.size() / 2,
                          sound.size() - 40, sound.size() - 1}) {
        // The fixed cuts need a document of at least 300 bytes. The allBytes texts, 256 bytes
        // each, make sure of that.
        inputs.emplace_back(sound.begin(), sound.begin() + length);
    }
    // Every header byte set to 0xff in turn wrecks one field at a time.
    for (int offset = 4; offset < kHeaderSize; offset += 2) {
        std::vector<uint8_t> damaged = sound;
        // Low byte first, the two bytes make 0x7fff, or 32767, the largest positive 16-bit number.
        // Starting at offset 4 leaves the first four bytes of the file intact.
        damaged[offset] = 0xff;
        damaged[offset + 1] = 0x7f;
        inputs.push_back(damaged);
    }
    DocumentJsonOptions fewPages;  // a wrecked page count lists 32767 pages
    fewPages.pageListLimit = 40;
    for (const auto& input : inputs) {
        std::string json = describe(input, fewPages);
        EXPECT_TRUE(JsonSyntax::valid(json)) << "input of " << input.size() << " bytes:\n" << json;
    }
}

TEST(DocumentJson, ReportsSecretsOnlyAsPresent) {
    std::string json = describe(awkwardDocument());
    for (const char* secret : {"logon-secret", "fax-secret", "in-page-secret"}) {
        EXPECT_EQ(json.find(secret), std::string::npos) << secret;
    }
    size_t header = json.find("\"header\"");
    // Cuts out the part from "header" up to "bookmarks", so that a field of the same name
    // elsewhere in the JSON cannot satisfy the two checks below.
    std::string headerJson = json.substr(header, json.find("\"bookmarks\"") - header);
    EXPECT_NE(headerJson.find("\"passwordLength\": 7,"), std::string::npos) << headerJson;
    EXPECT_NE(headerJson.find("\"passwordSet\": true,"), std::string::npos) << headerJson;
    // The closing quote is part of the search, so passwordLength and passwordSet do not match.
    EXPECT_EQ(json.find("\"password\""), std::string::npos);
}

TEST(DocumentJson, DescribesFieldsRecordsAndPageEnds) {
    // The fragments are compared as plain text, so the order of keys and the spacing count. Where
    // UTF-8 bytes are needed, ordinary literals are joined to raw ones, because a raw literal does
    // not interpret \x escapes.
    std::string json = describe(awkwardDocument());
    for (
        const char* expected : {
            R"("title": "Title \"quoted\" \\ \u0001\u007f\u00e9")",
            R"("paperName": "ZUVO_PAPER_A4", "landscape": true, "source": 4)",
            R"("size": "NaN")",
            R"("x": "Infinity", "y": "-Infinity", "alignment": 3, "alignmentName": "ZUVO_DECIMAL")",
            R"("name": "REC_ANGLETEXT", "x": 1, "y": 2, "angle": 90, "text": "up")",
            R"("alignment": 7, "alignmentName": null)",
            R"("declaredLength": 3, "presentLength": 3)",
            R"("reason": "unknown code", "code": 77)",
            // UTF-16 texts come out as UTF-8, escaped only where JSON needs it,
            // an unpaired surrogate as U+FFFD.
            "\"name\": \"REC_TEXTW\", \"x\": 1, \"y\": 1, \"alignment\": 2, "
            "\"alignmentName\": \"ZUVO_RIGHT\", "
            "\"text\": \"\xC5\x81 \\\"q\\\" \\\\ \\u0001 \xF0\x9F\x98\x80 \xEF\xBF\xBD\"",
            "\"name\": \"REC_ANGLETEXTW\", \"x\": 1, \"y\": 2, \"angle\": 45, "
            "\"text\": \"\xD7\xA9\"",
            "\"title\": \"T\xC3\xADtulo \xF0\x9F\x98\x80\"",
            R"({"place": 0, "title": ")"
            "\xE4\xB8\xAD"
            R"("})",
            R"({"textIndex": 20, "text": "line\nbreak"})",
        }) {
        EXPECT_NE(json.find(expected), std::string::npos) << expected;
    }
}

TEST(DocumentJson, KeepsTheOutputOfOverlappingPagesInProportionToTheFile) {
    DocumentWriter writer;
    writer.newPage();
    for (int i = 0; i < 200; ++i) writer.text(1, 1, "row");
    std::vector<uint8_t> bytes = writer.finish();
    // 1000 pages, every other one spanning the whole page data.
    DocumentHeader header;
    std::copy(bytes.begin(), bytes.begin() + kHeaderSize, header.bytes().begin());
    // Has to be read before the position is replaced below: the old table begins where the page
    // data ends.
    int32_t dataEnd = header.pageTablePos();
    header.setPageCount(1000);
    // Positions count from 1, so a table appended to the file starts at its size plus 1. This is
    // worked out before the loop makes the file longer.
    header.setPageTablePos(static_cast<int32_t>(bytes.size()) + 1);
    for (int i = 0; i < 1000; ++i) {
        // A page runs from its own entry to the next one. Entries 0, 2, 4 and so on start at the
        // first row and reach dataEnd, so 500 pages share the same 200 rows; the entries between
        // them start at dataEnd, past the rows.
        int32_t entry = i % 2 == 0 ? kHeaderSize + 1 : dataEnd;
        for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<uint8_t>(entry >> (8 * b)));
    }
    std::copy(header.bytes().begin(), header.bytes().end(), bytes.begin());

    DocumentJsonOptions options;
    // Allows no decoding beyond the share that grows with the file, so this small file reaches its
    // limit and some pages get null for their records.
    options.decodeAllowance = 0;
    std::string json = describe(bytes, options);
    EXPECT_TRUE(JsonSyntax::valid(json));
    EXPECT_NE(json.find("\"records\": null"), std::string::npos);
    // Four times the file decoded at most (17 bytes a record), not all
    // 500 x 200 records.
    size_t records = 0;
    for (size_t at = json.find("REC_TEXT"); at != std::string::npos;
         at = json.find("REC_TEXT", at + 1)) {
        ++records;
    }
    // The rows take 200 x 17 = 3400 bytes and the new table 4000, so with the header the limit
    // comes to roughly 1800 records, against 100000 if each page were decoded in full.
    EXPECT_LE(records, 4 * bytes.size() / 17);
    // One full page of 200 rows must still be listed, so leaving out the records altogether would
    // fail too.
    EXPECT_GE(records, 200u);
}

TEST(JsonFloat, WritesShortestTextAndNamesNonFiniteValues) {
    // JSON has no numbers for infinity or NaN, so these become quoted strings. The others use the
    // fewest digits that still identify the float: 0.1f gives 0.1 although its exact value is
    // slightly larger.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {8.5f, "8.5"},
        {-0.0f, "-0"},
        {1e38f, "1e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<float>::infinity(), "\"-Infinity\""},
        {std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(jsonFloat(c.value), c.text);
        EXPECT_TRUE(JsonSyntax::valid(jsonFloat(c.value))) << c.text;
    }
}

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

CommandRun runCommand(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    // Runs in the test's own process with string streams in place of the console, so normal output
    // and error text can be checked separately.
    int status = runZuvoInfo(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(ZuvoInfoCommand, ReportsUsageMissingFilesAndNonDocuments) {
    TempFolder dir;
    ASSERT_TRUE(dir.created());
    std::string missing = dir.file("missing.zuv");
    std::string text = dir.file("notes.txt");
    // Differs from the version "300A" in the case of one letter, which is enough for the file to
    // be refused. The marker of a viewer package, by contrast, is accepted in lower case.
    ASSERT_TRUE(dir.write("notes.txt", {'3', '0', '0', 'a', '\n'}));

    CommandRun noArgs = runCommand({});
    EXPECT_EQ(noArgs.status, kInfoUsage);
    EXPECT_NE(noArgs.err.find("usage: zuvoinfo FILE"), std::string::npos);
    EXPECT_EQ(runCommand({"a.zuv", "b.zuv"}).status, kInfoUsage);
    EXPECT_EQ(runCommand({"--verbose"}).status, kInfoUsage);

    CommandRun notFound = runCommand({missing});
    EXPECT_EQ(notFound.status, kInfoFailure);
    // rfind with position 0 can match at the start alone, which makes this a test for a prefix.
    // The reason that follows the last colon is left open.
    EXPECT_EQ(notFound.err.rfind("zuvoinfo: cannot open " + missing + ": ", 0), 0u) << notFound.err;
    EXPECT_TRUE(notFound.out.empty());

    CommandRun notADocument = runCommand({text});
    EXPECT_EQ(notADocument.status, kInfoFailure);
    EXPECT_EQ(notADocument.err,
              "zuvoinfo: " + text + " is not a zuvo document (version is not \"300A\")\n");
    EXPECT_TRUE(notADocument.out.empty());
}

TEST(ZuvoInfoCommand, DescribesTheDocumentInsideASelfExtractingViewer) {
    TempFolder dir;
    ASSERT_TRUE(dir.created());
    DocumentWriter writer;
    writer.header().setTitle("Packed");
    writer.newPage();
    ASSERT_TRUE(dir.write("doc.zuv", writer.finish()));
    // The stub's 1000 bytes are where documentBase and documentOffset get their expected value.
    // The page start stays at 261 because it counts from the start of the document, not of the
    // package.
    ASSERT_TRUE(dir.write("stub.exe", std::vector<uint8_t>(1000, 'M')));
    StdFileAccess files;
    ASSERT_EQ(writeViewerPackage(files, dir.file("doc.zuv"), dir.file("stub.exe"),
                                 dir.file("packed.exe")),
              kPackageWritten);

    CommandRun run = runCommand({dir.file("packed.exe")});
    EXPECT_EQ(run.status, kInfoSuccess) << run.err;
    EXPECT_TRUE(JsonSyntax::valid(run.out));
    for (const char* expected :
         {"\"selfExtracting\": true", "\"documentBase\": 1000", "\"title\": \"Packed\"",
          "\"embeddedFlag\": 1", "\"documentOffset\": 1000", "\"start\": 261"}) {
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected;
    }
}

}  // namespace
}  // namespace zuvo
