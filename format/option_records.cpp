/*
 * Converts mail and fax options to and from the bytes of their records. Both kinds pass through
 * SendOptionsLayout: decodeLayout and encodeLayout deal with the bytes, and the four public
 * functions map its slots to named fields. A decoder and its matching encoder must use the same
 * slot for a field, or texts change places between writing and reading.
 */
#include "format/option_records.h"

#include <array>

#include "format/byte_cursor.h"
#include "format/record_builder.h"

namespace zuvo {

namespace {

// Both records share one layout: code, two option words, six i16 lengths,
// then the texts. The fax record leaves the second word and the fourth text
// unused.
struct SendOptionsLayout {
    int32_t firstWord = 0;
    int32_t secondWord = 0;
    std::array<std::string, 6> texts;
};

// The fax record stores no fourth text, whatever its fourth length says.
SendOptionsLayout decodeLayout(const std::vector<uint8_t>& record, bool fourthTextStored) {
    ByteCursor cursor(record.data(), record.size());
    SendOptionsLayout layout;
    cursor.i16();  // record code, ignored
    layout.firstWord = cursor.i32();
    layout.secondWord = cursor.i32();
    std::array<int16_t, 6> lengths{};
    for (auto& length : lengths) length = cursor.i16();
    for (size_t i = 0; i < lengths.size(); ++i) {
        // Skipped without moving the cursor. With fax lengths 2, 0, 3, 9, 4, 0 the 4 bytes right
        // after the third text are the subject; stepping over 9 bytes first would garble the
        // subject and the note.
        if (i == 3 && !fourthTextStored) continue;
        layout.texts[i] = cursor.text(lengths[i]);
    }
    return layout;
}

// The code is the caller's choice and decodeLayout ignores it. The part before the texts is 2 + 8
// + 12 = 22 bytes, the size DocumentReader reads first.
std::vector<uint8_t> encodeLayout(const SendOptionsLayout& layout, int16_t code) {
    RecordBuilder out;
    out.i16(code);
    out.i32(layout.firstWord);
    out.i32(layout.secondWord);
    for (const auto& text : layout.texts) out.i16(countedLength(text));
    for (const auto& text : layout.texts) out.text(text);
    return out.take();
}

}  // namespace

MailOptions decodeMailOptions(const std::vector<uint8_t>& record) {
    SendOptionsLayout layout = decodeLayout(record, true);
    MailOptions options;
    options.showDialog = layout.firstWord;
    options.attachViewer = layout.secondWord;
    options.profile = layout.texts[0];
    options.password = layout.texts[1];
    options.recipientNames = layout.texts[2];
    options.recipientAddresses = layout.texts[3];
    options.subject = layout.texts[4];
    options.note = layout.texts[5];
    return options;
}

FaxOptions decodeFaxOptions(const std::vector<uint8_t>& record) {
    SendOptionsLayout layout = decodeLayout(record, false);
    FaxOptions options;
    options.showDialog = layout.firstWord;
    options.profile = layout.texts[0];
    options.password = layout.texts[1];
    options.recipients = layout.texts[2];
    // texts[3] has no meaning in a fax record.
    options.subject = layout.texts[4];
    options.note = layout.texts[5];
    return options;
}

std::vector<uint8_t> encodeMailOptions(const MailOptions& options, int16_t code) {
    SendOptionsLayout layout;
    layout.firstWord = options.showDialog;
    layout.secondWord = options.attachViewer;
    layout.texts = {options.profile,        options.password,
                    options.recipientNames, options.recipientAddresses,
                    options.subject,        options.note};
    return encodeLayout(layout, code);
}

std::vector<uint8_t> encodeFaxOptions(const FaxOptions& options, int16_t code) {
    SendOptionsLayout layout;
    // The second word stays 0, and decodeFaxOptions does not pass it on, so a value found there in
    // a file is lost when the options are encoded again.
    layout.firstWord = options.showDialog;
    // The fourth slot is filled only to keep subject and note in slots 4 and 5, where
    // decodeFaxOptions looks for them.
    layout.texts = {options.profile, options.password, options.recipients,
                    std::string(),   options.subject,  options.note};
    return encodeLayout(layout, code);
}

}  // namespace zuvo
