// What e-mail and fax tell the user, and which attachment and dialog a
// message gets.
#pragma once

#include <cstdint>
#include <string>

namespace zuvo {

constexpr char kNoMailSessionMessage[] = "Unable to obtain mapi session handle";
constexpr char kNoTempPackageNameMessage[] =
    "Unable to create exe attachment. Can't obtain temp .exe name for sending.";
constexpr unsigned long kMailUserAbort = 1;

// "Can't creating self extracting viewer file as email attachment. Status =-4".
std::string mailPackageFailureMessage(int16_t status);
// "Unable to send document. Mapi failure error = 2"; the fax's own wording.
std::string mailFailureMessage(unsigned long result);
std::string faxFailureMessage(unsigned long result);

// Whether a send result is reported: neither success nor a cancelled dialog.
bool mailResultIsFailure(unsigned long result);

// Whether the mail system's dialog shows: always when the record is absent
// or does not name both recipients' names and addresses.
bool mailShowsDialog(bool hasRecord, const std::string& names, const std::string& addresses,
                     int32_t showDialog);

// A document that is itself a program file (a self-extracting viewer) is
// attached as it is, with no package built.
bool documentIsProgramFile(const std::string& documentName);

}  // namespace zuvo
