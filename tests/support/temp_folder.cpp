/*
 * Makes a uniquely named folder when the object is built and deletes it with its contents when the
 * object is destroyed.
 */
#include "support/temp_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace support {

TempFolder::TempFolder(std::string_view what) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("runway-" + std::string(what) + "-XXXXXX"))
            .string();
    // On success mkdtemp has overwritten the X's in place, so pattern then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) {
        // Every test below would write somewhere it should not: stop here instead.
        throw std::runtime_error("cannot make a temporary folder " + pattern + ": " +
                                 std::strerror(errno));
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace support
