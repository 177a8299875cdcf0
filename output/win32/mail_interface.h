// The system's mail interface (Simple MAPI in mapi32.dll): loading it,
// logging on, sending one message and logging off. E-mail and fax share it;
// the library is loaded within one operation and released at its end.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace zuvo {

using MailSession = ULONG_PTR;

// Loads mapi32.dll from the system directory (a copy in the current or the
// program's folder is never picked up); a loaded library is reused.
bool loadMailLibrary();
void freeMailLibrary();

// A new session, shown the mail system's logon when it needs one; 0 for
// none (no library, no function, or the logon left none).
MailSession mailLogon(const std::string& profile, const std::string& password);
void mailLogoff(MailSession session);

// Sends one message; the four lists are ";"-separated. Subject, note, names
// and addresses are ANSI, as documents carry them; the attachments' paths
// and shown names are UTF-8, so that they can be in any script. Sent with
// MAPISendMailW where the mail library has it, else with MAPISendMail and
// each path the code page cannot hold in its short 8.3 form. The call's
// result (0 also when there is no such function).
ULONG mailSend(MailSession session, const std::string& subject, const std::string& note,
               const std::string& addresses, const std::string& names, const std::string& paths,
               const std::string& fileNames, bool showDialog);

}  // namespace zuvo
