#pragma once
// A failure of what the program was asked to do, its message saying what went wrong and with
// which file. The command line reports it and exits with status 1.

#include <stdexcept>

namespace plotmere {

class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace plotmere
