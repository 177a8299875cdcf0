#include "output/win32/spooler_job.h"

namespace zuvo {

SpoolerJob::~SpoolerJob() {
    if (started_) AbortDoc(dc_);
}

bool SpoolerJob::start(const std::string& name) {
    DOCINFOA job{};
    job.cbSize = sizeof job;
    job.lpszDocName = name.c_str();
    // No output file: the job goes to the printer's own port.
    started_ = StartDocA(dc_, &job) > 0;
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
