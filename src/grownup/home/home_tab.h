#pragma once

#include "app/stored_values.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class SpeechRows;
class SwipedPages;

// The grown-up panel's first tab: the makers' message, spoken or written, a few turning pages about the
// game, and buttons to rate it, see its story, print pages, follow its makers, share it and shop. A button
// is offered only when the settings give it somewhere to go and the build has its screen.
class HomeTab : public Component {
 public:
  // 1 after a first launch in a shop country, 2 after any other: the home screen's friends wait for the 2.
  static constexpr DeviceValue<int> kOpenedOnce{"InstaOpenOnce", 0,
                                                "Which kind of launch opened the panel last."};
  static constexpr const DeviceValue<int>& kChannelVisited = kParentsVideosOffered;

  static void Describe(Schema& schema);

  // Whether the buttons have anywhere to go, as the settings and the build have it now.
  static bool HasStoryVideo();
  static bool HasAnimatedPictures();
  static bool HasTranslationFeedback();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void UpdateMessageFromTextPosition();
  void displayAltTextforShortStory();
  void UpdateIconVisibility();
  void ChooseCarousel();
  void OnResolutionChangedEvent(Vec2 size);

  // Each begins as the button asks; see the source.
  bool Accept(Ref<Object> button, float lockSeconds);
  void onRateUsButtonClicked(Ref<Object> button);
  void onOurStoreVideoButtonClicked(Ref<Object> button);
  void onPrintAbleButtonClicked(Ref<Object> button);
  void onYoutubeVideoButtonClicked(Ref<Object> button);
  void onSocialPlatformFollowButtonClicked(Ref<Object> button);
  void onGiphyButtonClicked(Ref<Object> button);
  void OnShopButtonClick(Ref<Object> button);
  void onTranslationFeedback(Ref<Object> button);
  void OurStoreCalled();
  void openURL();

  Ref<Object> txt_msg, txt_signature, txt_founder, txt_dearparents, img_bottom;
  Ref<Object> goSpeechAudio, goSpeechText;
  Ref<Object> btnRateUs, btnOurstory, btnPrintable, btnYoutube, btnShare, SocialPanel, btnGiphy,
      btnShopTShirt, btnShopBook, translationFeedback;
  Ref<Object> shopPage_, shopDot_;
  Ref<SwipedPages> carousel_;
  Ref<SpeechRows> speech_;
  std::string url;
};

}  // namespace tovin
