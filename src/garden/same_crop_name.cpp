#include "garden/same_crop_name.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "planting/crop_matching.h"

namespace plotmere {
namespace {

std::vector<std::string> Words(std::string_view name) {
  std::istringstream in{std::string(name)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

bool IsFormOf(const std::string& word, const std::string& of) {
  const std::vector<std::string> forms = WordForms(of);
  return std::find(forms.begin(), forms.end(), WordForms(word).front()) != forms.end();
}

}  // namespace

bool IsSameCropName(std::string_view a, std::string_view b) {
  const std::vector<std::string> first = Words(a);
  const std::vector<std::string> second = Words(b);
  if (first.size() != second.size()) return false;
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (!IsFormOf(first[i], second[i]) && !IsFormOf(second[i], first[i])) return false;
  }
  return true;
}

}  // namespace plotmere
