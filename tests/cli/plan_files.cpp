#include "plan_files.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace plotmere::test {

void PlanFiles::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "plotmere-plan-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  folder_ = pattern;
}

void PlanFiles::TearDown() {
  std::filesystem::remove_all(folder_);
}

std::string PlanFiles::PathOf(const std::string& name) const {
  return (folder_ / name).string();
}

std::string PlanFiles::Write(const std::string& name, const std::string& text) const {
  std::ofstream(PathOf(name), std::ios::binary) << text;
  return PathOf(name);
}

std::string PlanFiles::Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const char* const kWorkedExample =
    R"(name = "home"                 # optional; keeps calendar events of two gardens apart
last_spring_frost = 2027-04-20
first_fall_frost  = 2027-10-15
units = "imperial"            # or "metric": row lengths in metres, amounts in metric

[[row]]
crop = "tomatoes"
length = 20
note = "along the south fence"

[[row]]
crop = "lettuce"
length = 10
fall = true                   # also sow a fall crop

[[crop]]                      # a crop of your own, used like the built-in 23
name = "KALE"
seed_ounces = 0.01
spacing = "12-18"
yield_per_10_feet = 10
seed_to_harvest = "8"
spring_start = 4
transplant_weeks = 4
transplant_to_harvest = 6
harvest_weeks = 8
fall_start = 10
)";

std::string Row(const std::string& crop, const std::string& length, bool fall) {
  return "\n[[row]]\ncrop = \"" + crop + "\"\nlength = " + length + "\n" +
         (fall ? "fall = true\n" : "");
}

}  // namespace plotmere::test
