// plotmere frost POSITION: the weather stations nearest the garden, their average frost dates,
// and the two dates to put in a plan.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_errors.h"
#include "cli/csv_writer.h"
#include "cli/json_writer.h"
#include "cli/near_station.h"
#include "cli/output_format.h"
#include "cli/subcommand.h"
#include "planting/date_text.h"

namespace plotmere::cli {
namespace {

constexpr int kMostStations = 20;

double Tenths(double value) {
  return std::round(value * 10) / 10;
}

std::string MonthDayMachineText(std::chrono::month_day day) {
  char text[8];
  std::snprintf(text, sizeof text, "%02u-%02u", static_cast<unsigned>(day.month()),
                static_cast<unsigned>(day.day()));
  return text;
}

Record StationRecord(const NearbyStation& nearby) {
  const FrostStation& station = *nearby.station;
  const bool rare = station.FrostIsRare();
  return {
      {"station", TextField(std::string(station.Id()))},
      {"latitude", NumberField(station.latitude)},
      {"longitude", NumberField(station.longitude)},
      {"km", NumberField(Tenths(nearby.km))},
      {"miles", NumberField(Tenths(nearby.km / kKmPerMile))},
      {"last_spring_frost", TextField(MonthDayMachineText(station.LastSpringFrost()))},
      {"first_fall_frost", TextField(MonthDayMachineText(station.FirstFallFrost()))},
      {"frost_free_days",
       rare ? FieldValue{} : NumberField(static_cast<double>(FrostFreeDays(station)))},
      {"rare_frost", rare},
  };
}

// "USC00470273     4.0 km (2.5 mi): last frost May 1, first frost October 9, 161 frost-free
// days".
std::string StationLine(const NearbyStation& nearby) {
  const FrostStation& station = *nearby.station;
  char distance[64];
  std::snprintf(distance, sizeof distance, " %7.1f km (%.1f mi): ", nearby.km,
                nearby.km / kKmPerMile);
  std::string line = std::string(station.Id()) + distance;
  if (station.FrostIsRare()) {
    return line + "frost is rare, a night at or below freezing in fewer than half of winters\n";
  }
  return line + "last frost " + MonthDayText(station.LastSpringFrost()) + ", first frost " +
         MonthDayText(station.FirstFallFrost()) + ", " + std::to_string(FrostFreeDays(station)) +
         " frost-free days\n";
}

// What the gardener takes away: the nearest station's dates for the coming season, or why there
// are none.
std::string GardenerLine(const NearbyStation& nearest) {
  if (const std::optional<std::string> unfit = UnfitStation(nearest)) {
    return "No frost dates to put in your plan: " + *unfit + ".\n";
  }
  const FrostStation& station = *nearest.station;
  const FrostDates season = FrostDateArguments({}, {}, StationFrostDates(station));
  return "Your frost dates: about " + MonthDayText(station.LastSpringFrost()) + " and " +
         MonthDayText(station.FirstFallFrost()) + " (station " + std::string(station.Id()) + ", " +
         DistanceText(nearest.km) + " km away). Put them in your plan: last_spring_frost = " +
         DateText(*season.lastSpring) + ", first_fall_frost = " + DateText(*season.firstFall) +
         "\n";
}

class FrostCommand : public Subcommand {
 public:
  explicit FrostCommand(CLI::App& app)
      : Subcommand(&app), format_(app, {Format::Text, Format::Csv, Format::Json}) {
    app.add_option("POSITION", words_,
                   "Where you garden: latitude then longitude, as 43.07,-89.40 or 43.07N,89.40W")
        ->type_name("")
        ->required();
    app.add_option("--count", count_, "How many stations, nearest first (1-20, default 3)")
        ->type_name("N")
        ->check(CLI::Range(1, kMostStations));
  }

  int Run(CommandContext& context) override {
    // Latitude and longitude apart are one position too.
    std::string typed;
    for (const std::string& word : words_) typed += (typed.empty() ? "" : " ") + word;
    const Position place = PositionArgument("POSITION", typed);
    const std::vector<NearbyStation> nearest =
        NearestStations(place, static_cast<std::size_t>(count_));

    switch (format_.Chosen()) {
      case Format::Csv:
      case Format::Json: {
        std::vector<Record> records;
        for (const NearbyStation& nearby : nearest) records.push_back(StationRecord(nearby));
        if (format_.Chosen() == Format::Csv) {
          WriteCsv(context.out, records);
        } else {
          nlohmann::ordered_json json = nlohmann::ordered_json::array();
          for (const Record& record : records) json.push_back(JsonObject(record));
          WriteJson(context.out, json);
        }
        break;
      }
      default:
        context.out << "Nearest weather stations, with NOAA's average frost dates of 1991-2020:\n";
        for (const NearbyStation& nearby : nearest) context.out << StationLine(nearby);
        context.out << '\n' << GardenerLine(nearest.front());
        break;
    }
    return kSuccess;
  }

 private:
  FormatOption format_;
  std::vector<std::string> words_;
  int count_ = 3;
};

}  // namespace

std::unique_ptr<Subcommand> AddFrostCommand(CLI::App& parent) {
  CLI::App* app = parent.add_subcommand(
      "frost", "Your average frost dates, from the nearest of 3,828 US weather stations");
  return std::make_unique<FrostCommand>(*app);
}

}  // namespace plotmere::cli
