/*
 * Grows a label into view and hides it at once; a label that was not assigned makes both calls do
 * nothing.
 */
#include "characters/interludes/name_label.h"

#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kNameSeconds = 0.3f;

}  // namespace

TOVIN_COMPONENT(NameLabel);

void NameLabel::Describe(Schema& schema) {
  schema.Field("char_name", &NameLabel::char_name)
      .Handler("EnableName", &NameLabel::EnableName)
      .Handler("DisableName", &NameLabel::DisableName);
}

void NameLabel::EnableName() {
  if (!char_name) return;
  char_name->SetActive(true);
  tween::Scale(char_name, 1, kNameSeconds);
}

void NameLabel::DisableName() {
  if (!char_name) return;
  // A tween still growing the label would overwrite the zero scale, from which the next EnableName
  // grows it again.
  tween::Kill(char_name);
  char_name->scale = {};
  char_name->SetActive(false);
}

}  // namespace tovin
