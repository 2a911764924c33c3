#pragma once
// The planting's tasks as dated lines, each saying what its date is counted from, and the notes
// on a season that does not fit the frosts. The spring dates are the earliest days, the fall
// sowing's the last day, and the lines say so.

#include <string>

#include "planting/pieces.h"
#include "planting/planting.h"
#include "planting/planting_crop.h"

namespace plotmere {

// "Transplant no earlier than Tue 2027-03-23 (3 weeks after sowing indoors).", with ": skipped"
// for a skipped task; a done one says when: "Sown indoors Fri 2027-03-12, 3 days after the plan."
std::string TaskDateLine(const Task& task, const PlantingResult& result);

// One line for each task, then the notes; nothing when neither frost date is known.
Pieces DatePieces(const PlantingCrop& crop, const PlantingResult& result);

}  // namespace plotmere
