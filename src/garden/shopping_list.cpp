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
      list.seed.push_back({row.crop, 0, 0, 0, 0});
    }
    ShoppingItem& item = list.seed[*index];
    const RowAmounts& amounts = row.planting.amounts;
    const int sowings = row.fall ? 2 : 1;
    item.length += sowings * row.length;
    item.seedOunces += sowings * amounts.seedOunces;
    item.rows += 1;
    item.fallSowings += row.fall ? 1 : 0;
    list.manurePounds += amounts.manurePounds;
    list.fertilizerCups += amounts.fertilizerCups;
  }
  return list;
}

}  // namespace plotmere
