#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/settings/session.h"
#include "engine/scene/component.h"
#include "home/launch/home_game.h"

namespace tovin {

class Text;

// The home screen: two rows of games, the side buttons, and the badges and notices. Its parts are in
// home_screen.cpp (life and layout), game_buttons.cpp, side_buttons.cpp and notices.cpp.
class HomeScreen : public Component {
 public:
  static constexpr const char* kName = "MainScreen";
  static inline Ref<HomeScreen> instance;

  Ref<Object> btnSticker, SettingButton, btnMoreApps, btnWhyFREE, MoreLanguageBtn, GameplayLangSelect;
  Ref<Object> btnTovinFriends;  // The family's shop.
  Ref<Object> TovinRoomBtn, UserNameLogo, newModeBadge, funTracingModeBadge;
  std::vector<Ref<Object>> lstModeButtons;  // In display order.
  std::vector<Ref<Object>> modesList;       // The shown ones.
  bool startInitialized = false;
  std::string allLangData;  // For a developer to read.

  static void Describe(Schema& schema);
  static bool IsOnTop();

  // Works out afresh which games are shown, and where.
  void ManageModes();
  // Shows the profile switcher if there are children to switch between.
  void OnChangeUser();
  void characterBehindTree(Object& characterObject, std::string_view AnimationPlaceName);
  // Shrinks away every mask picture below `parent`.
  void ChangeLayer(Ref<Object> parent);
  // Adds the current alphabets to `allLangData`.
  void PrintCurrentLanguageLettersData();

  // --- Games. Each handler takes the pressed button. ---

  void Launch(Game game, Ref<Object> button);
  void OnTraceButtonPressed(Ref<Object> button) { Launch(Game::Trace, button); }
  void OnFunTraceModeButtonPressed(Ref<Object> button) { Launch(Game::FunTrace, button); }
  void OnLearnButtonPressed(Ref<Object> button) { Launch(Game::Learn, button); }
  void OnMatchButtonPressed(Ref<Object> button) { Launch(Game::Match, button); }
  void OnBalloonModeButtonPressed(Ref<Object> button) { Launch(Game::Balloon, button); }
  void OnMemoryCardModeButtonPressed(Ref<Object> button) { Launch(Game::Memory, button); }
  void OnFillTheBlankModeButtonPressed(Ref<Object> button) { Launch(Game::FillTheBlank, button); }
  void OnAutoModeButtonPressed(Ref<Object> button) { Launch(Game::Video, button); }
  void OnCannonModeButtonPressed(Ref<Object> button) { Launch(Game::Cannon, button); }
  void OnSubmarineModeButtonPressed(Ref<Object> button) { Launch(Game::Submarine, button); }
  void OnBingoModeButtonPressed(Ref<Object> button) { Launch(Game::Bingo, button); }
  void OnUppercaseLowercaseAndObjectsButtonPressed(Ref<Object> button) {
    Launch(Game::UppercaseLowercase, button);
  }
  void OnISpyModeButtonPressed(Ref<Object> button) { Launch(Game::ISpy, button); }
  void OnCaterpillarModeButtonPressed(Ref<Object> button) { Launch(Game::Caterpillar, button); }
  void OnFishModeButtonPressed(Ref<Object> button) { Launch(Game::Fish, button); }
  void OnLetterColoringModeButtonPressed(Ref<Object> button) { Launch(Game::LetterColoring, button); }
  void OnLetterWritingModeButtonPressed(Ref<Object> button) { Launch(Game::LetterWriting, button); }
  void OnCollectLetterModeButtonPressed(Ref<Object> button) { Launch(Game::CollectLetter, button); }
  void OnRecogniseLetterModeButtonPressed(Ref<Object> button) { Launch(Game::RecogniseLetter, button); }
  void OnFunModeButtonPressedNewFun(Ref<Object> button);
  void OnFunModeButtonPressed(Ref<Object> button);
  void OnTovinRoombuttonPressed(Ref<Object> button);
  void OpenMemoryCardSelectionPanel();
  Routine AutoModeFromEvent();
  static void RemoveMainScreenFromStack();

  // --- Side buttons ---

  void OnSettingsButtonPressed(Ref<Object> button);
  void OnLanguageButtonClick(Ref<Object> button);
  void OnStickersButtonPressed(Ref<Object> button);
  void OnNumTypeBtn(Ref<Object> button);
  void OnMoreButtonPressed(Ref<Object> button);
  void OnWhyItsFreeBtnClick(Ref<Object> button);
  void onTovinFriendsBtnPressed(Ref<Object> button);
  void onYoutubePressed(Ref<Object> button);
  void OnRateUSButtonPressed();
  // Opens the for-parents page.
  Ref<Object> UpdateResolution();

  // --- Badges and notices ---

  void certificateBadgeShowCheck();
  void Deactivate_BadgeOnWhyFree_Btn();
  void EnableSettingButtonHandAnimation();
  void showCertificateAfterZoomPopup();
  static bool IsShowLanguageReadyPopup();

 private:
  static void DescribeGameButtons(Schema& schema);
  static void DescribeSideButtons(Schema& schema);

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void ShowSideButtons();
  void ButtonsAnimtion();
  void ParkButtons();
  void LinkControls();
  void Experimental();
  Ref<Object> ForParentsButton() const { return btnWhyFREE->Child(0); }

  void DisableUserNameLogo_Raycaster();
  void EnableUserNameLogo_Raycaster();
  // False if the press is ignored.
  bool PressSideButton(const Ref<Object>& button, float delay, std::function<void()> action);
  void OpenGate(Session::ScreenToOpen destination);

  void OnlocaleChange();
  void OnScreenStatusUpdatedEvent(bool, const std::string& screenName);
  void OfferReadyLanguage();
  // Of a save that failed or a damaged pack, once each, and of each stored file set aside or left unread.
  void TellGrownUps();
  void LinkToAlbum();
  void showCertificateUnlockPopup();
  void onShowCertificateGetPopup();
  void showCertificateScren();
  void StopRabbit();
  void CheckInternetConnection();
  void DisableWifiButton() { wifiObject->SetActive(false); }
  void onNoWIFIbuttonClicked();

  Ref<Object> BtnUpperLeftParent, BtnBottomRightParent, BtnBottomLeftParent, GameplayModeBtn;
  Ref<Object> leftSide_Parent, rightSide_Parent;
  Ref<Object> HighLightForMore, SettingScreenHandClick, TovinRoomHelp, wifiObject;
  Ref<Text> bubbleLangTitle;
  bool storelastStatus = true;
};

}  // namespace tovin
