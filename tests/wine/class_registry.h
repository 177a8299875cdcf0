// The classes root of the registry as the shell reads it, for the tests of
// the .zuv registration; Wine shares it between every process of the prefix.
#pragma once

#include <optional>
#include <string>

namespace zuvo {

// The default value (a REG_SZ) of a key under the classes root; nothing when
// the key or such a value is absent.
std::optional<std::string> classDefault(const std::string& path);
bool classKeyExists(const std::string& path);
// Sets a key's default value, making the key when it is missing.
bool setClassDefault(const std::string& path, const std::string& text);
// Removes a key with everything below it.
void removeClassKey(const std::string& path);

// No registration of .zuv (its extension and type keys, the machine's and the
// user's) while it lives and after it: viewers started meanwhile register
// silently, and no later test finds a command naming a program that is gone.
class RegistrationRemoved {
  public:
    RegistrationRemoved();
    ~RegistrationRemoved();
    RegistrationRemoved(const RegistrationRemoved&) = delete;
    RegistrationRemoved& operator=(const RegistrationRemoved&) = delete;
};

}  // namespace zuvo
