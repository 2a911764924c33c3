#pragma once
// An iCalendar file of all-day events, one for each task of a season.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plotmere {

struct IcsEvent {
  std::string uid;
  std::chrono::sys_days date;
  std::string summary;      // plain text; escaped when written
  std::string description;  // plain text, lines apart by "\n"
};

struct IcsOptions {
  std::string version;             // the program's, for PRODID
  std::chrono::sys_seconds stamp;  // DTSTAMP of every event
  std::optional<int> remindDays;   // an alarm at 09:00 this many days before each event
};

std::string IcsCalendar(const std::vector<IcsEvent>& events, const IcsOptions& options);

// A UID that names the same task of the same row the same way in every export, and never a task
// of another plan or another year: the parts, each with every byte but letters, digits and "-"
// written as %XX, joined by ".", then "@plotmere".
std::string IcsUid(const std::vector<std::string_view>& parts);

// The TRIGGER of an alarm at 09:00 on the day that is days before an all-day event: "PT9H" on the
// day itself, "-PT15H" the day before, "-P1DT15H" two days before.
std::string ReminderTrigger(int days);

}  // namespace plotmere
