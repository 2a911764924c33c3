#include "cli/ics_calendar.h"

#include <cstdio>

#include "cli/ics_text.h"

namespace plotmere::cli {
namespace {

std::string DateValue(std::chrono::sys_days day) {
  const std::chrono::year_month_day date{day};
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::string UtcDateTimeValue(std::chrono::sys_seconds moment) {
  const auto day = std::chrono::floor<std::chrono::days>(moment);
  const std::chrono::hh_mm_ss time{moment - day};
  char text[16];
  std::snprintf(text, sizeof text, "T%02d%02d%02dZ", static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
  return DateValue(day) + text;
}

}  // namespace

std::string ReminderTrigger(int days) {
  if (days == 0) return "PT9H";
  // 09:00 that day is 15 hours short of a whole number of days before midnight.
  return days == 1 ? "-PT15H" : "-P" + std::to_string(days - 1) + "DT15H";
}

std::string IcsUid(const std::vector<std::string_view>& parts) {
  std::string uid;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) uid += '.';
    for (const char c : parts[i]) {
      const bool plain =
          (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
      if (plain) {
        uid += c;
        continue;
      }
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uid += escaped;
    }
  }
  return uid + "@plotmere";
}

std::string IcsCalendar(const std::vector<IcsEvent>& events, const IcsOptions& options) {
  std::string out;
  out.reserve(512 + events.size() * 400);
  AppendIcsLine(out, "BEGIN", "VCALENDAR");
  AppendIcsLine(out, "VERSION", "2.0");
  AppendIcsLine(out, "PRODID", "-//Plotmere//Plotmere " + options.version + "//EN");
  AppendIcsLine(out, "CALSCALE", "GREGORIAN");
  const std::string stamp = UtcDateTimeValue(options.stamp);
  for (const IcsEvent& event : events) {
    AppendIcsLine(out, "BEGIN", "VEVENT");
    AppendIcsLine(out, "UID", EscapeIcsText(event.uid));
    AppendIcsLine(out, "DTSTAMP", stamp);
    AppendIcsLine(out, "DTSTART;VALUE=DATE", DateValue(event.date));
    AppendIcsLine(out, "DTEND;VALUE=DATE", DateValue(event.date + std::chrono::days{1}));
    AppendIcsLine(out, "SUMMARY", EscapeIcsText(event.summary));
    if (!event.description.empty()) {
      AppendIcsLine(out, "DESCRIPTION", EscapeIcsText(event.description));
    }
    // A day's garden task does not make the gardener busy all day.
    AppendIcsLine(out, "TRANSP", "TRANSPARENT");
    if (options.remindDays) {
      AppendIcsLine(out, "BEGIN", "VALARM");
      AppendIcsLine(out, "ACTION", "DISPLAY");
      AppendIcsLine(out, "DESCRIPTION", EscapeIcsText(event.summary));
      AppendIcsLine(out, "TRIGGER", ReminderTrigger(*options.remindDays));
      AppendIcsLine(out, "END", "VALARM");
    }
    AppendIcsLine(out, "END", "VEVENT");
  }
  AppendIcsLine(out, "END", "VCALENDAR");
  return out;
}

}  // namespace plotmere::cli
