/*
 * Two button handlers walk through two lists, each with its own counter and each starting over
 * after its last entry.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Steps through pictures, and through sounds.
class StepThroughPictures : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("Object", &StepThroughPictures::image)
        .Field("lstofImages", &StepThroughPictures::lstofImages)
        .Field("CurrentIndex", &StepThroughPictures::CurrentIndex)
        .Field("audioSource", &StepThroughPictures::audioSource)
        .Field("Clip", &StepThroughPictures::Clip)
        .Handler("OnImageChangebuttonClick", &StepThroughPictures::OnImageChangebuttonClick)
        .Handler("PlayClip", &StepThroughPictures::PlayClip);
  }

 private:
  void OnImageChangebuttonClick() {
    // An empty list would make the remainder below divide by zero.
    if (lstofImages.empty()) return;
    // Moves on before showing, so from 0 the first click shows the second picture; with three
    // pictures, 2 leads back to 0.
    CurrentIndex = (CurrentIndex + 1) % std::ssize(lstofImages);
    image->sprite = lstofImages[CurrentIndex];
    // Has to follow the change of sprite, as the size is taken from the new picture.
    image->SetNativeSize();
  }
  void PlayClip() {
    if (!audioSource || Clip.empty()) return;
    // Counts up after picking, so unlike the pictures the sounds begin with the first entry.
    audioSource->PlayOneShot(Clip[clipsPlayed_++ % Clip.size()]);
  }

  Ref<Image> image;
  std::vector<Sprite> lstofImages;
  int CurrentIndex = 0;
  Ref<AudioSource> audioSource;
  std::vector<AudioClip> Clip;
  size_t clipsPlayed_ = 0;
};
TOVIN_COMPONENT(StepThroughPictures);
TOVIN_COMPONENT_FORMERLY(StepThroughPictures, ChangeSpriteOnEvent);

}  // namespace
}  // namespace tovin
