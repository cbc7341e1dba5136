#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tovin {

// What the album and the certificates need of the home screen, which connects itself while it exists.
struct HomeLink {
  // The button that opens the album; the certificate hint lifts it above its mask.
  static inline Ref<Object>& btnSticker = PerRun<Ref<Object>>();
  // Some news has been seen, so the badge on that button may have to change.
  static inline Event<>& certificateBadgeShowCheck = PerRun<Event<>>();
  // A full-screen certificate is closing: the album should follow, unless it is open already.
  static inline Event<>& showCertificateAfterZoomPopup = PerRun<Event<>>();
  // The hint has gone: the characters' intros and the hand on the settings button may start.
  static inline Event<>& OnCertificateHintHidden = PerRun<Event<>>();
};

}  // namespace tovin
