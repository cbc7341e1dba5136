/*
 * Checks the text component as scenes use it: built from markup, restyled, resized, copied and
 * drawn with an outline. Its fields are set directly, with no call to announce a change, so the
 * tests read the layout straight after a change to catch a stale one.
 */
#include "engine/text/text.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

using TextGraphic = SceneTest;

TEST_F(TextGraphic, AStyleCanBeAmendedAndSurvivesCopying) {
  Object& original = Build("<object><Text text='Hi' style='body' fontSize='22' align='left'/></object>");
  const Text& copy = *original.Copy(nullptr).Get<Text>();
  EXPECT_EQ(copy.text, "Hi");
  // The attributes win over the style they are written with, and a copy has to carry the resulting
  // format, not just the name of the style.
  EXPECT_TRUE(copy == (TextFormat{.fontSize = 22, .bold = false, .align = TextAlign::Left}));

  Build("<object><Text style='loud'/></object>");
  EXPECT_NE(Faults().find("loud"), std::string::npos);
}

TEST_F(TextGraphic, LayoutFollowsEveryChangeEvenWhileInactive) {
  Text& label = *Build("<object size='400,200'><Text text='one two'/></object>").Get<Text>();
  label.Self().SetActive(false);
  EXPECT_EQ(label.LineStarts().size(), 1u);
  // One unit narrower than the words need forces a break. At the same width "one two three" then
  // takes three lines, since not even its first two words fit side by side.
  label.Self().SetSize({label.PreferredWidth() - 1, 200});
  EXPECT_EQ(label.LineStarts().size(), 2u);
  label.text = "one two three";
  EXPECT_EQ(label.LineStarts().size(), 3u);
  label.wrap = false;
  EXPECT_EQ(label.LineStarts().size(), 1u);
  // With wrapping off the words stay on one line, so the size has to shrink to fit the box.
  EXPECT_LT(label.ShownFontSize(), label.fontSize);
}

TEST_F(TextGraphic, DrawsInsideItsOutlineAndTakesItAlongWhenItFades) {
  Object& object =
      Build("<object><Text text='l' style='letter'/><Outline colour='coral' distance='6'/></object>");
  const Bitmap shown = Capture(object, 200, 200);
  EXPECT_TRUE(shown.At(100, 100) == Rgba::Of(palette::kInk));
  int rimPixels = 0;
  // The middle row crosses the rim on both sides of the letter. The tolerance of 3 leaves room for
  // blended edge pixels, which do not match the colour exactly.
  for (int x = 0; x < shown.Width(); ++x) rimPixels += shown.At(x, 100) == Rgba::Of(palette::kCoral);
  EXPECT_NEAR(rimPixels, 22, 3);

  // Only the text's own colour is cleared, yet no pixel of the outline may remain.
  object.Get<Text>()->colour.a = 0;
  EXPECT_TRUE(
      std::ranges::all_of(Capture(object, 200, 200).Pixels(), [](Rgba pixel) { return pixel.a == 0; }));
}

TEST_F(TextGraphic, AListenerCanSupplyTheWords) {
  // The listener is called while Build runs and can already read the id, so the words are in place
  // when Build returns.
  Text::Created().Add(this, [](Text& label) { label.text = "words of " + label.id; });
  EXPECT_EQ(Build("<object><Text id='title'/></object>").Get<Text>()->text, "words of title");
}

}  // namespace
}  // namespace tovin
