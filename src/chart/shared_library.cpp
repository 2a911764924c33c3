#include "chart/shared_library.h"

#include <dlfcn.h>

namespace plotmere {

SharedLibrary::SharedLibrary(const std::string& soname, const std::string& package)
    : handle_(dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL)), soname_(soname), package_(package) {
  if (handle_ == nullptr) {
    throw LibraryMissing("cannot load " + soname + ": install the Debian package " + package);
  }
}

void* SharedLibrary::Symbol(const char* name) const {
  void* symbol = dlsym(handle_, name);
  if (symbol == nullptr) {
    throw LibraryMissing(soname_ + " has no " + name + ": install a newer " + package_);
  }
  return symbol;
}

}  // namespace plotmere
