#include "parents/rating/star_row.h"

#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kReportDelay = 2;

}  // namespace

TOVIN_COMPONENT(StarForRateUs);

void StarForRateUs::Describe(Schema& schema) {
  schema.Field("starContainer", &StarForRateUs::starContainer)
      .Handler("Light", &StarForRateUs::Light)
      .Handler("OnLifted", &StarForRateUs::OnLifted);
}

void StarForRateUs::Light(int stars) {
  curr_Star = stars;
  CancelCall(&StarForRateUs::Report);
  int number = 0;
  for (const Ref<Object>& star : starContainer) star->Child(0).SetActive(++number <= stars);
}

void StarForRateUs::OnLifted() {
  CancelCall(&StarForRateUs::Report);
  CallAfter(kReportDelay, &StarForRateUs::Report);
}

}  // namespace tovin
