/*
 * Ties the document extension to its open and print commands in the registry's classes root, and
 * reads the tie back. The extension's default value names a document type, and the commands are
 * default values of keys below that type's key. Registering writes this chain from the extension
 * down, and the settings report follows it in the same direction. Both directions open keys
 * through CreateRegKey, so a read also needs full access and creates a key that is absent.
 */
#include "output/win32/file_type_registry.h"

#include <optional>

#include "output/core/registration_texts.h"
#include "win32/registry_text.h"
#include "win32/wide_text.h"

namespace zuvo {

namespace {

// The key's default value; nothing when it is absent, not text, or longer
// than the buffer it is read into.
std::optional<std::string> readDefaultValue(HKEY key) {
    return readRegistryText(key, nullptr, kRegistryValueBuffer);
}

bool setDefaultValue(const std::string& path, const std::string& text) {
    UniqueRegKey key = CreateRegKey(HKEY_CLASSES_ROOT, path);
    if (!key) return false;
    SetRegString(key, nullptr, text);
    return true;
}

// The two failures give different texts, so the report can tell a key that could not be had from
// one whose default value could not be read.
std::string commandText(const std::string& path) {
    UniqueRegKey key = CreateRegKey(HKEY_CLASSES_ROOT, path);
    if (!key) return kCommandMissing;
    return readDefaultValue(key.get()).value_or(kCommandUnreadable);
}

}  // namespace

UniqueRegKey CreateRegKey(HKEY parent, const std::string& path) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    // The call's class parameter is a pointer to non-const text, so it gets a writable array
    // instead of a literal.
    wchar_t emptyClass[] = L"";
    const std::u16string widePath = wideFromUtf8(path);
    if (RegCreateKeyExW(parent, wideChars(widePath), 0, emptyClass, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, &disposition) != ERROR_SUCCESS)
        return UniqueRegKey();
    return UniqueRegKey(key);
}

void CloseRegKey(UniqueRegKey& key) {
    key.reset();
}

LONG SetRegString(const UniqueRegKey& key, const char* valueName, const std::string& text) {
    return writeRegistryText(key.get(), valueName, text);
}

bool RegisterFileType(const std::string& programPath) {
    const std::string open = openCommand(programPath);
    const std::string print = printCommand(programPath);
    const std::string typeName = kDocumentTypeName;
    return setDefaultValue(kDocumentExtension, typeName) && setDefaultValue(typeName, typeName) &&
           setDefaultValue(typeName + kOpenCommandKey, open) &&
           setDefaultValue(typeName + kPrintCommandKey, print);
}

bool IsFileTypeRegistered() {
    UniqueRegKey key = CreateRegKey(HKEY_CLASSES_ROOT, kDocumentExtension);
    if (!key) return false;
    std::optional<std::string> value = readDefaultValue(key.get());
    return value && registersExtension(*value);
}

std::string registrySettingsText() {
    UniqueRegKey key = CreateRegKey(HKEY_CLASSES_ROOT, kDocumentExtension);
    if (!key) return kNoExtensionEntryMessage;
    const std::optional<std::string> typeName = readDefaultValue(key.get());
    // The type name is already copied out, so this key need not stay open while the command keys
    // are opened.
    CloseRegKey(key);
    if (!typeName) return kExtensionUnreadableMessage;
    // The same test as in IsFileTypeRegistered; both command paths below are built on this name.
    if (!registersExtension(*typeName)) return kNoExtensionEntryMessage;
    return registrationReport(*typeName, commandText(*typeName + kOpenCommandKey),
                              commandText(*typeName + kPrintCommandKey));
}

}  // namespace zuvo
