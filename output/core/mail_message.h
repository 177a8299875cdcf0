// The mail message handed to the system's mail interface, built from the
// ";"-separated lists the viewer keeps: subject, note with one trailing
// space per attachment, date, recipients taken pairwise and the attachments
// that exist, each with the position of its own space in the note.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zuvo {

constexpr size_t kMailSubjectMax = 999;
constexpr size_t kMailNoteMax = 32767;
constexpr size_t kMailRecipientTextMax = 299;
constexpr size_t kMailPathMax = 299;
constexpr size_t kMailFileNameMax = 99;

struct MailRecipient {
    std::string name;
    std::string address;
};

struct MailAttachment {
    std::string path;
    std::string fileName;
    uint32_t position;  // of its own space at the end of the note, from 0
};

struct MailMessage {
    std::string subject;
    std::string note;
    std::string dateReceived;
    std::vector<MailRecipient> recipients;
    std::vector<MailAttachment> attachments;
};

struct LocalTime {
    int year, month, day, hour, minute, second;
};

// "MM-DD-YYYY HH:MM:SS".
std::string mailDateText(const LocalTime& time);

// The fields of a ";"-separated list; none for a blank list. An empty
// field between separators stays an empty field.
std::vector<std::string> listFields(const std::string& list);

// Builds the message; fileExists decides which attachments go with it.
// Paths and file names are UTF-8 (cut between characters), the other texts
// ANSI.
MailMessage buildMailMessage(const std::string& subject, const std::string& note,
                             const std::string& addresses, const std::string& names,
                             const std::string& paths, const std::string& fileNames,
                             const LocalTime& now,
                             const std::function<bool(const std::string&)>& fileExists);

}  // namespace zuvo
