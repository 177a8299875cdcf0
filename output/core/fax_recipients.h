// Fax recipients: the mail system's fax transport knows a fax address by
// its "FAX:" prefix. The rules for the stored list, the fax dialog's list
// entries ("name@number") and the list the dialog sends.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zuvo {

constexpr char kFaxPrefix[] = "FAX:";
constexpr char kFaxNeedsNameAndNumber[] = "You must provide both a name and a fax number";
constexpr char kFaxNeedsRecipient[] =
    "You must provide at least one fax recipient in order to continue.";

// Every entry gains the prefix unless its first four characters are it in
// any letter case; an empty list counts as one empty entry.
std::string normalizeFaxRecipients(const std::string& recipients);

// What the dialog's list shows for the stored list: each entry cut to 199
// characters, an exact upper-case prefix removed, blank ones left out.
std::vector<std::string> faxListEntries(const std::string& recipients);

// name "@" number for the list, or nothing when either is blank.
std::optional<std::string> faxListEntry(const std::string& name, const std::string& number);

// The list the dialog sends: each entry with the prefix, in list order.
std::string faxRecipientsFromList(const std::vector<std::string>& entries);

}  // namespace zuvo
