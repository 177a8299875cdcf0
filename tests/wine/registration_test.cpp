// The file-type registration against Wine's registry, in process.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "output/core/registration_texts.h"
#include "output/win32/file_type_registry.h"
#include "win32/registry_text.h"

namespace zuvo {
namespace {

const std::string kTypeName = kDocumentTypeName;
const std::string kProgram = "C:\\Program Files\\zuvo viewer\\zuvo.exe";

void removeKey(const std::string& path) {
    RegDeleteTreeA(HKEY_CLASSES_ROOT, path.c_str());
    RegDeleteKeyA(HKEY_CLASSES_ROOT, path.c_str());
}

// An existing key under the classes root, opened without creating it.
UniqueRegKey openForReading(const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return UniqueRegKey();
    return UniqueRegKey(key);
}

// The default value of a key under the classes root; nothing when the key
// or the value is absent.
std::optional<std::string> defaultValue(const std::string& path) {
    UniqueRegKey key = openForReading(path);
    if (!key) return std::nullopt;
    return readRegistryText(key.get(), nullptr, 1023);
}

bool keyExists(const std::string& path) {
    return openForReading(path).valid();
}

void setDefault(const std::string& path, const std::string& text) {
    UniqueRegKey key = CreateRegKey(HKEY_CLASSES_ROOT, path);
    ASSERT_TRUE(key);
    SetRegString(key, nullptr, text);
    CloseRegKey(key);
    EXPECT_FALSE(key);
}

class FileTypeRegistry : public testing::Test {
  protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() {
        removeKey(kDocumentExtension);
        removeKey(kTypeName);
    }
};

TEST_F(FileTypeRegistry, RegisteringWritesTheFourKeysWithTheQuotedPath) {
    ASSERT_TRUE(RegisterFileType(kProgram));
    EXPECT_EQ(defaultValue(".zuv"), kTypeName);
    EXPECT_EQ(defaultValue(kTypeName), kTypeName);
    EXPECT_EQ(defaultValue(kTypeName + "\\shell\\open\\command"),
              "\"C:\\Program Files\\zuvo viewer\\zuvo.exe\" %1");
    EXPECT_EQ(defaultValue(kTypeName + "\\shell\\print\\command"),
              "\"C:\\Program Files\\zuvo viewer\\zuvo.exe\" -PA %1");
    EXPECT_TRUE(IsFileTypeRegistered());
    // Twice gives the same.
    ASSERT_TRUE(RegisterFileType(kProgram));
    EXPECT_EQ(defaultValue(kTypeName + "\\shell\\print\\command"),
              "\"C:\\Program Files\\zuvo viewer\\zuvo.exe\" -PA %1");
}

// A program in a folder no ANSI code page holds is registered by its own
// name, so that opening a document starts that program.
TEST_F(FileTypeRegistry, AProgramPathInAnyScriptIsRegisteredWhole) {
    const std::string program =
        "C:\\Users\\\xC5\x81ukasz\\\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD"
        "\xD1\x82\xD1\x8B\\\xE5\xA0\xB1\xE5\x91\x8A\\zuvo.exe";  // Łukasz\Документы\報告
    ASSERT_TRUE(RegisterFileType(program));
    EXPECT_EQ(defaultValue(kTypeName + "\\shell\\open\\command"), "\"" + program + "\" %1");
    EXPECT_EQ(defaultValue(kTypeName + "\\shell\\print\\command"), "\"" + program + "\" -PA %1");
    EXPECT_EQ(registrySettingsText(),
              "Registry Settings for the .zuv extension\r\rProgram Name: " + kTypeName +
                  "\rOpen: \"" + program + "\" %1\rPrint: \"" + program + "\" -PA %1");
}

TEST_F(FileTypeRegistry, CheckingLeavesAnEmptyExtensionKeyBehind) {
    ASSERT_FALSE(keyExists(".zuv"));
    EXPECT_FALSE(IsFileTypeRegistered());
    EXPECT_TRUE(keyExists(".zuv"));
    EXPECT_EQ(defaultValue(".zuv"), std::nullopt);
    EXPECT_EQ(registrySettingsText(), kExtensionUnreadableMessage);
}

TEST_F(FileTypeRegistry, BlankValuesAreNotARegistration) {
    setDefault(".zuv", "   ");
    EXPECT_FALSE(IsFileTypeRegistered());
    EXPECT_EQ(registrySettingsText(), kNoExtensionEntryMessage);
    setDefault(".zuv", "");
    EXPECT_FALSE(IsFileTypeRegistered());
}

TEST_F(FileTypeRegistry, ReportShowsEachCommandOrWhyItIsMissing) {
    ASSERT_TRUE(RegisterFileType(kProgram));
    EXPECT_EQ(registrySettingsText(),
              "Registry Settings for the .zuv extension\r\rProgram Name: " + kTypeName +
                  "\rOpen: \"C:\\Program Files\\zuvo viewer\\zuvo.exe\" %1\rPrint: \"C:\\Program "
                  "Files\\zuvo viewer\\zuvo.exe\" -PA %1");
    // The print command gone: its key comes back empty, and its line says so.
    removeKey(kTypeName + "\\shell\\print\\command");
    EXPECT_EQ(registrySettingsText(),
              "Registry Settings for the .zuv extension\r\rProgram Name: " + kTypeName +
                  "\rOpen: \"C:\\Program Files\\zuvo viewer\\zuvo.exe\" %1\rPrint: Unable to "
                  "open key");
}

// A value longer than the 299-character buffer it is read into cannot be read.
TEST_F(FileTypeRegistry, OverlongValuesCountAsUnreadable) {
    setDefault(".zuv", std::string(400, 'x'));
    EXPECT_FALSE(IsFileTypeRegistered());
    EXPECT_EQ(registrySettingsText(), kExtensionUnreadableMessage);
}

}  // namespace
}  // namespace zuvo
