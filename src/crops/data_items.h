#pragma once
// The program's built-in data: the crop table column after column, then the instruction lines,
// read in order through one shared position that is never rewound.

#include <array>
#include <cstddef>
#include <string_view>

namespace plotmere {

constexpr std::size_t kCropTableItems = 437;  // 23 crops x 19 fields
constexpr std::size_t kInstructionLineCount = 32;

extern const std::array<std::string_view, kCropTableItems + kInstructionLineCount> DataItems;

class DataReader {
 public:
  // The next item as text; past the last item, an empty text.
  std::string_view ReadDataItem();
  // The next item converted as a decimal number to the nearest single-precision value.
  float ReadDataItemNumber();
  std::size_t Position() const { return next_; }

 private:
  std::size_t next_ = 0;
};

}  // namespace plotmere
