/*
 * Words the failures of mail and fax sending and makes the small decisions around a send: whether
 * a result is reported, whether the dialog appears and whether a document needs packaging. The
 * functions keep no state and depend only on their arguments.
 */
#include "output/core/mail_texts.h"

#include "format/document_header.h"
#include "format/plain_text.h"

namespace zuvo {

std::string mailPackageFailureMessage(int16_t status) {
    return "Can't creating self extracting viewer file as email attachment. Status =" +
           std::to_string(status);
}

std::string mailFailureMessage(unsigned long result) {
    return "Unable to send document. Mapi failure error = " + std::to_string(result);
}

std::string faxFailureMessage(unsigned long result) {
    return "Unable to fax document. Mapi failure error = " + std::to_string(result);
}

bool mailResultIsFailure(unsigned long result) {
    // Results 0 and 1 stay silent; 2 and above are reported.
    return result != 0 && result != kMailUserAbort;
}

bool mailShowsDialog(bool hasRecord, const std::string& names, const std::string& addresses,
                     int32_t showDialog) {
    // Blank names or addresses force the dialog even when showDialog is 0.
    if (!hasRecord || trimSpaces(names).empty() || trimSpaces(addresses).empty()) return true;
    return showDialog != 0;
}

bool documentIsProgramFile(const std::string& documentName) {
    std::string name = trimSpaces(documentName);
    // This guards the subtraction below, which would wrap for a shorter name. A bare ".exe"
    // passes.
    if (name.size() < 4) return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return end == ".EXE";
}

}  // namespace zuvo
