#include "output/win32/spooler_job.h"

#include "win32/wide_text.h"

namespace zuvo {

SpoolerJob::~SpoolerJob() {
    if (started_) AbortDoc(dc_);
}

bool SpoolerJob::start(const std::string& name) {
    const std::u16string wideName = wideFromUtf8(name);
    DOCINFOW job{};
    job.cbSize = sizeof job;
    job.lpszDocName = wideChars(wideName);
    // No output file: the job goes to the printer's own port.
    started_ = StartDocW(dc_, &job) > 0;
    return started_;
}

bool SpoolerJob::endPage() {
    return EndPage(dc_) > 0;
}

bool SpoolerJob::end() {
    if (!started_) return false;
    if (EndDoc(dc_) <= 0) return false;
    started_ = false;
    return true;
}

}  // namespace zuvo
