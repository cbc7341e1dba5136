/*
 * Shows one letter at a time in several layers, sized for the display, and animates it. Expect
 * reads a letter and has its pattern rasterised early; Load uses that result if the name matches
 * and otherwise reads the letter on the spot. Load then resets the ink, lays out the parts around
 * the letter's foot and calls Fit before the spring starts. The layers share letter_, which is
 * null while the board is empty.
 */
#include "tracing/classic/board/letter_board.h"

#include <algorithm>

#include "app/settings/child_settings.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kGrowSeconds = 0.35f;
constexpr float kShadowHeight = 156;
constexpr int kPatterns = 5;
constexpr float kPatternSize = 540;
constexpr float kBroadPen = 74;
constexpr float kSmallestMarks = 0.62f;
constexpr float kFinestDensity = 3;
constexpr float kProbeDotRadius = 5;
constexpr Colour kMagenta{1, 0, 1};
// The spring overshoots its size by about a tenth; a raster serves down to half its size.
constexpr float kPatternShares[] = {1.1f, 0.5f, 0.25f};

// A square that covers the letter whichever side is longer: 600 by 400 gives 600, and smaller
// letters get kPatternSize.
Vec2 PatternSize(Vec2 letterSize) { return Vec2::All(std::max({kPatternSize, letterSize.x, letterSize.y})); }

}  // namespace

TOVIN_COMPONENT(LetterBoard);

void LetterBoard::Describe(Schema& schema) {
  schema.Field("NewRoot", &LetterBoard::NewRoot)
      .Field("AnimRoot", &LetterBoard::AnimRoot)
      .Field("LetterRoot", &LetterBoard::LetterRoot)
      .Field("Shadow", &LetterBoard::Shadow)
      .Field("lines", &LetterBoard::lines_)
      .Field("maskImage", &LetterBoard::maskImage)
      .Field("mainImage", &LetterBoard::mainImage)
      .Field("borderImage", &LetterBoard::borderImage)
      .Field("bg", &LetterBoard::bg)
      .Field("EndLetterControllerNew", &LetterBoard::EndLetterControllerNew)
      .Field("plainInk", &LetterBoard::plainInk)
      .Handler("PutDotOnPosTemp", &LetterBoard::PutDotOnPosTemp);
}

std::shared_ptr<const PreparedLetter> LetterBoard::Read(std::string_view loadName) {
  std::optional<LetterFiles> files = LetterFiles::Load(loadName);
  if (!files) return nullptr;
  // The strokes are read from the files before those are moved into the prepared letter.
  StrokeMask strokeMask = StrokeMask::Read(files->mask.Pixels(), files->layout);
  return std::make_shared<PreparedLetter>(std::move(*files), std::move(strokeMask));
}

Sprite LetterBoard::ChoosePattern() {
  if (!ChildSettings::showModel) return {};
  return Sprite::Load(fmt::format("Patterns/{}", Random::Range(1, kPatterns + 1)));
}

// The random pattern is drawn here and kept with the letter, so that Load shows the same one that
// was prepared.
LetterBoard::Expected LetterBoard::Expected::Of(std::string_view loadName) {
  Expected expected{std::string(loadName), Read(loadName)};
  if (expected.letter) expected.pattern = ChoosePattern();
  return expected;
}

void LetterBoard::Expect(std::string_view loadName) {
  expected_ = Expected::Of(loadName);
  PreparePattern(expected_);
}

// Each size the pattern passes through as the letter springs up would otherwise be rasterised in that frame.
void LetterBoard::PreparePattern(const Expected& next) const {
  if (!next.letter || !next.pattern) return;
  const Ref<Object> parent = NewRoot->Parent();
  // NewRoot's own scale is left out, as it still belongs to the letter before or to its animation;
  // LetterScale supplies the coming one.
  const Matrix toPixels = MainCamera().WorldToScreenMatrix() * (parent ? parent->WorldMatrix() : Matrix());
  const Vec2 letterSize = next.letter->layout.size;
  // Canvas units to one of the letter's, once it has sprung up.
  const float units =
      toPixels.xAxis.Length() * LetterScale(letterSize) * kReferenceSize.y / MainCamera().PixelRect().size.y;
  // A pattern of 600 at 2 pixels per unit is prepared at 1320, 600 and 300.
  for (const float share : kPatternShares) next.pattern.Prepare(PatternSize(letterSize) * units * share);
}

