/*
 * Puts one certificate on show and lets a name be typed on it. Spawn picks the prefab from the
 * zoomed id and the words' language, and the first frame fills in the picture, title, achievement
 * and month, then brings back the name kept from last time. Finished typing goes straight to that
 * stored name. Send hides the aids to typing, has the parent object captured, and passes the
 * picture's path on to be shared or printed.
 */
#include "rewards/certificates/certificate_script.h"

#include "app/capture/camera_script.h"
#include "app/navigation/outward.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/ui/text_field.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"
#include "rewards/certificates/certificate_keys.h"
#include "rewards/certificates/certificate_look.h"
#include "rewards/certificates/certificates_manager.h"

namespace tovin {
namespace {

std::string WordsLanguage() { return CertificateWordsLanguage(Session::certificateLocale); }

bool IsEnglish() { return WordsLanguage() == "EN"; }

}  // namespace

TOVIN_COMPONENT(CertificateScript);

void CertificateScript::Describe(Schema& schema) {
  schema.Handler("onInputStart", &CertificateScript::onInputStart)
      .Handler("endInput", &CertificateScript::endInput)
      .Handler("OnEditButtonClick", &CertificateScript::OnEditButtonClick);
}

Ref<CertificateScript> CertificateScript::Spawn(Object& container) {
  // With certificate 7 zoomed this is "certificate_7" in English and "certificate_7_var" in any
  // other language, so both prefabs must exist for an id.
  const std::string name =
      fmt::format("certificate_{}{}", CertificatesManager::Zoomed(), IsEnglish() ? "" : "_var");
  return Template("Prefabs/UIScreens/Certificates/" + name)
      .InstantiateAs(name, container)
      ->Get<CertificateScript>();
}

void CertificateScript::OnFirstFrame() {
  const int id = CertificatesManager::Zoomed();
  // A fetched picture replaces the prefab's own in English only; the "_var" prefabs keep theirs.
  if (const Sprite fetched = CertificatesManager::getSpriteFromDownloadAsset(id); fetched && IsEnglish())
    Self().Get<Image>("certificate_Image")->sprite = fetched;
  WriteWords(id);
  const std::string name = certificate_keys::kChildName.Get();
  NameField().SetValue(name);
  Self().At("HandParent").SetActive(name.empty());
}

void CertificateScript::WriteWords(int id) {
  const std::string language = WordsLanguage();
  const auto write = [this](const char* label, const std::string& words) {
    ShowWords(*Self().Get<Text>(label), words);
  };
  const auto text = [&](const std::string& textId) {
    return LocaleManager::GetTextFromIDByLocaleCode(textId, language);
  };
  // English and the Latin-script languages look up a title for each id, such as
  // "txt_certi_title_7"; the others share one general title.
  const bool hasOwnTitle = IsEnglish() || LanguageTraits::IsLatin(language);
  write("txt_title", text(hasOwnTitle ? fmt::format("txt_certi_title_{}", id) : "txt_certificate"));
  write("txt_top", text("txt_certificateFor"));
  write("txt_middle", CertificateAchievement(id, Session::certificateLocale));
  write("txt_date", CertificateMonth(CertificatesManager::CertificateUnlockDate(id)));
  Self().At("txt_bottom").SetActive(!LanguageTraits::LeavesCertificateWordOut());
}

TextField& CertificateScript::NameField() const { return *Self().Get<TextField>("InputField"); }

void CertificateScript::onInputStart() { Self().At("HandParent").SetActive(false); }

void CertificateScript::endInput(const std::string& typed) {
  // Trimming makes a name of spaces alone count as empty, so the hand shows again next time.
  certificate_keys::kChildName.Set(std::string(Trim(typed)));
}

void CertificateScript::OnEditButtonClick() {
  onInputStart();
  NameField().Edit();
}

void CertificateScript::EnableDisablePlaceHolder(bool shown) {
  // Scaling to zero leaves the active flag of HandParent alone. That flag records whether the hand
  // is still wanted, so showing the aids again does not bring back a hand that typing has
  // dismissed.
  for (const char* aid : {"InputField/Placeholder", "HandParent"})
    Self().At(aid).scale = Vec2::All(shown ? 1 : 0);
  Self().At("EditIcon").SetActive(shown);
}

void CertificateScript::Send(CertificateOutlet outlet) {
  NameField().EndEdit();
  EnableDisablePlaceHolder(false);
  CameraScript::CapturedScreen_Obj = Self().Parent();
  // The callback holds a copy of the outlet and nothing of this object, so it does not need the
  // certificate to be there still when the path arrives.
  CameraScript::loadScreenForCapture([outlet](const std::string& path) {
    if (outlet == CertificateOutlet::Share) {
      Outward::share("General", "Certificates", path);
    } else {
      Outward::print("Landscape", "Certificate", path);
    }
  });
  EnableDisablePlaceHolder(true);
}

}  // namespace tovin
