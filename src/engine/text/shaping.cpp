#include "engine/text/shaping.h"

#include <hb.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>
#include <span>

#include "engine/text/typeface.h"

namespace tovin {
namespace {

// For the scripts that hang signs above and below their letters.
constexpr float kTallLineHeight = 1.45f;

// A character with what decides the run it is shaped in.
struct Item : StyledCharacter {
  const Typeface* typeface = nullptr;
  hb_script_t script = HB_SCRIPT_COMMON;
  bool isUrdu = false;
  bool mayStartLine = false;
};

// Urdu texts carry their four and seven at code points of their own.
char32_t ShownAs(char32_t code) {
  switch (code) {
    case 0xA001: return 0x06F4;
    case 0xA002: return 0x06F7;
    default: return code != '\n' && u_iscntrl(code) && code < 0xA0 ? ' ' : code;
  }
}

bool IsMark(char32_t code) { return U_GET_GC_MASK(code) & U_GC_M_MASK; }
bool IsInvisible(char32_t code) { return u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT); }
bool IsRightToLeft(hb_script_t script) {
  return hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL;
}

hb_script_t ScriptOf(char32_t code) {
  const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), code);
  // Arabic vowel signs belong to no one script, and in reversed text they come before their letter.
  return script == HB_SCRIPT_INHERITED && ublock_getCode(code) == UBLOCK_ARABIC ? HB_SCRIPT_ARABIC : script;
}

float LineHeightOf(hb_script_t script) {
  switch (script) {
    case HB_SCRIPT_COMMON:
    case HB_SCRIPT_LATIN:
    case HB_SCRIPT_GREEK:
    case HB_SCRIPT_CYRILLIC:
    case HB_SCRIPT_HEBREW: return kLineHeight;
    default: return kTallLineHeight;
  }
}

std::vector<Item> Itemise(std::string_view text, const TextFormat& format) {
  std::vector<Item> items;
  for (const StyledCharacter& character : ParseMarkup(text, format)) {
    Item item{character};
    item.code = ShownAs(item.code);
    item.isUrdu = item.code != character.code && u_isdigit(item.code);
    item.script = ScriptOf(item.code);
    const auto find = [&](char32_t code) {
      return Typeface::For(code, format.font, item.style.bold, item.style.italic);
    };
    const Item* before = items.empty() || !items.back().typeface ? nullptr : &items.back();
    const bool attaches = item.script == HB_SCRIPT_INHERITED || IsInvisible(item.code) ||
                          (IsMark(item.code) && before && before->script == item.script);
    // A full stop such as the danda is shared by many scripts, and should match the words before it.
    const bool sharesScript = item.script == HB_SCRIPT_COMMON && item.code > 0xFF && !u_isMirrored(item.code);
    if (before && (attaches || sharesScript) &&
        (IsInvisible(item.code) || before->typeface->Has(item.code))) {
      item.typeface = before->typeface;
      item.script = before->script;
    } else {
      item.typeface = find(item.code);
      if (!item.typeface) item.typeface = find(' ');  // Which draws its box for a missing glyph.
    }
    items.push_back(item);
  }
  return items;
}

void MarkLineBreaks(std::vector<Item>& items) {
  if (items.size() < 2) return;
  UErrorCode status = U_ZERO_ERROR;
  static const icu::LocalUBreakIteratorPointer breaker(ubrk_open(UBRK_LINE, "", nullptr, 0, &status));
  if (breaker.isNull()) return;

  std::u16string units;
  std::vector<size_t> itemOfUnit;
  for (size_t i = 0; i < items.size(); ++i) {
    const char32_t code = items[i].code;
    if (U16_LENGTH(code) == 2) units += U16_LEAD(code);
    units += U16_LENGTH(code) == 2 ? U16_TRAIL(code) : static_cast<char16_t>(code);
    itemOfUnit.resize(units.size(), i);
  }
  const int length = units.size();
  ubrk_setText(breaker.getAlias(), units.data(), length, &status);
  for (int at; (at = ubrk_next(breaker.getAlias())) != UBRK_DONE && at < length;) {
    const size_t item = itemOfUnit[at];
    // Korean, unlike Chinese and Japanese, is read by its spaced words: a line breaks only between them.
    const bool insideKoreanWord =
        items[item].script == HB_SCRIPT_HANGUL && items[item - 1].script == HB_SCRIPT_HANGUL;
    items[item].mayStartLine = !insideKoreanWord;
  }
}

constexpr hb_feature_t Without(const char (&tag)[5]) {
  return {HB_TAG(tag[0], tag[1], tag[2], tag[3]), 0, 0, ~0u};
}

// A child must see "f" and "i" as two letters, and Arabic arrives already joined.
constexpr hb_feature_t kNoLigatures[] = {Without("liga"), Without("clig")};
constexpr hb_feature_t kNoJoining[] = {Without("liga"), Without("init"), Without("medi"),
                                       Without("fina"), Without("rlig"), Without("calt")};

using Buffer = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;

// Right-to-left letters arrive reversed. Shaped backwards, they come out in the order given, kerned and with
// their signs on the right letters. A run that ends in a sign was not reversed: it is a letter on its own.
bool IsReversed(std::span<const Item> run) {
  return IsRightToLeft(run[0].script) && !IsMark(run.back().code) && !u_isdigit(run[0].code);
}

