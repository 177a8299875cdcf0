/*
 * Puts the header-only JSON parser behind one plain, separately compiled function.
 */
#include "tests/fuzz/json_check.h"

#include "tests/fuzz/json_syntax.h"

namespace zuvo::test {

bool isValidJson(const std::string& text) {
    return JsonSyntax::valid(text);
}

}  // namespace zuvo::test
