#include "chart/svg_chart.h"

#include <algorithm>
#include <array>
#include <vector>

#include "chart/legend_words.h"
#include "chart/row_bars.h"
#include "chart/season.h"
#include "chart/svg_writer.h"
#include "base/utf8.h"
#include "planting/date_text.h"
#include "planting/season_dates.h"

namespace plotmere {

using std::chrono::days;
using std::chrono::months;
using std::chrono::sys_days;
using std::chrono::year_month;

namespace {

constexpr double kMargin = 10;
constexpr double kLabelWidth = 62;
constexpr double kChartLeft = kMargin + kLabelWidth + 2;
constexpr double kChartRight = kSvgPageWidth - kMargin;
constexpr double kTitleHeight = 9;
constexpr double kLineLabelHeight = 4;
constexpr double kMonthBandHeight = 6;
constexpr double kRowHeight = 6;
constexpr double kBarInset = 1.2;
constexpr double kLegendGap = 6;
constexpr double kLegendLine = 5;
constexpr int kLegendColumns = 4;
constexpr double kNarrowestWeek = 1.2;  // week lines closer than this are left out

constexpr double kLabelSize = 3.2;
constexpr double kSmallSize = 3;
// A sans-serif character is about this much of the font size wide, on average.
constexpr double kCharacterWidth = 0.55;

constexpr std::array<std::string_view, 4> kPhaseFills = {"#4a78c8", "#3e9b45", "#f2dc82",
                                                         "#d9a100"};
constexpr std::string_view kFallFill = "#b3239f";
constexpr std::string_view kFrostStroke = "#1b8fb5";
constexpr std::string_view kTodayStroke = "#d42020";
constexpr std::string_view kFrostDashes = "1.5 1";

double TextWidth(double characters, double size) {
  return characters * size * kCharacterWidth;
}

// Cut with "…" to about `width` millimetres; the label column is clipped as well.
std::string FittedLabel(const std::string& label, double width, double size) {
  const std::vector<Utf8Character> characters = Utf8Characters(label);
  const auto fits = static_cast<std::size_t>(width / (size * kCharacterWidth));
  if (characters.size() <= fits) return label;
  std::string cut;
  for (std::size_t i = 0; i + 1 < fits; ++i) cut += characters[i].bytes;
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  return cut + "…";
}

std::string Capitalised(std::string_view text) {
  std::string capitalised(text);
  if (!capitalised.empty() && capitalised[0] >= 'a' && capitalised[0] <= 'z') {
    capitalised[0] = static_cast<char>(capitalised[0] - 'a' + 'A');
  }
  return capitalised;
}

enum class LegendKey { Bar, Fall, Frost, Today };

struct LegendItem {
  LegendKey key = LegendKey::Bar;
  Phase phase = Phase::Indoors;  // with Bar
  std::string words;
};

// The longest of "Mar 2027", "Mar ’27", "Mar", "M" that fits `width`, or nothing.
std::string FittedMonthName(year_month month, bool withYear, double width) {
  const std::string name(MonthName(month.month()));
  const std::string year = std::to_string(static_cast<int>(month.year()));
  std::vector<std::string> names;
  if (withYear) names = {name + " " + year, name + " \u2019" + year.substr(year.size() - 2)};
  names.push_back(name);
  names.push_back(name.substr(0, 1));
  for (const std::string& candidate : names) {
    const auto characters = static_cast<double>(Utf8Characters(candidate).size());
    if (TextWidth(characters + 0.5, kLabelSize) <= width) return candidate;
  }
  return "";
}

// A labelled vertical line: a frost date or today.
struct DatedLine {
  sys_days day;
  std::string label;
  std::string_view stroke;
  std::string_view dashes;
};

class SvgLayout {
 public:
  SvgLayout(const ChartInput& input, const Season& season, std::string_view title)
      : input_(input), season_(season), title_(title) {
    if (input.lastSpringFrost) {
      lines_.push_back({*input.lastSpringFrost,
                        "Last spring frost " + DateText(*input.lastSpringFrost), kFrostStroke,
                        kFrostDashes});
    }
    if (input.firstFallFrost) {
      lines_.push_back({*input.firstFallFrost,
                        "First fall frost " + DateText(*input.firstFallFrost), kFrostStroke,
                        kFrostDashes});
    }
    frostLines_ = lines_.size();
    if (input.today && season.Contains(*input.today)) {
      lines_.push_back({*input.today, "Today " + DateText(*input.today), kTodayStroke, {}});
    }
    monthTop_ = kMargin + kTitleHeight + kLineLabelHeight * static_cast<double>(lines_.size());
    rowsTop_ = monthTop_ + kMonthBandHeight;
    rowsBottom_ = rowsTop_ + kRowHeight * static_cast<double>(input.rows.size());
    dayWidth_ = (kChartRight - kChartLeft) / (season.endDay - season.firstDay).count();
    for (const ChartRow& row : input.rows) marks_.push_back(MarksOf(row));
  }

