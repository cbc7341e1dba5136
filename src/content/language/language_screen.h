#pragma once

#include <string>
#include <vector>

#include "engine/core/colour.h"
#include "engine/scene/component.h"

namespace tovin {

class Pack;
class Text;
struct LanguageGroups;
struct Locale;

// The screen on which a grown-up chooses the language of the whole game. Its titles try out the tapped one.
class LanguageScreen : public Component {
 public:
  static constexpr const char* kScreenName = "LanguageChangePopup";

  static void Describe(Schema& schema);
  // On the first launch there is no way back, only on in English.
  void OnBackButton();
  // Suggests the languages of an event in place of the country's.
  void FillLanguagesButtonEvent(const std::vector<std::string>& eventLanguages);

 private:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  // The list (language_screen_list.cpp).
  void FillLanguagesButtons(const LanguageGroups& groups);
  void GenerateLanguageBlock(const Locale& locale, Object& parent);
  std::vector<Ref<Object>> Items() const;
  void SetSelectedItem(const std::string& code);
  void SetTextColor(bool selected, Object& item) const;
  void BringIntoView(const std::string& code);
  void ScrollToSelectedItem();
  void OnScrollValueChanged(Vec2 position);
  void FitScreen();
  // Ends a list longer than the board at the last row wholly in view, so that none opens cut through.
  void EndOnWholeRows();
  void SetKeyboardNavigations();

  void Pick(const std::string& code);
  void OnButtonLanguageItemClick(Ref<Object> item) { Pick(item->name); }
  void OnButtonOtherLangClick() { Pick(otherSelectedCode); }
  void OnButtonEnglishLangClick() { Pick("EN"); }
  void onTranslationFeedback(Ref<Object> button);
  void onCloseBtn(Ref<Object> button);
  void OnContinueButtonClick();
  void ContinueOnFirstLaunch(const std::string& code);
  void Download(const std::string& code);
  void onDownloadAssetBundle(const Pack* pack);
  void ShowAbove(Ref<Object> popup) const;
  void OnClose();

  Ref<Object> btn_close, btnContinue, btnOtherLang, btnEnglishLang, Feedbackbtn;
  Ref<Object> Content_Filtered, Content_All, CloneObject, ScrollContent, ScrollParent, topShadow,
      bottomShadow;
  Ref<Text> Title, title_filtered, title_All;
  Colour selectedMainColor, SelectedSubColor, defaultMainColor, defaultSubColor;

  std::string detectedRegion;
  std::string otherSelectedCode;  // The last language other than English that was selected.
  bool isOtherSelected = false;
  Ref<Object> selectedItemForScroll;
  std::string languageAtOpening_;
};

}  // namespace tovin
