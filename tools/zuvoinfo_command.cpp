#include "tools/zuvoinfo_command.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "format/document_header.h"
#include "format/std_file_access.h"
#include "tools/document_json.h"

namespace zuvo {

namespace {

constexpr char kUsage[] =
    "usage: zuvoinfo FILE\n"
    "Prints the structure of a zuvo document (.zuv) or of the document inside a\n"
    "self-extracting viewer as JSON: header, bookmarks, mail and fax options,\n"
    "interface texts, and every page with its setup and records.\n";

int fail(std::ostream& err, const std::string& message) {
    err << "zuvoinfo: " << message << '\n';
    return kInfoFailure;
}

}  // namespace

int runZuvoInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        out << kUsage;
        return kInfoSuccess;
    }
    // One file name; "--" lets a name start with a dash.
    std::string path;
    if (args.size() == 1 && !(args[0].size() > 1 && args[0][0] == '-')) path = args[0];
    if (args.size() == 2 && args[0] == "--") path = args[1];
    if (path.empty()) {
        err << kUsage;
        return kInfoUsage;
    }

    errno = 0;
    std::unique_ptr<StdFileSource> file = StdFileSource::open(path);
    if (!file) return fail(err, "cannot open " + path + ": " + std::strerror(errno));
    // A file that opens but cannot be read (a directory, a device error) would
    // otherwise look like an empty file.
    uint8_t probe[kHeaderSize];
    size_t expected = static_cast<size_t>(std::min<int64_t>(file->size(), kHeaderSize));
    errno = 0;
    if (file->readAt(0, probe, expected) != expected) {
        return fail(
            err, "cannot read " + path + ": " + (errno != 0 ? std::strerror(errno) : "read error"));
    }

    // Nothing is written unless the header is a document's.
    if (writeDocumentJson(*file, out) == DocumentJsonResult::NotADocument) {
        return fail(err, path + " is not a zuvo document (version is not \"300A\")");
    }
    out.flush();
    if (!out) return fail(err, "cannot write the output");
    return kInfoSuccess;
}

}  // namespace zuvo
