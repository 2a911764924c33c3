#pragma once
// Environment variables and locale categories set for one test and put back after it.

#include <clocale>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plotmere::test {

class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  // Sets the variable, or unsets it when `value` is null.
  void Set(const std::string& name, const char* value);

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The locale of one category for the scope, set from the environment as a program sets it.
class ScopedLocale {
 public:
  explicit ScopedLocale(int category);
  ~ScopedLocale();
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

  // Sets the category to `name` ("" for the environment's); false when there is no such locale.
  bool Use(const char* name);

 private:
  int category_;
  std::string saved_;
};

}  // namespace plotmere::test