  std::string Draw() {
    const std::vector<LegendItem> legend = LegendItems();
    const auto legendLines = (legend.size() + kLegendColumns - 1) / kLegendColumns + 1;
    const double legendTop = rowsBottom_ + kLegendGap;
    const double height = std::max(
        kSvgPageHeight, legendTop + kLegendLine * static_cast<double>(legendLines) + kMargin);
    SvgWriter svg(kSvgPageWidth, height, title_);
    Heading(svg);
    Stripes(svg);
    Grid(svg);
    Rows(svg);
    DatedLines(svg);
    FallMarks(svg);
    Labels(svg);
    Legend(svg, legend, legendTop);
    return svg.Finish();
  }

 private:
  double X(sys_days day) const { return kChartLeft + (day - season_.firstDay).count() * dayWidth_; }
  double RowTop(std::size_t row) const { return rowsTop_ + kRowHeight * static_cast<double>(row); }

  void Heading(SvgWriter& svg) const {
    // The heading leaves room for the season's dates on its right.
    const double baseline = kMargin + 5;
    const double titleSize = 5.5;
    svg.Text(kMargin, baseline,
             FittedLabel(std::string(title_), kChartLeft - kMargin + 120, titleSize),
             {titleSize, "#000", "start", true});
    svg.Text(kChartRight, baseline,
             DateText(season_.firstDay) + " to " + DateText(season_.endDay - days{1}),
             {kSmallSize, "#444", "end"});
  }

  void Stripes(SvgWriter& svg) const {
    for (std::size_t row = 1; row < input_.rows.size(); row += 2) {
      svg.Rect(kMargin, RowTop(row), kChartRight - kMargin, kRowHeight, "#f1f1f1");
    }
  }

  // Weeks as thin lines where they are far enough apart to read, months as darker ones with
  // their names above.
  void Grid(SvgWriter& svg) const {
    if (WeekLinesShown()) {
      for (sys_days monday = season_.firstDay; monday <= season_.endDay; monday += days{7}) {
        svg.Line(X(monday), monthTop_, X(monday), rowsBottom_, "#d6d6d6", 0.2);
      }
    }
    bool yearShown = false;
    for (year_month month = MonthOf(season_.firstDay); sys_days{month / 1} < season_.endDay;
         month += months{1}) {
      const sys_days begin = std::max(sys_days{month / 1}, season_.firstDay);
      const sys_days end = std::min(sys_days{(month + months{1}) / 1}, season_.endDay);
      if (begin > season_.firstDay) {
        svg.Line(X(begin), monthTop_, X(begin), rowsBottom_, "#8c8c8c", 0.3);
      }
      // The first month with room for it and each January carry their year.
      const std::string name = FittedMonthName(
          month, !yearShown || month.month() == std::chrono::January, X(end) - X(begin));
      yearShown = yearShown || name.size() > 3;
      if (!name.empty()) {
        svg.Text((X(begin) + X(end)) / 2, monthTop_ + 4.3, name, {kLabelSize, "#000", "middle"});
      }
    }
    svg.Line(kChartLeft, monthTop_, kChartRight, monthTop_, "#8c8c8c", 0.3);
    svg.Line(kChartLeft, rowsBottom_, kChartRight, rowsBottom_, "#8c8c8c", 0.3);
    svg.Line(kChartLeft, monthTop_, kChartLeft, rowsBottom_, "#8c8c8c", 0.3);
    svg.Line(kChartRight, monthTop_, kChartRight, rowsBottom_, "#8c8c8c", 0.3);
  }

  void Rows(SvgWriter& svg) const {
    for (std::size_t row = 0; row < input_.rows.size(); ++row) {
      const double top = RowTop(row);
      if (!input_.rows[row].hasSchedule) {
        svg.Text(kChartLeft + 1.5, top + 4.2, kNoSchedule,
                 {kSmallSize, "#666", "start", false, true});
        continue;
      }
      for (const Bar& bar : marks_[row].bars) {
        svg.Rect(X(bar.begin), top + kBarInset, X(bar.end) - X(bar.begin),
                 kRowHeight - 2 * kBarInset, kPhaseFills[static_cast<std::size_t>(bar.phase)]);
      }
    }
  }

