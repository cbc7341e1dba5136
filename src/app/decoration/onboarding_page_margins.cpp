/*
 * Picks margins from the object's width-to-height ratio at each resolution update and applies them
 * to the ground and the pages.
 */
#include "app/display/follows_resolution.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Keeps the onboarding's pages to the middle of a squarer screen.
class OnboardingPageMargins : public FollowsResolution {
 public:
  static void Describe(Schema& schema) {
    schema.Field("OurImpactTab", &OnboardingPageMargins::OurImpactTab)
        .Field("OurstoryTab", &OnboardingPageMargins::OurstoryTab)
        .Field("ForParentsTab", &OnboardingPageMargins::ForParentsTab)
        .Field("Ground", &OnboardingPageMargins::Ground)
        .Field("closeButton", &OnboardingPageMargins::closeButton);
  }

 private:
  void UpdateResolution() override {
    const auto margins = MarginsFor(Self().Size());
    if (Ground) Ground->sizeDelta.y = margins.ground;
    // The close button is adjusted only along with a page; with none of the three set, only the
    // ground changes.
    if (!OurImpactTab && !OurstoryTab && !ForParentsTab) return;
    for (const Ref<Object>& page : {OurImpactTab, OurstoryTab, ForParentsTab, closeButton}) {
      if (!page) continue;
      page->sizeDelta.y = -2 * margins.inset;
      // Keeps both margins equal on a vertically stretched page whatever its pivot: for inset 100,
      // pivot 1 gives -100, 0.5 gives 0 and 0 gives 100.
      page->anchoredPosition.y = margins.inset * (1 - 2 * page->pivot.y);
    }
  }

  struct Margins {
    float ground, inset;
  };
  static Margins MarginsFor(Vec2 size) {
    // 4:3 (1.33) falls in the middle band and gets 250 and 100; 16:9 gets no inset.
    if (size.x / size.y < 1.2f) return {300, 150};
    return size.x / size.y <= 1.35f ? Margins{250, 100} : Margins{177, 0};
  }

  Ref<Object> OurImpactTab, OurstoryTab, ForParentsTab, Ground, closeButton;
};
TOVIN_COMPONENT(OnboardingPageMargins);

}  // namespace
}  // namespace tovin
