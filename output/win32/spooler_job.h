// One print job on a printer device context, as the spooler runs it. A job
// that is let go before it ended is aborted, so that a step the spooler
// refused leaves nothing half-printed behind.
#pragma once

#include <windows.h>

#include <string>

namespace zuvo {

class SpoolerJob {
  public:
    // dc must outlive the job.
    explicit SpoolerJob(HDC dc) : dc_(dc) {}
    ~SpoolerJob();
    SpoolerJob(const SpoolerJob&) = delete;
    SpoolerJob& operator=(const SpoolerJob&) = delete;

    // Starts the job under that name (UTF-8); false when the spooler refused it.
    bool start(const std::string& name);
    // Ends the page the renderer started; false when the spooler refused.
    bool endPage();
    // Ends the job; false when the spooler refused, and the job is aborted.
    bool end();

  private:
    HDC dc_;
    bool started_ = false;
};

}  // namespace zuvo
