/*
 * Tells whether the store page can be offered, and on opening it first records that this was done.
 */
#include "app/rating/rate_us.h"

#include "app/navigation/outward.h"
#include "platform/settings.h"

namespace tovin {

bool RateUs::IsOffered() { return !Settings().carDisplay && !Settings().Address("store").empty(); }

void RateUs::Open() {
  kRateUsDone.Set(1);
  Outward::openExternalURL(Settings().Address("store"));
}

}  // namespace tovin
