// zuvoinfo FILE: the structure of a zuvo document as JSON on standard output.
#include <iostream>
#include <string>
#include <vector>

#include "tools/zuvoinfo_command.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    return zuvo::runZuvoInfo(args, std::cout, std::cerr);
}
