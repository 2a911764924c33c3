#pragma once
// A garden as plain text: the garden at a glance, each row's report with its dates, the shopping
// list and the season's calendar by week.

#include <string>

#include "garden/garden.h"
#include "garden/season_calendar.h"
#include "garden/shopping_list.h"

namespace plotmere {

std::string PlanText(const Garden& garden, const SeasonCalendar& calendar,
                     const ShoppingList& shopping);

// "Sow indoors: TOMATOES (20 ft)".
std::string TaskSummary(const Task& task, const GardenRow& row);

// What a plan without frost dates is missing, in a sentence.
extern const char* const kNoFrostDates;

}  // namespace plotmere
