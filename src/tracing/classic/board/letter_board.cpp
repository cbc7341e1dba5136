#include "tracing/classic/board/letter_board.h"

#include <algorithm>

#include "app/settings/constants.h"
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

void LetterBoard::Load(std::string_view loadName) {
  Dance(false);
  Destroy(probeDots_);
  letter_ = nullptr;
  if (std::optional<LetterFiles> files = LetterFiles::Load(loadName)) {
    StrokeMask strokeMask = StrokeMask::Read(files->mask.Pixels(), files->layout);
    letter_ = std::make_shared<PreparedLetter>(std::move(*files), std::move(strokeMask));
  }
  NewRoot->SetActive(letter_ != nullptr);
  if (!letter_) return;

  // The dance turns and squashes the letter about its foot.
  const Vec2 size = letter_->layout.size;
  AnimRoot->anchoredPosition.y = Shadow->anchoredPosition.y = -size.y / 2;
  LetterRoot->anchoredPosition.y = size.y / 2;
  LetterRoot->sizeDelta = size;
  Shadow->sizeDelta = {size.x, kShadowHeight};
  maskImage->Self().SetActive(Constants::IsShowModel);
  borderImage->Self().SetActive(Constants::IsShowModel);
  ShowInk({});
  ManagePattern();
  Fit();
  tween::Scale(NewRoot, scale, kGrowSeconds).From(0).Ease(Ease::OutBack);
}

void LetterBoard::Fit() {
  if (!letter_) return;
  scale = LetterScale(letter_->layout.size);
  tween::Kill(NewRoot);
  NewRoot->scale = Vec2::All(scale);
  const float pixels = (MainCamera().WorldToScreenMatrix() * NewRoot->WorldMatrix()).xAxis.Length();
  for (const Ref<LetterLayer>& layer : LetterRoot->GetAllInChildren<LetterLayer>()) {
    layer->Show(letter_, std::clamp(pixels, 1.f, kFinestDensity));
  }
  RuleLines();
}

void LetterBoard::ManagePattern() {
  const Vec2 size = letter_->layout.size;
  const bool patterned = Constants::IsShowModel;
  bg->sprite =
      patterned ? Sprite::Load(fmt::format("Patterns/{}", Random::Range(1, kPatterns + 1))) : Sprite();
  bg->colour = patterned ? palette::kWhite : plainInk;
  bg->Self().sizeDelta = Vec2::All(std::max({kPatternSize, size.x, size.y}));
}

void LetterBoard::RuleLines() {
  const auto rule = [this](const char* name, std::optional<float> y) {
    Object& line = lines_->At(name);
    line.SetActive(y.has_value());
    line.SetWorldPosition(NewRoot->ToWorld({0, y.value_or(0)}));
  };
  rule("Top", letter_->layout.lines.top);
  rule("Middle", letter_->layout.lines.middle);
  rule("Base", letter_->layout.lines.base);
}

float LetterBoard::MarkScale() const {
  const float pen = letter_->layout.penWidth;
  return pen > 0 ? std::clamp(pen / kBroadPen, kSmallestMarks, 1.f) : 1;
}

void LetterBoard::PutDotOnPosTemp(Vec2 texturePoint) {
  if (!letter_) return;
  if (!probeDots_) probeDots_ = Object::Create("ProbeDots", LetterRoot);
  Object& dot = Object::Create("ProbeDot", probeDots_);
  dot.anchoredPosition = texturePoint - letter_->layout.size / 2;
  dot.sizeDelta = Vec2::All(2 * kProbeDotRadius);
  Image& disc = dot.Add<Image>();
  disc.sprite = Sprite::Load("kit/disc");
  disc.colour = kMagenta;
}

void LetterBoard::Dance(bool dancing) {
  if (const Ref<Animator> dance = NewRoot->Get<Animator>()) {
    dance->Rebind();
    dance->Remove();
  }
  Shadow->SetActive(dancing);
  if (dancing) NewRoot->Add<Animator>().SetController(EndLetterControllerNew);
}

}  // namespace tovin
