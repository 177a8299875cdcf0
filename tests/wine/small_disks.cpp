/*
 * Takes the test drives from environment variables and points the temporary-folder variables
 * elsewhere for an object's lifetime, reading variables for both through one helper.
 */
#include "tests/wine/small_disks.h"

#include <windows.h>

#include <vector>

namespace zuvo {

namespace {

std::string environment(const char* name, bool& had) {
    std::vector<char> value(32768, '\0');
    DWORD length = GetEnvironmentVariableA(name, value.data(), static_cast<DWORD>(value.size()));
    // A length of 0 means unset or empty, and one not below the buffer's size means the value did
    // not fit; both count as not had.
    had = length > 0 && length < value.size();
    return had ? std::string(value.data(), length) : std::string();
}

bool driveExists(const std::string& drive) {
    // The backslash makes it the root: "Q:" alone would mean the current directory on that drive.
    DWORD attributes = GetFileAttributesA((drive + "\\").c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool findSmallDisks(SmallDisks& disks, std::string& error) {
    bool had = false;
    disks.full = environment(kFullDriveVariable, had);
    disks.readOnly = environment(kReadOnlyDriveVariable, had);
    for (const std::string* drive : {&disks.full, &disks.readOnly}) {
        if (drive->empty() || !driveExists(*drive)) {
            error = std::string("no small disks: ") + kFullDriveVariable + " and " +
                    kReadOnlyDriveVariable + " must name the drives small_disks.sh set up";
            return false;
        }
    }
    return true;
}

TemporaryFolderSetting::TemporaryFolderSetting(const std::string& folder) {
    for (Saved* saved : {&tmp_, &temp_}) {
        saved->value = environment(saved->name, saved->had);
        SetEnvironmentVariableA(saved->name, folder.c_str());
    }
}

TemporaryFolderSetting::~TemporaryFolderSetting() {
    // A null value removes the variable, so one that was not there before is gone again.
    for (const Saved* saved : {&tmp_, &temp_})
        SetEnvironmentVariableA(saved->name, saved->had ? saved->value.c_str() : nullptr);
}

}  // namespace zuvo
