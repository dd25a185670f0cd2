// runway-qa: the bulk QA client's command (see qatools/QaCommand.h).

#include <iostream>
#include <string_view>
#include <vector>

#include "qatools/QaCommand.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return qatools::RunQaCommand(args, std::cout);
}
