#include "planting/report_sentences.h"

#include <array>
#include <string>
#include <string_view>

#include "planting/plain_number.h"

namespace plotmere {
namespace {

// The text from a 0-based position on; empty when the text is shorter.
std::string_view From(std::string_view text, std::size_t position) {
  return position < text.size() ? text.substr(position) : std::string_view();
}

bool IsPlural(std::string_view name) {
  return !name.empty() && name.back() == 'S';
}

std::string GramsText(double ounces) {
  return PlainNumber(MetricMass(ounces * kKilogramsPerOunce).value);
}

// A bracket's fractions of an ounce as grams, in the bracket's own words.
std::string MetricBracketText(std::size_t bracket) {
  const SeedBracket& limits = kSeedBrackets[bracket];
  if (bracket == 0) return "less than " + GramsText(limits.toOunces);
  const bool capitalAnd = limits.text.find(" AND ") != std::string_view::npos;
  return "between " + GramsText(limits.fromOunces) + (capitalAnd ? " AND " : " and ") +
         GramsText(limits.toOunces);
}

bool SeedSentenceEndsWithBlankLine(const PlantingCrop& crop, const SeedAmount& seed) {
  return seed.form == SeedForm::WholePounds ||
         (seed.form == SeedForm::WholeOunces && crop.seedKind == SeedKind::Sets);
}

Pieces HeightLine(const PlantingCrop& crop, UnitSystem units) {
  const CropRecord& record = crop.record;
  const bool metric = units == UnitSystem::Metric;
  const std::string height = metric ? CentimetreText(record.height) : record.height;
  Pieces pieces;
  pieces.LineEnd().Text(record.name);
  if (record.height.starts_with("vine")) {
    pieces.Text(" is a ").Text(height).Text(".");
  } else {
    pieces.Text(" typically grow to a height of ").Text(height).Text(metric ? " cm." : " inches.");
  }
  return pieces.LineEnd();
}

Pieces SoilLine(const PlantingCrop& crop) {
  const CropRecord& record = crop.record;
  Pieces pieces;
  pieces.LineEnd();
  if (record.soil == "0") {
    pieces.Text("They do best in a soil with").Text(" ").Text("a pH range of ");
  } else {
    pieces.Text(crop.growsInAnySoil ? "This crop will do OK in "
                                    : "This crop does well in a soil that is ");
    pieces.Text(record.soil);
    if (record.soilMore != "0") pieces.Text(" ").Text(record.soilMore);
    pieces.Text(" and with a pH range of ");
  }
  return pieces.Text(record.phRange).Text(".").LineEnd();
}

// The sun code is "FS", then "PS" for partial shade, then any remark.
Pieces SunLine(const PlantingCrop& crop) {
  const std::string_view code = crop.record.sunCode;
  Pieces pieces;
  if (code == "0") return pieces;
  pieces.LineEnd().Text("Pick a spot that provides").Text(" full sun");
  if (From(code, 2).starts_with("PS")) {
    pieces.Text(" to partial shade");
    const std::string_view remark = From(code, 4);
    if (!remark.empty()) pieces.Text(" ").Text(remark);
  } else {
    const std::string_view remark = From(code, 2);
    if (!remark.empty()) pieces.Text("; ").Text(remark);
  }
  return pieces.Text(".").LineEnd();
}

// Only "Y" means yes; position counts spring, summer, fall, winter from 0.
std::string_view SeasonAnswer(const CropRecord& crop, std::size_t position) {
  const bool yes = position < crop.seasons.size() && crop.seasons[position] == 'Y';
  return yes ? "yes" : "no";
}

Pieces SeasonLines(const CropRecord& crop) {
  Pieces pieces;
  pieces.Text("Growing seasons:   ");
  pieces.Text(std::string("Spring: ") + std::string(SeasonAnswer(crop, 0))).LineEnd();
  constexpr std::array<std::string_view, 3> laterSeasons = {"Summer: ", "Fall: ", "Winter: "};
  for (std::size_t i = 0; i < laterSeasons.size(); ++i) {
    pieces.Tab(20).Text(std::string(laterSeasons[i]) + std::string(SeasonAnswer(crop, i + 1)));
    pieces.LineEnd();
  }
  return pieces;
}

Pieces TransplantSchedule(const CropRecord& crop) {
  Pieces pieces;
  pieces.LineEnd().Text("Seeds can be started indoors as ");
  if (crop.springStart == 0) {
    pieces.Text("early in the spring as the last");
  } else {
    pieces.Text("early in the spring as ").Number(crop.springStart);
    pieces.Text(" weeks before your growing areas last");
  }
  pieces.Wrap().Text("spring frost and then transplanted into the garden in about ");
  pieces.Number(crop.transplantWeeks).Text(" weeks.").LineEnd();

  pieces.LineEnd().Text("From transplant time to the first harvest is usually about ");
  pieces.Number(crop.transplantToHarvest).Text(" weeks").Wrap();
  pieces.Text("with around ").Number(crop.harvestWeeks).Text(" weeks of harvesting.").LineEnd();
  return pieces;
}

Pieces DirectSchedule(const PlantingCrop& crop) {
  const CropRecord& record = crop.record;
  Pieces pieces;
  pieces.LineEnd();
  if (crop.sownInOneLine) {
    pieces.Text("Plant ").Text(record.name).Text(" seeds ").Text("directly into the garden");
  } else {
    pieces.Text("Since ").Text(record.name).Text(IsPlural(record.name) ? " do not" : " doesn't");
    pieces.Text(" transplant").Text(" well, plant directly in the garden").Wrap();
  }

  if (record.springStart == 0) {
    pieces.Text("on or about the date of the last");
  } else if (record.springStart < 0) {
    pieces.Text(" no earlier than ").WeeksAfter(record.springStart).Text(" weeks after the last");
  } else {
    pieces.Text(" no earlier than ").Number(record.springStart).Text(" weeks before the last");
  }
  pieces.Text(" spring frost.").LineEnd().LineEnd();

  pieces.Text("You should be able to start harvesting in about ").Text(record.seedToHarvest);
  pieces.Text(" weeks").Text(" and should last about ").Number(record.harvestWeeks);
  return pieces.Text(" weeks.").LineEnd();
}

Pieces FallPlanting(const CropRecord& crop) {
  Pieces pieces;
  pieces.LineEnd();
  if (crop.fallStart == 0) {
    return pieces.Text("A fall planting is not recommended for ")
        .Text(crop.name)
        .Text(".")
        .LineEnd();
  }
  pieces.Text("For the fall planting cycle, seeds should be started no later than ");
  pieces.Number(crop.fallStart).Wrap().Text("weeks ahead of your first fall frost.").LineEnd();
  return pieces;
}

}  // namespace

Pieces YieldSentence(const PlantingCrop& crop, double yield, UnitSystem units) {
  const CropRecord& record = crop.record;
  Pieces pieces;
  pieces.Text("Approximate yield is ");
  if (units == UnitSystem::Metric) {
    const Measure measure = MetricYield(record.yieldUnit, yield, WholeYield(yield));
    pieces.Number(measure.value).Text(" ").Text(measure.unit).Text(" at a ").Text("spacing of ");
    pieces.Text(CentimetreText(record.spacing)).Text(" cm between plants.");
  } else {
    pieces.Number(WholeYield(yield)).Text(" ").Text(record.yieldUnit).Text(" at a ");
    pieces.Text("spacing of ").Text(record.spacing).Text(" inches between plants.");
  }
  return pieces;
}

Pieces SeedSentence(const PlantingCrop& crop, double seedOunces, UnitSystem units) {
  const bool metric = units == UnitSystem::Metric;
  const SeedAmount seed = SeedAmountFor(crop.seedKind, seedOunces);
  const bool sets = crop.seedKind == SeedKind::Sets;
  Pieces pieces;
  switch (seed.form) {
    case SeedForm::WholePounds:
      // Ounces of seed pieces become whole pounds, rounded down.
      pieces.Text("You will need ");
      if (metric) {
        const Measure measure = MetricMass(seedOunces * kKilogramsPerOunce);
        pieces.Number(measure.value);
        pieces.Text(" " + measure.unit + " of " + crop.piecesName + " seed pieces.");
      } else {
        pieces.Number(seed.whole).Text(" lbs. of " + crop.piecesName + " seed pieces.");
      }
      break;
    case SeedForm::Bracket:
      pieces.Text("You will need ");
      pieces.Text(metric ? MetricBracketText(seed.bracket) : kSeedBrackets[seed.bracket].text);
      pieces.Text(metric ? " g of" : " ounces of").Text(sets ? " onion sets." : " seeds.");
      break;
    case SeedForm::WholeOunces:
      pieces.Text("You will need about ");
      if (metric) {
        const Measure measure = MetricMass(seedOunces * kKilogramsPerOunce);
        pieces.Number(measure.value).Text(" " + measure.unit + " ");
      } else {
        pieces.Number(seed.whole).Text(" ounces ");
      }
      pieces.Text(sets ? "of onion sets." : "of seed.");
      break;
  }
  return pieces;
}

Pieces ManureLine(double manurePounds, UnitSystem units) {
  Pieces pieces;
  pieces.Text(" ::Manure (approximate):");
  if (units == UnitSystem::Metric) {
    const Measure measure = MetricMass(manurePounds * kKilogramsPerPound);
    return pieces.Number(measure.value).Text(" " + measure.unit);
  }
  return pieces.Number(WholeManurePounds(manurePounds)).Text(" lbs.");
}

Pieces FertilizerLine(double fertilizerCups, UnitSystem units) {
  Pieces pieces;
  pieces.Text(" ::Chemical (10-10-10):");
  if (units == UnitSystem::Metric) {
    const Measure measure = MetricVolume(fertilizerCups * kLitresPerCup);
    return pieces.Number(measure.value).Text(" " + measure.unit + ".");
  }
  return pieces.Cups(CupsToTenth(fertilizerCups)).Text(" cups.");
}

Pieces QuantityPieces(const PlantingCrop& crop, const PlantingResult& result, UnitSystem units,
                      double typedLength) {
  const bool metric = units == UnitSystem::Metric;
  Pieces pieces;
  pieces.Text("Here is the information for a").Number(typedLength);
  pieces.Text(metric ? " metre row of " : " foot row of ").Text(crop.record.name).LineEnd();

  pieces.LineEnd().Append(YieldSentence(crop, result.amounts.yield, units)).LineEnd();

  pieces.LineEnd().Append(SeedSentence(crop, result.amounts.seedOunces, units)).LineEnd();
  if (SeedSentenceEndsWithBlankLine(crop, result.seed)) pieces.LineEnd();

  pieces.LineEnd().Text("Fertilizer rates :").LineEnd();
  pieces.Append(ManureLine(result.amounts.manurePounds, units)).LineEnd();
  pieces.Append(FertilizerLine(result.amounts.fertilizerCups, units)).LineEnd();
  return pieces;
}

bool HasGrowthData(const PlantingCrop& crop) {
  return crop.record.height != "0";
}

Pieces GrowthAndSitePieces(const PlantingCrop& crop, UnitSystem units) {
  if (!HasGrowthData(crop)) {
    Pieces pieces;
    return pieces.LineEnd().Text("Sorry, no additional data available.").LineEnd();
  }
  Pieces pieces = HeightLine(crop, units);
  return pieces.Append(SoilLine(crop)).Append(SunLine(crop));
}

Pieces TimingPieces(const PlantingCrop& crop) {
  const CropRecord& record = crop.record;
  Pieces pieces;
  pieces.Text("More on ").Text(record.name).Text(".......").LineEnd();
  pieces.Append(SeasonLines(record));
  if (record.seedToHarvest == "0") return pieces;

  pieces.LineEnd().Text("From seed to first harvest is nominally ").Text(record.seedToHarvest);
  pieces.Text(" weeks.").LineEnd();
  pieces.Append(record.transplantWeeks != 0 ? TransplantSchedule(record) : DirectSchedule(crop));
  return pieces.Append(FallPlanting(record));
}

}  // namespace plotmere
