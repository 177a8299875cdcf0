// The frame of the tests that call the document engine in process through
// its import library, as an application calls it: every document goes into
// the test's own folder and is ended with ZV_END_CLOSE, so no viewer is
// started; the file is then read back record by record.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/include/zuvo32.h"
#include "tests/support/temp_folder.h"
#include "tests/wine/engine_test_files.h"

namespace zuvo::engine_test {

// The demo's sentence for wrapping.
constexpr char kWrapSentence[] =
    "This is a test of a long string of text wrapped into a rectangle. It will wrap text in the "
    "rectangle until there is no more text to wrap or until the rectangle has been filled.";
// Paper sizes and sources by their Windows numbers.
constexpr int16_t kPaperLegal = 5;
constexpr int16_t kPaperA4 = 9;
constexpr int16_t kPaperA5 = 11;
constexpr int16_t kBinLower = 2;
constexpr int16_t kBinManual = 4;
constexpr int16_t kBinEnvelope = 5;

struct StartArgs {
    const char* title = "Engine Test";
    ZvInt unit = ZV_INCH;
    ZvInt paper = ZUVO_PAPER_LETTER;
    ZvInt orientation = ZUVO_PORTRAIT;
    ZvInt bin = ZUVO_BIN_AUTO;
    ZvInt options = ZV_ZOOM_FIT_WINDOW;
};

inline ZvInt startDocument(const std::string& path, const StartArgs& args) {
    return zvStartDoc(0, args.title, path.c_str(), args.unit, args.paper, args.orientation,
                      args.bin, args.options);
}

// A started document that is closed (never viewed) when it goes out of
// scope, so that a failing test does not keep one of the engine's handles.
class OpenDocument {
  public:
    explicit OpenDocument(const std::string& path, const StartArgs& args = {})
        : handle_(startDocument(path, args)) {}
    ~OpenDocument() {
        if (started() && !ended_) zvEndDoc(handle_, ZV_END_CLOSE);
    }
    OpenDocument(const OpenDocument&) = delete;
    OpenDocument& operator=(const OpenDocument&) = delete;

    ZvInt handle() const { return handle_; }
    bool started() const { return handle_ > 0; }
    ZvInt end(ZvInt options = ZV_END_CLOSE) {
        ended_ = true;
        return zvEndDoc(handle_, options);
    }

  private:
    ZvInt handle_;
    bool ended_ = false;
};

using Calls = std::function<void(ZvInt handle)>;

class EngineCalls : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder_.created()); }

    std::string path(const std::string& name) const { return folder_.file(name); }

    // Writes a document with these calls and closes it; its path, or "" when
    // it could not be started or ended.
    std::string write(const std::string& name, const Calls& calls, const StartArgs& args = {}) {
        OpenDocument document(path(name), args);
        if (!document.started()) {
            ADD_FAILURE() << name << ": zvStartDoc gave " << document.handle();
            return "";
        }
        calls(document.handle());
        const ZvInt ended = document.end();
        if (ended != ZV_OK) {
            ADD_FAILURE() << name << ": zvEndDoc gave " << ended;
            return "";
        }
        return path(name);
    }

    WrittenDocument build(const std::string& name, const Calls& calls, const StartArgs& args = {}) {
        WrittenDocument document = readWrittenDocument(write(name, calls, args));
        EXPECT_TRUE(document.wellFormed) << name;
        return document;
    }

    // The bytes of two documents, one written with `calls`, one with
    // `callsAndMore`, for checks that the extra calls changed nothing.
    std::pair<std::vector<uint8_t>, std::vector<uint8_t>> writeBoth(const std::string& name,
                                                                    const Calls& calls,
                                                                    const Calls& callsAndMore) {
        return {readWholeFile(write(name + "-plain.zuv", calls)),
                readWholeFile(write(name + "-more.zuv", callsAndMore))};
    }

    std::string bitmapPath() {
        const std::string name = "picture.bmp";
        EXPECT_TRUE(folder_.write(name, smallBitmapFile()));
        return path(name);
    }

    // The shipped label definitions, with the demo's Avery5260 sheet.
    static std::string labelsPath() { return sourceTreePath("samples/include/zuvoml.ini"); }

    TempFolder folder_;
};

// Where a label of the Avery5260 sheet starts: 3 across, 10 down, 2.625 by
// 1 inch, 2.75 and 1 inch apart, from 0.1875 and 0.5 inch.
struct LabelPlace {
    float x, y;
};

inline LabelPlace avery5260(int label) {
    const int index = label - 1;
    return {0.1875f + 2.75f * static_cast<float>(index % 3),
            0.5f + 1.0f * static_cast<float>(index / 3)};
}

// ---- Records compared field by field ----

inline auto fieldsOf(const FontRecord& r) {
    return std::tie(r.style, r.size, r.colour, r.faceName);
}
inline auto fieldsOf(const TextRecord& r) {
    return std::tie(r.x, r.y, r.alignmentOrAngle, r.text);
}
inline auto fieldsOf(const LineRecord& r) {
    return std::tie(r.x1, r.y1, r.x2, r.y2, r.width, r.colour);
}
inline auto fieldsOf(const RectRecord& r) {
    return std::tie(r.x1, r.y1, r.x2, r.y2, r.borderWidth, r.fillColour, r.borderColour);
}

// Floats (positions, sizes, widths) within a few units in the last place, as
// they come back from single-precision fields; everything else exactly.
template <typename Field>
void expectSameField(const Field& got, const Field& expected, size_t index) {
    if constexpr (std::is_same_v<Field, float>) {
        EXPECT_FLOAT_EQ(got, expected) << "field " << index;
    } else {
        EXPECT_EQ(got, expected) << "field " << index;
    }
}

template <typename Record, size_t... Index>
void expectSameFields(const Record& got, const Record& expected, std::index_sequence<Index...>) {
    const auto gotFields = fieldsOf(got);
    const auto expectedFields = fieldsOf(expected);
    (expectSameField(std::get<Index>(gotFields), std::get<Index>(expectedFields), Index), ...);
}

// The records read back are the expected ones, in order, field by field.
template <typename Record, size_t Count>
void expectSameRecords(const std::vector<Record>& got, const Record (&expected)[Count],
                       const std::string& what) {
    ASSERT_EQ(got.size(), Count) << what;
    constexpr size_t kFields = std::tuple_size_v<decltype(fieldsOf(std::declval<Record>()))>;
    for (size_t i = 0; i < Count; ++i) {
        SCOPED_TRACE(what + " " + std::to_string(i));
        expectSameFields(got[i], expected[i], std::make_index_sequence<kFields>{});
    }
}

}  // namespace zuvo::engine_test
