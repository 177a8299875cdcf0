/*
 * Builds viewer packages in temporary folders with writeViewerPackage: a stub, then a document,
 * then a trailer that tells where the document begins. One test takes a package apart by offsets
 * and then reads the document back through the trailer. Others check the status returned for an
 * existing output, a missing document and injected failures, and that the output path is left as
 * it was before the call. The last test gives selfExtractBase files made by hand, without the
 * writer.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "format/byte_cursor.h"
#include "format/document_reader.h"
#include "format/document_writer.h"
#include "format/std_file_access.h"
#include "format/viewer_package.h"
#include "tests/support/temp_folder.h"

namespace zuvo {
namespace {

std::vector<uint8_t> smallDocument() {
    DocumentWriter writer;
    writer.header().setTitle("Packed");
    // Has to survive packing, since the embedded bytes are later compared with these.
    writer.header().setDeleteOnClose(1);
    writer.newPage();
    writer.text(1, 1, "inside a viewer");
    writer.bookmark(1, "start");
    return writer.finish();
}

// The order of the members matters: the paths are made from dir, so it comes first, and
// documentBytes is filled before the constructor body writes it to disk.
struct PackageFixture {
    TempFolder dir;
    std::string document = dir.file("doc.zuv");
    std::string stub = dir.file("stub.exe");
    std::string output = dir.file("out.exe");
    std::vector<uint8_t> documentBytes = smallDocument();
    std::vector<uint8_t> stubBytes;

    explicit PackageFixture(size_t stubSize = 93184) {
        stubBytes.resize(stubSize);
        // Gives changing bytes (0, 7, 14, and so on; 37 * 7 = 259 is stored as 3), so that a
        // shifted or incomplete copy of the stub shows up in the comparison.
        for (size_t i = 0; i < stubSize; ++i) stubBytes[i] = static_cast<uint8_t>(i * 7);
        // EXPECT rather than ASSERT, because googletest's ASSERT macros return from the function
        // and cannot be used in a constructor.
        EXPECT_TRUE(dir.created());
        EXPECT_TRUE(dir.write("doc.zuv", documentBytes));
        EXPECT_TRUE(dir.write("stub.exe", stubBytes));
    }
};

TEST(ViewerPackage, LayoutIsStubDocumentAndTrailer) {
    PackageFixture f;
    StdFileAccess files;
    ASSERT_EQ(writeViewerPackage(files, f.document, f.stub, f.output), kPackageWritten);
    std::vector<uint8_t> package = readWholeFile(f.output);
    const size_t s = f.stubBytes.size(), d = f.documentBytes.size();
    // The trailer takes 21 bytes: the stub's length in 4 and the marker's 17 characters. That
    // length is also the offset of the document, 93184 with the default stub.
    ASSERT_EQ(package.size(), s + d + 21);
    EXPECT_TRUE(std::equal(f.stubBytes.begin(), f.stubBytes.end(), package.begin()));
    EXPECT_EQ(loadI32(&package[s + d]), 93184);
    EXPECT_EQ(std::string(package.end() - 17, package.end()), "ZUVO_SELF_EXTRACT");

    // The embedded document differs from the original only in two header fields.
    std::vector<uint8_t> embedded(package.begin() + s, package.begin() + s + d);
    // Both offsets count from the start of the document: a 16-bit flag at 116, and at 180 the
    // 32-bit position of the document within the package.
    EXPECT_EQ(loadI16(&embedded[116]), 1);
    EXPECT_EQ(loadI32(&embedded[180]), 93184);
    std::vector<uint8_t> expected = f.documentBytes;
    storeI16(&expected[116], 1);
    storeI32(&expected[180], 93184);
    EXPECT_EQ(embedded, expected);

    // Read through its own trailer, it is the same document.
    MemorySource file(package);
    int64_t base = selfExtractBase(file);
    EXPECT_EQ(base, 93184);
    DocumentReader reader(file, base);
    ASSERT_TRUE(reader.readHeader());
    EXPECT_EQ(reader.header().title(), "Packed");
    // Comes after readHeader, because the position of the page table is stored in the header.
    reader.fetchPageTable();
    reader.loadBookmarks();
    EXPECT_EQ(reader.bookmarks().at(0).title, "start");
    PageRecordReader records(reader.fetchPage(1));
    PageRecord record;
    ASSERT_EQ(records.next(record), PageRecordReader::Step::Record);
    EXPECT_EQ(std::get<TextRecord>(record.fields).text, "inside a viewer");
}

TEST(ViewerPackage, ExistingOutputIsLeftUntouched) {
    PackageFixture f(100);
    ASSERT_TRUE(f.dir.write("out.exe", {'k', 'e', 'e', 'p'}));
    StdFileAccess files;
    EXPECT_EQ(writeViewerPackage(files, f.document, f.stub, f.output), kPackageOutputExists);
    // The status alone would not show whether the file had been emptied before the refusal.
    EXPECT_EQ(readWholeFile(f.output), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
}

TEST(ViewerPackage, MissingDocumentIsReportedBeforeAnythingIsCreated) {
    PackageFixture f(100);
    StdFileAccess files;
    EXPECT_EQ(writeViewerPackage(files, f.dir.file("absent.zuv"), f.stub, f.output),
              kPackageInputMissing);
    EXPECT_FALSE(regularFileExists(f.output));
    // A folder of the document's name is no document file either.
    EXPECT_EQ(writeViewerPackage(files, f.dir.path(), f.stub, f.output), kPackageInputMissing);
}

// Failures injected after the existence tests: each open in turn, then a write.
class FailingFiles : public FileAccess {
  public:
    enum Fail { None, OpenDocument, CreateOutput, OpenStub, Write };
    explicit FailingFiles(Fail fail) : fail_(fail) {}

    // Passed on unchanged, so the document still counts as existing and a refused open is reported
    // as unopenable, not as missing.
    bool fileExists(const std::string& path) override { return real_.fileExists(path); }
    std::unique_ptr<ByteSource> openRead(const std::string& path) override {
        // Looks for "stub" in the full path, so neither the document's name nor the temporary
        // folder's path may contain it.
        bool isStub = path.find("stub") != std::string::npos;
        if ((fail_ == OpenDocument && !isStub) || (fail_ == OpenStub && isStub)) return nullptr;
        return real_.openRead(path);
    }
    std::unique_ptr<ByteSink> createNew(const std::string& path) override {
        if (fail_ == CreateOutput) return nullptr;
        // The real file is created before its sink is wrapped, so a failed write leaves a file on
        // disk that writeViewerPackage has to remove.
        std::unique_ptr<ByteSink> sink = real_.createNew(path);
        if (fail_ == Write && sink) return std::make_unique<FailingSink>(std::move(sink));
        return sink;
    }
    bool removeFile(const std::string& path) override { return real_.removeFile(path); }

  private:
    // Passes the first 1000 bytes on, then refuses, like a full disk.
    class FailingSink : public ByteSink {
      public:
        explicit FailingSink(std::unique_ptr<ByteSink> inner) : inner_(std::move(inner)) {}
        bool write(const uint8_t* data, size_t len) override {
            // A write that would go past 1000 is refused whole and not counted: after 900 bytes, a
            // write of 200 fails and the total stays 900. A first write of 5000 bytes passes
            // nothing on.
            if (written_ + len > 1000) return false;
            written_ += len;
            return inner_->write(data, len);
        }
        bool close() override { return inner_->close(); }

      private:
        std::unique_ptr<ByteSink> inner_;
        size_t written_ = 0;
    };

    StdFileAccess real_;
    Fail fail_;
};

TEST(ViewerPackage, FailuresAfterTheExistenceTests) {
    struct Case {
        FailingFiles::Fail fail;
        int16_t status;
    } cases[] = {
        {FailingFiles::OpenDocument, kPackageInputUnopenable},
        {FailingFiles::CreateOutput, kPackageOutputUnopenable},
        {FailingFiles::OpenStub, kPackageStubUnopenable},
        {FailingFiles::Write, kPackageWriteFailed},
    };
    for (const Case& c : cases) {
        // The stub's 5000 bytes exceed the 1000 that FailingSink takes, so the Write case cannot
        // complete.
        PackageFixture f(5000);
        FailingFiles files(c.fail);
        EXPECT_EQ(writeViewerPackage(files, f.document, f.stub, f.output), c.status) << c.fail;
        // No partial or empty package is left behind.
        EXPECT_FALSE(regularFileExists(f.output)) << c.fail;
        EXPECT_STRNE(packageStatusMessage(c.status), "");
    }
}

TEST(ViewerPackage, SelfExtractTest) {
    // With the default body the file has 500 + 4 + 17 = 521 bytes, so the stub lengths 521 and 522
    // in the cases lie on either side of the limit.
    auto fileWithTrailer = [](int32_t value, const std::string& marker, size_t bodySize = 500) {
        std::vector<uint8_t> bytes(bodySize, 'x');
        uint8_t stored[4];
        storeI32(stored, value);
        bytes.insert(bytes.end(), stored, stored + 4);
        bytes.insert(bytes.end(), marker.begin(), marker.end());
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        int64_t base;
    } cases[] = {
        {"a package", fileWithTrailer(300, "ZUVO_SELF_EXTRACT"), 300},
        {"marker in lower case", fileWithTrailer(300, "zuvo_self_extract"), 300},
        {"stub length 0", fileWithTrailer(0, "ZUVO_SELF_EXTRACT"), 0},
        {"negative stub length", fileWithTrailer(-1, "ZUVO_SELF_EXTRACT"), 0},
        {"stub length beyond the file", fileWithTrailer(522, "ZUVO_SELF_EXTRACT"), 0},
        {"stub length equal to the file", fileWithTrailer(521, "ZUVO_SELF_EXTRACT"), 521},
        {"no marker", fileWithTrailer(300, "ZUVO_SELF_EXTRAC_"), 0},
        {"shorter than a trailer", std::vector<uint8_t>{'Z', 'U', 'V', 'O'}, 0},
        {"empty file", {}, 0},
    };
    for (const Case& c : cases) {
        MemorySource file(c.file);
        // A result of 0 means that no package was recognised, so a stored stub length of 0 gives
        // the same answer as a missing marker.
        EXPECT_EQ(selfExtractBase(file), c.base) << c.name;
    }
}

}  // namespace
}  // namespace zuvo
