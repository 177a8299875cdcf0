// The JSON check, compiled apart from the fuzz target so that the fuzzer's
// coverage counts the code under test and not the checker's own branches.
#pragma once

#include <string>

namespace zuvo::test {

bool isValidJson(const std::string& text);

}  // namespace zuvo::test
