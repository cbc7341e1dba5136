#include "parents/rating/star_row.h"

#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kReportDelay = 2;

}  // namespace

TOVIN_COMPONENT(StarRow);

void StarRow::Describe(Schema& schema) {
  schema.Field("starContainer", &StarRow::starContainer)
      .Handler("Light", &StarRow::Light)
      .Handler("OnLifted", &StarRow::OnLifted);
}

void StarRow::Light(int stars) {
  curr_Star = stars;
  CancelCall(&StarRow::Report);
  int number = 0;
  for (const Ref<Object>& star : starContainer) star->Child(0).SetActive(++number <= stars);
}

void StarRow::OnLifted() {
  CancelCall(&StarRow::Report);
  CallAfter(kReportDelay, &StarRow::Report);
}

}  // namespace tovin
