#include "garden/shopping_list.h"

#include <optional>

namespace plotmere {

ShoppingList ShoppingListOf(const Garden& garden) {
  ShoppingList list;
  std::vector<std::optional<std::size_t>> itemOfCrop(garden.crops.size());
  for (const GardenRow& row : garden.rows) {
    std::optional<std::size_t>& index = itemOfCrop[row.crop];
    if (!index) {
      index = list.seed.size();
      list.seed.push_back({row.crop, 0, 0, 0, 0, 0});
    }
    ShoppingItem& item = list.seed[*index];
    const RowAmounts& amounts = row.planting.amounts;
    // Each sowing in succession is a stretch of its own, manured and fed.
    const int stretches = row.plannedSowings;
    const int sowings = stretches + (row.fall ? 1 : 0);
    item.length += sowings * row.length;
    item.seedOunces += sowings * amounts.seedOunces;
    item.rows += 1;
    item.sowings += static_cast<std::size_t>(stretches);
    item.fallSowings += row.fall ? 1 : 0;
    list.manurePounds += stretches * amounts.manurePounds;
    list.fertilizerCups += stretches * amounts.fertilizerCups;
  }
  return list;
}

}  // namespace plotmere