  // Each line's label on a line of its own above the months, beside the line, or before it
  // where it would run off the page.
  void DatedLines(SvgWriter& svg) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const DatedLine& line = lines_[i];
      const double x = X(line.day) + dayWidth_ / 2;
      const double baseline = kMargin + kTitleHeight + kLineLabelHeight * (i + 1) - 1;
      svg.Line(x, baseline - 2.6, x, rowsBottom_, line.stroke, 0.45, line.dashes);
      const bool fitsAfter =
          x + 1 + TextWidth(static_cast<double>(line.label.size()), kSmallSize) <= kChartRight;
      svg.Text(fitsAfter ? x + 1 : x - 1, baseline, line.label,
               {kSmallSize, line.stroke, fitsAfter ? "start" : "end"});
    }
  }

  void FallMarks(SvgWriter& svg) const {
    for (std::size_t row = 0; row < input_.rows.size(); ++row) {
      if (!marks_[row].fall || !input_.rows[row].hasSchedule) continue;
      const sys_days monday = MondayOf(*marks_[row].fall);
      svg.Diamond((X(monday) + X(monday + days{7})) / 2, RowTop(row) + kRowHeight / 2, 2.2,
                  kFallFill);
    }
  }

  void Labels(SvgWriter& svg) const {
    svg.BeginClip(kMargin, rowsTop_, kLabelWidth, rowsBottom_ - rowsTop_);
    for (std::size_t row = 0; row < input_.rows.size(); ++row) {
      svg.Text(kMargin + 1, RowTop(row) + 4.2,
               FittedLabel(input_.rows[row].label, kLabelWidth - 2, kLabelSize),
               {kLabelSize, "#000"});
    }
    svg.EndClip();
  }

  // Each mark drawn, in the order the legend shows them.
  std::vector<LegendItem> LegendItems() const {
    std::array<bool, 4> phases{};
    bool fall = false;
    for (std::size_t row = 0; row < marks_.size(); ++row) {
      for (const Bar& bar : marks_[row].bars) phases[static_cast<std::size_t>(bar.phase)] = true;
      fall = fall || (marks_[row].fall && input_.rows[row].hasSchedule);
    }
    std::vector<LegendItem> items;
    for (Phase phase : {Phase::Indoors, Phase::InTheGround, Phase::HarvestRange, Phase::Harvest}) {
      if (phases[static_cast<std::size_t>(phase)]) {
        items.push_back({LegendKey::Bar, phase, Capitalised(PhaseMeaning(phase))});
      }
    }
    if (fall) items.push_back({LegendKey::Fall, {}, Capitalised(kFallMeaning)});
    if (frostLines_ > 0) items.push_back({LegendKey::Frost, {}, "Frost dates"});
    if (lines_.size() > frostLines_) items.push_back({LegendKey::Today, {}, "Today"});
    return items;
  }

  void Legend(SvgWriter& svg, const std::vector<LegendItem>& items, double top) const {
    const double slot = (kChartRight - kMargin) / kLegendColumns;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const double x = kMargin + slot * static_cast<double>(i % kLegendColumns);
      const double y = top + kLegendLine * static_cast<double>(i / kLegendColumns);
      Swatch(svg, items[i], x, y);
      svg.Text(x + 8, y + 3.2, items[i].words, {kSmallSize});
    }
    const double noteTop =
        top +
        kLegendLine * static_cast<double>((items.size() + kLegendColumns - 1) / kLegendColumns);
    svg.Text(kMargin, noteTop + 3.2,
             WeekLinesShown() ? "Thin lines mark weeks, Monday to Sunday; darker lines, months."
                              : "Lines mark months.",
             {kSmallSize, "#444"});
  }

  static void Swatch(SvgWriter& svg, const LegendItem& item, double x, double y) {
    switch (item.key) {
      case LegendKey::Bar:
        svg.Rect(x, y + 0.4, 6, 3.6, kPhaseFills[static_cast<std::size_t>(item.phase)]);
        break;
      case LegendKey::Fall:
        svg.Diamond(x + 3, y + 2.2, 2.2, kFallFill);
        break;
      case LegendKey::Frost:
        svg.Line(x + 3, y, x + 3, y + 4.4, kFrostStroke, 0.45, kFrostDashes);
        break;
      case LegendKey::Today:
        svg.Line(x + 3, y, x + 3, y + 4.4, kTodayStroke, 0.45);
        break;
    }
  }

  bool WeekLinesShown() const { return 7 * dayWidth_ >= kNarrowestWeek; }

  const ChartInput& input_;
  Season season_;
  std::string_view title_;
  std::vector<DatedLine> lines_;
  std::size_t frostLines_ = 0;
  std::vector<RowMarks> marks_;
  double monthTop_ = 0;
  double rowsTop_ = 0;
  double rowsBottom_ = 0;
  double dayWidth_ = 0;
};

}  // namespace

std::optional<std::string> SvgChart(const ChartInput& input, std::string_view title) {
  const std::optional<Season> season = SeasonOf(input);
  if (!season) return std::nullopt;
  return SvgLayout(input, *season, title).Draw();
}

}  // namespace plotmere
