#pragma once
// What to buy for a garden: the seed of each crop, successions and fall sowings included, and the
// manure and 10-10-10 of all its rows and successions. Amounts are summed unrounded and rounded
// once, as one report would round them for a row as long as all of them.

#include <vector>

#include "garden/garden.h"

namespace plotmere {

struct ShoppingItem {
  std::size_t crop = 0;   // in Garden::crops
  double length = 0;      // of all its rows' sowings, in the plan's units
  double seedOunces = 0;  // unrounded, in ounces whatever the units
  std::size_t rows = 0;
  std::size_t sowings = 0;  // the rows' sowings in succession, each row's first included
  std::size_t fallSowings = 0;
};

struct ShoppingList {
  std::vector<ShoppingItem> seed;  // one for each crop, in the order the plan first names it
  double manurePounds = 0;         // unrounded
  double fertilizerCups = 0;       // unrounded
};

// The fall sowing of a row takes its seed again; its ground was manured and fed for spring.
ShoppingList ShoppingListOf(const Garden& garden);

}  // namespace plotmere
