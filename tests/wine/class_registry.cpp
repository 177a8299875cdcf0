/*
 * Reads, writes and deletes keys under HKEY_CLASSES_ROOT, with a key handle opened and closed
 * inside each call. The guard class runs one removal from both its constructor and its destructor,
 * so whatever a test registers in between is deleted when the guard goes out of scope.
 */
#include "tests/wine/class_registry.h"

#include <windows.h>

#include "output/core/registration_texts.h"

namespace zuvo {

namespace {

// Both results are ignored, so a key that is already absent counts as removed.
void removeKey(HKEY root, const std::string& path) {
    RegDeleteTreeA(root, path.c_str());
    RegDeleteKeyA(root, path.c_str());
}

// HKEY_CLASSES_ROOT merges the machine's and the user's classes, so the user's own key is deleted
// by its path as well.
void removeRegistration() {
    for (const std::string key : {kDocumentExtension, kDocumentTypeName}) {
        removeClassKey(key);
        removeKey(HKEY_CURRENT_USER, "Software\\Classes\\" + key);
    }
}

}  // namespace

std::optional<std::string> classDefault(const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    char buffer[1024] = {};
    // One byte is held back: the zeroed last byte ends the string even if the stored value has no
    // NUL. A value over 1023 bytes fails the query and gives nothing.
    DWORD size = sizeof buffer - 1;
    DWORD type = 0;
    LONG status =
        RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
    return std::string(buffer);
}

bool classKeyExists(const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

bool setClassDefault(const std::string& path, const std::string& text) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return false;
    LONG status =
        RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>(text.size() + 1));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

void removeClassKey(const std::string& path) {
    removeKey(HKEY_CLASSES_ROOT, path);
}

RegistrationRemoved::RegistrationRemoved() {
    removeRegistration();
}

RegistrationRemoved::~RegistrationRemoved() {
    removeRegistration();
}

}  // namespace zuvo
