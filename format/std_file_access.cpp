/*
 * Implements file access over C streams. A source measures its file once when opened and seeks
 * before each read, while a sink writes in sequence to a newly created file. Both own their stream
 * and close it when destroyed. Failures come back as null, false or a short count, not as
 * exceptions of their own.
 */
#include "format/std_file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#ifndef O_BINARY
// Where the flag is not defined, zero makes it a no-op in the open call.
#define O_BINARY 0
#endif

namespace zuvo {

namespace {

bool seekTo(std::FILE* file, int64_t offset) {
#ifdef _WIN32
    return _fseeki64(file, offset, SEEK_SET) == 0;
#else
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
#endif
}

// Leaves the position at the end, which is harmless because readAt seeks first.
int64_t tellEnd(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
#ifdef _WIN32
    return _ftelli64(file);
#else
    return static_cast<int64_t>(ftello(file));
#endif
}

// Closing twice is allowed, and writing after a close fails. The destructor drops the result of
// close, so a caller who must know that the data was written out has to call close itself.
class StdFileSink : public ByteSink {
  public:
    explicit StdFileSink(std::FILE* file) : file_(file) {}
    ~StdFileSink() override { close(); }
    bool write(const uint8_t* data, size_t len) override {
        return file_ != nullptr && std::fwrite(data, 1, len, file_) == len;
    }
    bool close() override {
        if (file_ == nullptr) return true;
        bool ok = std::fflush(file_) == 0;
        // fclose stands first so that the stream is released even when the flush failed.
        ok = std::fclose(file_) == 0 && ok;
        file_ = nullptr;
        return ok;
    }

  private:
    std::FILE* file_;
};

}  // namespace

std::unique_ptr<StdFileSource> StdFileSource::open(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return nullptr;
    int64_t size = tellEnd(file);
    if (size < 0) {
        std::fclose(file);
        return nullptr;
    }
    return std::unique_ptr<StdFileSource>(new StdFileSource(file, size));
}

StdFileSource::~StdFileSource() {
    std::fclose(file_);
}

size_t StdFileSource::readAt(int64_t offset, uint8_t* dst, size_t len) const {
    if (offset < 0 || offset >= size_ || !seekTo(file_, offset)) return 0;
    return std::fread(dst, 1, len, file_);
}

bool StdFileAccess::fileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == S_IFREG;
}

std::unique_ptr<ByteSource> StdFileAccess::openRead(const std::string& path) {
    return StdFileSource::open(path);
}

std::unique_ptr<ByteSink> StdFileAccess::createNew(const std::string& path) {
    // O_EXCL makes the existence check and the creation one step, so an existing file is refused,
    // not overwritten.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_BINARY, 0666);
    if (fd < 0) return nullptr;
    std::FILE* file = fdopen(fd, "wb");
    // Until fdopen succeeds no stream owns the descriptor, so it must be closed by hand.
    if (file == nullptr) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<StdFileSink>(file);
}

bool StdFileAccess::removeFile(const std::string& path) {
    return std::remove(path.c_str()) == 0;
}

}  // namespace zuvo
