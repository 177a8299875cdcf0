// make_samples DIR          writes the sample documents (invoice.zuv) into DIR
// make_samples --seeds DIR  writes the fuzz target's seed corpus into DIR
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "format/std_file_access.h"
#include "format/viewer_package.h"
#include "tools/sample_documents.h"

namespace {

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing before the test brings a failed write of still buffered bytes into the stream state.
    // A failed open shows there too.
    out.close();
    if (!out) std::cerr << "make_samples: cannot write " << path << '\n';
    return static_cast<bool>(out);
}

bool writeSamples(const std::string& dir) {
    return writeFile(dir + "/invoice.zuv", zuvo::invoiceDocument(2));
}

// A self-extracting viewer around the invoice seed, with a small stand-in
// for the viewer's program file as its stub.
bool writePackageSeed(const std::string& dir) {
    // writeViewerPackage takes its stub as a path, so the bytes go through a temporary file in the
    // same directory. It also reads invoice.zuv from there, which is why writeSeeds calls this
    // after its loop.
    const std::string stub = dir + "/stub.tmp";
    const std::string package = dir + "/invoice-package.exe";
    std::vector<uint8_t> stubBytes = {'M', 'Z', 0x90, 0};
    stubBytes.resize(512, 0xcc);
    if (!writeFile(stub, stubBytes)) return false;
    zuvo::StdFileAccess files;
    // Clears away a package from an earlier run; the result is ignored, since there may be none.
    files.removeFile(package);
    int16_t status = zuvo::writeViewerPackage(files, dir + "/invoice.zuv", stub, package);
    // Removed before the status is tested, so the temporary file goes on success and on failure
    // alike.
    files.removeFile(stub);
    if (status != zuvo::kPackageWritten) {
        std::cerr << "make_samples: " << zuvo::packageStatusMessage(status) << package << '\n';
        return false;
    }
    return true;
}

bool writeSeeds(const std::string& dir) {
    for (const zuvo::SampleFile& seed : zuvo::fuzzSeedDocuments()) {
        if (!writeFile(dir + "/" + seed.name, seed.bytes)) return false;
    }
    return writePackageSeed(dir);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool ok;
    // A lone argument with a leading dash is not taken as a directory: --seeds without DIR prints
    // the usage.
    if (args.size() == 1 && args[0][0] != '-') {
        ok = writeSamples(args[0]);
    } else if (args.size() == 2 && args[0] == "--seeds") {
        ok = writeSeeds(args[1]);
    } else {
        std::cerr << "usage: make_samples DIR | make_samples --seeds DIR\n";
        return 2;
    }
    // Exit code 1 means that writing failed, 2 that the arguments were wrong.
    return ok ? 0 : 1;
}
