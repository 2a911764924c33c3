#include "support/scoped_environment.h"

#include <stdlib.h>

namespace plotmere::test {

ScopedEnvironment::~ScopedEnvironment() {
  // Last set, first put back, so a variable set twice gets its first value again.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    if (it->second) {
      setenv(it->first.c_str(), it->second->c_str(), 1);
    } else {
      unsetenv(it->first.c_str());
    }
  }
}

void ScopedEnvironment::Set(const std::string& name, const char* value) {
  const char* before = getenv(name.c_str());
  saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
  if (value) {
    setenv(name.c_str(), value, 1);
  } else {
    unsetenv(name.c_str());
  }
}

ScopedLocale::ScopedLocale(int category)
    : category_(category), saved_(std::setlocale(category, nullptr)) {}

ScopedLocale::~ScopedLocale() {
  std::setlocale(category_, saved_.c_str());
}

bool ScopedLocale::Use(const char* name) {
  return std::setlocale(category_, name) != nullptr;
}

}  // namespace plotmere::test
