/*
 * Assembles a mail message from parallel ";"-separated lists, matching their fields by index. The
 * paths are split before the note is built, because the note needs one space for each listed path
 * and the attachment positions are then counted back from the note's end. Names decide how many
 * recipients there are, and paths decide how many attachments are considered.
 */
#include "output/core/mail_message.h"

#include <cstdio>

#include "format/document_header.h"
#include "format/plain_text.h"
#include "format/unicode_text.h"

namespace zuvo {

namespace {

// An index past the end gives an empty text, so a list shorter than its partner is no error.
std::string field(const std::vector<std::string>& fields, size_t i, size_t most) {
    return i < fields.size() ? fields[i].substr(0, most) : std::string();
}

// The same for UTF-8 text, cut before the character that does not fit.
std::string utf8Field(const std::vector<std::string>& fields, size_t i, size_t most) {
    return i < fields.size() ? utf8Prefix(fields[i], most) : std::string();
}

}  // namespace

std::string mailDateText(const LocalTime& t) {
    char text[32] = {};
    // In-range values take 19 characters; snprintf cuts anything longer to fit the buffer.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%02d", t.month, t.day, t.year,
                  t.hour, t.minute, t.second);
    return text;
}

std::vector<std::string> listFields(const std::string& list) {
    std::vector<std::string> fields;
    // A blank list must give no field at all, otherwise blank paths would still add a space to the
    // note.
    if (trimSpaces(list).empty()) return fields;
    size_t start = 0;
    for (;;) {
        size_t separator = list.find(';', start);
        fields.push_back(list.substr(start, separator - start));
        if (separator == std::string::npos) break;
        start = separator + 1;
    }
    return fields;
}

MailMessage buildMailMessage(const std::string& subject, const std::string& note,
                             const std::string& addresses, const std::string& names,
                             const std::string& paths, const std::string& fileNames,
                             const LocalTime& now,
                             const std::function<bool(const std::string&)>& fileExists) {
    MailMessage message;
    message.subject = trimSpaces(subject).substr(0, kMailSubjectMax);
    const std::vector<std::string> pathFields = listFields(paths);
    // One space per listed attachment, found or not.
    message.note =
        (trimSpaces(note) + "\r\n" + std::string(pathFields.size(), ' ')).substr(0, kMailNoteMax);
    message.dateReceived = mailDateText(now);

    const std::vector<std::string> nameFields = listFields(names);
    const std::vector<std::string> addressFields = listFields(addresses);
    // A name without an address gets an empty one, and addresses beyond the last name are dropped.
    for (size_t i = 0; i < nameFields.size(); ++i)
        message.recipients.push_back({field(nameFields, i, kMailRecipientTextMax),
                                      field(addressFields, i, kMailRecipientTextMax)});

    const std::vector<std::string> fileNameFields = listFields(fileNames);
    // This counts listed paths, not found ones, to match the spaces in the note.
    const size_t k = pathFields.size();
    const int64_t length = static_cast<int64_t>(message.note.size());
    for (size_t i = 0; i < k; ++i) {
        std::string path = utf8Field(pathFields, i, kMailPathMax);
        // The path tested is the already cut one, the same that is attached. A missing file keeps
        // its space: with note "Hi" and three paths the note has 7 characters and the spaces sit
        // at 4, 5 and 6, so the third attachment gets 6 even when the second is skipped.
        if (!fileExists(path)) continue;
        // Attachment i + 1 of k: its space is the (k - i)-th from the end.
        int64_t position = length - 1 - static_cast<int64_t>(k - (i + 1));
        // The clamp to zero matters only beyond 32767 listed paths; up to there the note has at
        // least as many characters as there are paths.
        message.attachments.push_back({path, utf8Field(fileNameFields, i, kMailFileNameMax),
                                       static_cast<uint32_t>(position < 0 ? 0 : position)});
    }
    return message;
}

}  // namespace zuvo
