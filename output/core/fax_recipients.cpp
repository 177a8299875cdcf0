/*
 * Converts fax recipients between the stored list, the dialog's entries and the list that is sent.
 * Splitting keeps empty entries, and each caller decides what they mean: normalizeFaxRecipients
 * prefixes them, faxListEntries drops them.
 */
#include "output/core/fax_recipients.h"

#include "format/document_header.h"
#include "format/plain_text.h"

namespace zuvo {

namespace {

constexpr size_t kPrefixLength = 4;
constexpr size_t kEntryMax = 199;
constexpr size_t kListEntryMax = 399;

std::vector<std::string> entriesOf(const std::string& list) {
    std::vector<std::string> entries;
    size_t start = 0;
    for (;;) {
        size_t separator = list.find(';', start);
        // Without a further separator the subtraction gives a huge length, which substr limits to
        // the rest of the list. "a;;b" gives "a", "" and "b".
        entries.push_back(list.substr(start, separator - start));
        if (separator == std::string::npos) return entries;
        start = separator + 1;
    }
}

bool hasPrefixAnyCase(const std::string& entry) {
    if (entry.size() < kPrefixLength) return false;
    for (size_t i = 0; i < kPrefixLength; ++i) {
        char c = entry[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != kFaxPrefix[i]) return false;
    }
    return true;
}

}  // namespace

std::string normalizeFaxRecipients(const std::string& recipients) {
    std::string out;
    bool first = true;
    for (const std::string& entry : entriesOf(recipients)) {
        if (!first) out += ';';
        first = false;
        // An existing prefix keeps its letter case: "a;fax:b" becomes "FAX:a;fax:b", and an empty
        // list becomes "FAX:".
        out += hasPrefixAnyCase(entry) ? entry : kFaxPrefix + entry;
    }
    return out;
}

std::vector<std::string> faxListEntries(const std::string& recipients) {
    std::vector<std::string> entries;
    for (std::string entry : entriesOf(recipients)) {
        entry = entry.substr(0, kEntryMax);
        // The cut comes first, so at most 195 characters follow a removed prefix.
        if (entry.compare(0, kPrefixLength, kFaxPrefix) == 0) entry.erase(0, kPrefixLength);
        // Trimming only serves the blank test; the entry keeps its own spaces.
        if (!trimSpaces(entry).empty()) entries.push_back(entry);
    }
    return entries;
}

std::optional<std::string> faxListEntry(const std::string& name, const std::string& number) {
    std::string n = trimSpaces(name.substr(0, kEntryMax));
    std::string f = trimSpaces(number.substr(0, kEntryMax));
    if (n.empty() || f.empty()) return std::nullopt;
    // Two parts of at most 199 characters and the "@" make 399, so this limit is just reached,
    // never exceeded.
    return (n + "@" + f).substr(0, kListEntryMax);
}

std::string faxRecipientsFromList(const std::vector<std::string>& entries) {
    std::string out;
    // The parentheses make the right side a std::string first; two plain character pointers could
    // not be added.
    for (const std::string& entry : entries) out += (out.empty() ? "" : ";") + (kFaxPrefix + entry);
    return out;
}

}  // namespace zuvo
