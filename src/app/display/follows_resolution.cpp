/*
 * Ties UpdateResolution to the detector's event while the component is active.
 */
#include "app/display/follows_resolution.h"

#include "app/display/resolution_detector.h"

namespace tovin {

void FollowsResolution::OnActivate() {
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &FollowsResolution::UpdateResolution);
  // Catches up with any change raised while it was inactive.
  UpdateResolution();
}

void FollowsResolution::OnDeactivate() {
  ResolutionDetector::OnResolutionChangedEvent.Remove(this, &FollowsResolution::UpdateResolution);
}

}  // namespace tovin
