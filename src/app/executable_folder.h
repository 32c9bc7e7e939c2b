#pragma once

#include <string>

namespace dd {

// The folder of the running program's file, ending in '/'; "" when it cannot be told.
std::string ExecutableFolder();

}  // namespace dd