Buffer ShapeRun(std::span<const Item> run, bool reversed, const std::string& language) {
  Buffer buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
  // A sign on its own, as an alphabet chart shows it, is drawn without a dotted circle for a missing letter.
  hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_DO_NOT_INSERT_DOTTED_CIRCLE);
  for (size_t i = 0; i < run.size(); ++i) hb_buffer_add(buffer.get(), run[i].code, i);
  if (reversed) hb_buffer_reverse(buffer.get());
  hb_buffer_set_script(buffer.get(), run[0].script);
  const std::string_view tag = run[0].isUrdu ? std::string_view("ur") : std::string_view(language);
  if (!tag.empty()) hb_buffer_set_language(buffer.get(), hb_language_from_string(tag.data(), tag.size()));
  hb_buffer_set_direction(buffer.get(), reversed ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);

  std::span<const hb_feature_t> features;
  if (IsRightToLeft(run[0].script)) features = kNoJoining;
  if (run[0].script == HB_SCRIPT_LATIN) features = kNoLigatures;
  hb_shape(run[0].typeface->Shaper(), buffer.get(), features.data(), features.size());
  return buffer;
}

// Noto Sans Oriya gives a few of its conjuncts, such as the ନ୍ତ of every polite "-ନ୍ତୁ", no place for a sign
// below them, so the sign would stand after the letter. It goes where the font puts it under a plain letter:
// its origin a tenth of an em into the letter, and as far down as the conjunct reaches below the line.
constexpr char32_t kOdiaSignsBelow[] = {0x0B41, 0x0B42, 0x0B43, 0x0B44};
constexpr float kOdiaSignIntoLetter = 0.1f;

void PlaceOdiaSignBelow(const Typeface& typeface, const hb_glyph_info_t& letter, const hb_glyph_info_t& sign,
                        const hb_glyph_position_t& letterPlace, hb_glyph_position_t& signPlace) {
  if (signPlace.x_advance != 0 || signPlace.x_offset != 0 || signPlace.y_offset != 0 ||
      letterPlace.x_advance <= 0 || letter.cluster != sign.cluster) {
    return;
  }
  hb_font_t* font = typeface.Shaper();
  const bool below = std::ranges::any_of(kOdiaSignsBelow, [&](char32_t code) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font, code, &glyph) && glyph == sign.codepoint;
  });
  if (!below) return;
  hb_glyph_extents_t ink{};
  hb_font_get_glyph_extents(font, letter.codepoint, &ink);
  signPlace.x_offset = -letterPlace.x_advance + static_cast<int>(kOdiaSignIntoLetter / typeface.EmsPerUnit());
  signPlace.y_offset = std::min(0, ink.y_bearing + ink.height);
}

Cluster StartCluster(const Item& item) {
  return {.index = item.index,
          .style = item.style,
          .height = LineHeightOf(item.script) * item.style.scale,
          .isSpace = u_isWhitespace(item.code) != 0,
          .endsLine = item.code == '\n',
          .mayStartLine = item.mayStartLine};
}

void AppendRun(ShapedText& shaped, std::span<const Item> run, const std::string& language) {
  const Typeface* typeface = run[0].typeface;
  if (!typeface || run[0].code == '\n') {
    for (const Item& item : run) shaped.clusters.push_back(StartCluster(item));
    shaped.hasMissingGlyph |= !typeface;
    return;
  }
  const Buffer buffer = ShapeRun(run, IsReversed(run), language);
  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float scale = typeface->EmsPerUnit() * run[0].style.scale;
  for (unsigned i = 0; i < count; ++i) {
    if (run[0].script == HB_SCRIPT_ORIYA && i > 0) {
      PlaceOdiaSignBelow(*typeface, glyphs[i - 1], glyphs[i], places[i - 1], places[i]);
    }
    if (i == 0 || glyphs[i].cluster != glyphs[i - 1].cluster) {
      shaped.clusters.push_back(StartCluster(run[glyphs[i].cluster]));
    }
    Cluster& cluster = shaped.clusters.back();
    if (!cluster.isSpace) {
      const Vec2 offset = Vec2(places[i].x_offset, places[i].y_offset) * scale;
      cluster.glyphs.push_back({typeface, glyphs[i].codepoint, offset + Vec2(cluster.width, 0)});
      shaped.hasMissingGlyph |= glyphs[i].codepoint == 0;
    }
    cluster.width += places[i].x_advance * scale;
  }
}

bool StartsRun(const Item& before, const Item& item) {
  return before.typeface != item.typeface || before.script != item.script || before.style != item.style ||
         before.code == '\n' || item.code == '\n' || u_isdigit(before.code) != u_isdigit(item.code) ||
         before.isUrdu != item.isUrdu;
}

}  // namespace

ShapedText Shape(std::string_view text, const TextFormat& format) {
  std::vector<Item> items = Itemise(text, format);
  MarkLineBreaks(items);
  ShapedText shaped;
  for (auto first = items.begin(); first != items.end();) {
    auto end = std::adjacent_find(first, items.end(), StartsRun);
    if (end != items.end()) ++end;
    AppendRun(shaped, {first, end}, format.font.Language());
    first = end;
  }
  return shaped;
}

}  // namespace tovin
