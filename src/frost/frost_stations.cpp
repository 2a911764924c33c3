#include "frost/frost_stations.h"

#include <algorithm>

namespace plotmere {
namespace {

// Generated at build time from data/frost-normals.csv; constant data, so nothing runs at start.
constexpr FrostStation kStations[] = {
#include "frost/frost_normals_rows.inc"
};

constexpr bool IsStation(const FrostStation& station) {
  return std::string_view(station.id).size() == 11 && station.latitude >= -90 &&
         station.latitude <= 90 && station.longitude >= -180 && station.longitude <= 180 &&
         station.LastSpringFrost().ok() && station.FirstFallFrost().ok();
}

static_assert(std::all_of(std::begin(kStations), std::end(kStations), IsStation),
              "every row of data/frost-normals.csv has an id, a position and two real days");

int DayOfCommonYear(std::chrono::month_day day) {
  using namespace std::chrono;
  return (sys_days{2027y / day} - sys_days{2027y / January / 1}).count();
}

}  // namespace

std::span<const FrostStation> FrostStations() {
  return kStations;
}

int FrostFreeDays(const FrostStation& station) {
  if (station.FrostIsRare()) return 0;
  return DayOfCommonYear(station.FirstFallFrost()) - DayOfCommonYear(station.LastSpringFrost());
}

}  // namespace plotmere
