// The disks of the fault tests as a Windows program sees them: drive letters
// that small_disks.sh mapped onto a tmpfs that is full but for a few KiB and
// one mounted read-only, named to the test by ZUVO_FULL_DRIVE and
// ZUVO_READ_ONLY_DRIVE (e.g. "Q:").
#pragma once

#include <string>

namespace zuvo {

constexpr char kFullDriveVariable[] = "ZUVO_FULL_DRIVE";
constexpr char kReadOnlyDriveVariable[] = "ZUVO_READ_ONLY_DRIVE";
// What the full disk holds before a test writes to it.
constexpr char kFullDiskListing[] = "filler";

struct SmallDisks {
    std::string full;      // "Q:", no backslash
    std::string readOnly;  // "R:"
};

// False, with the reason in error, when the variables name no drives that
// exist: the test then runs without its fixture.
bool findSmallDisks(SmallDisks& disks, std::string& error);

// Sets TMP and TEMP, the temporary folder of this process and of the
// programs it starts, for its lifetime; puts back what was there.
class TemporaryFolderSetting {
  public:
    explicit TemporaryFolderSetting(const std::string& folder);
    ~TemporaryFolderSetting();
    TemporaryFolderSetting(const TemporaryFolderSetting&) = delete;
    TemporaryFolderSetting& operator=(const TemporaryFolderSetting&) = delete;

  private:
    struct Saved {
        const char* name;
        bool had = false;
        std::string value;
    };
    Saved tmp_{"TMP", false, {}};
    Saved temp_{"TEMP", false, {}};
};

}  // namespace zuvo
