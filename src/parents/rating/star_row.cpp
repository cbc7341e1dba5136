/*
 * Lights the first stars of a row up to the chosen number, and raises that number once two seconds
 * pass after a lift with no new choice or lift.
 */
#include "parents/rating/star_row.h"

#include "engine/core/run.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kReportDelay = 2;

Event<int>& rated = PerRun<Event<int>>();

}  // namespace

TOVIN_COMPONENT(StarRow);

Event<int>& StarRow::Rated() { return rated; }

void StarRow::Describe(Schema& schema) {
  schema.Field("starContainer", &StarRow::starContainer)
      .Handler("Light", &StarRow::Light)
      .Handler("OnLifted", &StarRow::OnLifted);
}

void StarRow::Light(int stars) {
  curr_Star = stars;
  CancelCall(&StarRow::Report);
  int number = 0;
  // With stars at 3, the first three light and the others go dark.
  for (const Ref<Object>& star : starContainer) star->Child(0).SetActive(++number <= stars);
}

void StarRow::OnLifted() {
  CancelCall(&StarRow::Report);
  CallAfter(kReportDelay, &StarRow::Report);
}

}  // namespace tovin
