#pragma once
// A shared library opened at run time, so that only the commands that need it pay for loading it.
// It stays loaded until the program ends: GLib, which librsvg brings, cannot be unloaded.

#include <stdexcept>
#include <string>

namespace plotmere {

class LibraryMissing : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SharedLibrary {
 public:
  // Throws LibraryMissing, naming the Debian package to install, when `soname` cannot be loaded.
  SharedLibrary(const std::string& soname, const std::string& package);

  // The function `name`, looked up in the library and the libraries it loaded. Throws
  // LibraryMissing when it has none (a version too old).
  template <typename Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(Symbol(name));
  }

 private:
  void* Symbol(const char* name) const;

  void* handle_ = nullptr;
  std::string soname_;
  std::string package_;
};

}  // namespace plotmere
