#include "platform/gfx/glyph_cache.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <string>

namespace wexa {
namespace {

constexpr std::size_t kFontsKept = 48;
constexpr int kTallestFont = 1024;
// Beyond these, stretched letters stop being pleasant or legible.
constexpr double kLeastStretch = 0.3;
constexpr double kMostStretch = 1.15;
constexpr FT_Fixed kOne = 0x10000;
constexpr FT_Fixed kItalicSlant = kOne / 5;
// Fainter coverage mixes nothing of the ink into a 16-bit pixel.
constexpr std::uint8_t kFaintestInk = 4;

std::string FindFontFile(bool bold) {
  const std::string name = std::string(kTypefaceFamily) + (bold ? ":bold" : ":regular");
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
  FcConfigSubstitute(config, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  std::string path;
  if (FcPattern* found = FcFontMatch(config, wanted, &result)) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
      path = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(found);
  }
  FcPatternDestroy(wanted);
  FcConfigDestroy(config);
  return path;
}

class GlyphCache {
 public:
  GlyphCache() { FT_Init_FreeType(&library_); }
  ~GlyphCache() { FT_Done_FreeType(library_); }

  std::mutex mutex;

  std::unordered_map<wchar_t, Glyph>& GlyphsOf(const Font& font) {
    const auto found = std::ranges::find(fonts_, font, &Entry::font);
    if (found != fonts_.end()) {
      fonts_.splice(fonts_.begin(), fonts_, found);
    } else {
      if (fonts_.size() == kFontsKept) fonts_.pop_back();
      fonts_.push_front({font, {}});
    }
    return fonts_.front().glyphs;
  }

  Glyph Render(const Font& font, wchar_t character) {
    const FT_Face face = Face(font.bold);
    if (!face || character < L' ' || font.height < 1 || font.height > kTallestFont) return {};

    const double em = font.height / kCellHeightPerEm;
    const double natural_width = em * (font.bold ? kBoldAverageWidthPerEm : kAverageWidthPerEm);
    const double stretch =
        font.width > 0 ? std::clamp(font.width / natural_width, kLeastStretch, kMostStretch) : 1;
    FT_Matrix slant{kOne, font.italic ? kItalicSlant : 0, 0, kOne};
    FT_Set_Char_Size(face, std::lround(em * stretch * 64), std::lround(em * 64), 72, 72);
    if (FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    FT_Outline_Transform(&face->glyph->outline, &slant);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0) return {};
    return ToGlyph(*face->glyph, static_cast<int>(std::lround(em * kAscentPerEm)));
  }

 private:
  struct Entry {
    Font font;
    std::unordered_map<wchar_t, Glyph> glyphs;
  };

  static Glyph ToGlyph(const FT_GlyphSlotRec& slot, int baseline) {
    Glyph glyph{{slot.bitmap_left, baseline - slot.bitmap_top},
                {static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows)},
                static_cast<int>((slot.linearHoriAdvance + kOne / 2) / kOne),
                {}};
    for (int y = 0; y < glyph.size.height; ++y) {
      const unsigned char* row = slot.bitmap.buffer + std::ptrdiff_t{y} * slot.bitmap.pitch;
      glyph.coverage.insert(glyph.coverage.end(), row, row + glyph.size.width);
    }
    // Thin strokes must hold their own against a map, in sunlight.
    for (std::uint8_t& value : glyph.coverage) value = std::min(value * 5 / 4, 255);
    glyph.rows.resize(static_cast<std::size_t>(glyph.size.height));
    for (int y = 0; y < glyph.size.height; ++y) {
      const auto row = glyph.coverage.begin() + std::ptrdiff_t{y} * glyph.size.width;
      const auto inked = [](std::uint8_t value) { return value >= kFaintestInk; };
      const auto first = std::find_if(row, row + glyph.size.width, inked);
      const auto last = std::find_if(std::make_reverse_iterator(row + glyph.size.width),
                                     std::make_reverse_iterator(first), inked);
      glyph.rows[y] = {static_cast<std::uint16_t>(first - row),
                       static_cast<std::uint16_t>(last.base() - row)};
    }
    glyph.coverage.resize(glyph.coverage.size() + kGlyphPadding);
    return glyph;
  }

  FT_Face Face(bool bold) {
    if (!looked_for_[bold]) FT_New_Face(library_, FindFontFile(bold).c_str(), 0, &faces_[bold]);
    looked_for_[bold] = true;
    return faces_[bold];
  }

  FT_Library library_ = nullptr;
  std::array<FT_Face, 2> faces_{};
  std::array<bool, 2> looked_for_{};
  std::list<Entry> fonts_;  // the most recently used first
};

GlyphCache& Cache() {
  static GlyphCache cache;
  return cache;
}

}  // namespace

FontGlyphs::FontGlyphs(const Font& font)
    : lock_(Cache().mutex), font_(font), glyphs_(Cache().GlyphsOf(font)) {}

const Glyph& FontGlyphs::operator[](wchar_t character) {
  const auto [entry, is_new] = glyphs_.try_emplace(character);
  if (is_new) entry->second = Cache().Render(font_, character);
  return entry->second;
}

int FontGlyphs::Width(std::wstring_view text) {
  int width = 0;
  for (const wchar_t character : text) width += (*this)[character].advance;
  return width;
}

}  // namespace wexa