void LetterBoard::Load(std::string_view loadName) {
  Dance(false);
  Destroy(probeDots_);
  // Taking the expected letter also empties the slot, so it serves one Load. If the name matches
  // but the reading failed, the board stays empty without a second try.
  Expected next = std::exchange(expected_, {});
  if (next.name != loadName) next = Expected::Of(loadName);
  letter_ = next.letter;
  NewRoot->SetActive(letter_ != nullptr);
  if (!letter_) return;

  // The dance turns and squashes the letter about its foot.
  const Vec2 size = letter_->layout.size;
  AnimRoot->anchoredPosition.y = Shadow->anchoredPosition.y = -size.y / 2;
  // The two offsets cancel out: for a letter 400 high, -200 and +200 put the pivot at the foot and
  // leave the letter centred.
  LetterRoot->anchoredPosition.y = size.y / 2;
  LetterRoot->sizeDelta = size;
  Shadow->sizeDelta = {size.x, kShadowHeight};
  maskImage->Self().SetActive(ChildSettings::showModel);
  borderImage->Self().SetActive(ChildSettings::showModel);
  ShowInk({});
  ManagePattern(next.pattern);
  // Has to come before the spring, because Fit kills the tweens on NewRoot and measures the letter
  // at its full size.
  Fit();
  tween::Scale(NewRoot, scale, kGrowSeconds).From(0).Ease(Ease::OutBack);
}

void LetterBoard::Fit() {
  if (!letter_) return;
  scale = LetterScale(letter_->layout.size);
  // A spring still running would overwrite the scale that is set next.
  tween::Kill(NewRoot);
  NewRoot->scale = Vec2::All(scale);
  // Measured after the scale is set, so the layers are drawn for the pixels they will really fill,
  // within 1 to kFinestDensity.
  const float pixels = (MainCamera().WorldToScreenMatrix() * NewRoot->WorldMatrix()).xAxis.Length();
  for (const Ref<LetterLayer>& layer : LetterRoot->GetAllInChildren<LetterLayer>()) {
    layer->Show(letter_, std::clamp(pixels, 1.f, kFinestDensity));
  }
  RuleLines();
}

void LetterBoard::ManagePattern(const Sprite& pattern) {
  bg->sprite = pattern;
  bg->colour = pattern ? palette::kWhite : plainInk;
  bg->Self().sizeDelta = PatternSize(letter_->layout.size);
}

void LetterBoard::RuleLines() {
  const auto rule = [this](const char* name, std::optional<float> y) {
    Object& line = lines_->At(name);
    line.SetActive(y.has_value());
    // The height is converted with NewRoot's scale of the moment, so the lines are ruled at full
    // size and not during the spring.
    line.SetWorldPosition(NewRoot->ToWorld({0, y.value_or(0)}));
  };
  rule("Top", letter_->layout.lines.top);
  rule("Middle", letter_->layout.lines.middle);
  rule("Base", letter_->layout.lines.base);
}

// Needs a letter on the board. A pen of 37 would give 0.5 and is raised to 0.62, one of 74 or more
// gives 1, and so does a missing width.
float LetterBoard::MarkScale() const {
  const float pen = letter_->layout.penWidth;
  return pen > 0 ? std::clamp(pen / kBroadPen, kSmallestMarks, 1.f) : 1;
}

void LetterBoard::PutDotOnPosTemp(Vec2 texturePoint) {
  if (!letter_) return;
  if (!probeDots_) probeDots_ = Object::Create("ProbeDots", LetterRoot);
  Object& dot = Object::Create("ProbeDot", probeDots_);
  // Picture points count from a corner and positions from the centre: in a 400 by 600 letter, (0,
  // 0) becomes (-200, -300).
  dot.anchoredPosition = texturePoint - letter_->layout.size / 2;
  dot.sizeDelta = Vec2::All(2 * kProbeDotRadius);
  Image& disc = dot.Add<Image>();
  disc.sprite = Sprite::Load("kit/disc");
  disc.colour = kMagenta;
}

void LetterBoard::Dance(bool dancing) {
  if (const Ref<Animator> dance = NewRoot->Get<Animator>()) {
    // Rebind has to come before Remove, as a removed animator could no longer return the letter to
    // its resting pose. Since the old one goes each time, a new dance starts from the beginning.
    dance->Rebind();
    dance->Remove();
  }
  Shadow->SetActive(dancing);
  if (dancing) NewRoot->Add<Animator>().SetController(EndLetterControllerNew);
}

}  // namespace tovin
