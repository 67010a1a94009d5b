#include "app/toolkit/font.h"

#include "app/toolkit/native.h"

namespace ui {
namespace {

struct Face {
  const wchar_t* name;
  double scale = 1;
};

GdiObject MakeFont(const Font& font, const Face& face) {
  constexpr int kPointsPerInch = 72;
  // Rounded down: a font that grew faster than its control would have its text cut off.
  const int height = static_cast<int>(font.points * face.scale * Dpi() / kPointsPerInch);
  return GdiObject(CreateFontW(-height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic,
                               font.underline, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, face.name));
}

bool IsInstalled(const Face& face) {
  const GdiObject font = MakeFont({}, face);
  std::wstring chosen(LF_FACESIZE, L'\0');
  GetTextFaceW(Canvas(font).dc(), LF_FACESIZE, chosen.data());
  return lstrcmpiW(chosen.c_str(), face.name) == 0;
}

bool HasCombiningAccents(const Face& face) {
  const GdiObject font = MakeFont({}, face);
  WORD glyph = 0;
  GetGlyphIndicesW(Canvas(font).dc(), L"\u0301", 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
  return glyph != 0xFFFF;
}

// Windows has the first of these. The others are for Wine, the closest in width first.
Face ChooseFace() {
  if (const Face face{L"Microsoft Sans Serif"}; IsInstalled(face)) return face;
  // Its second version has accent tables on which Wine's text boxes crash, given Cyrillic.
  if (const Face face{L"Liberation Sans"}; IsInstalled(face) && !HasCombiningAccents(face)) {
    return face;
  }
  if (const Face face{L"Tahoma"}; IsInstalled(face)) return face;
  return {L"DejaVu Sans", 0.82};
}

}  // namespace

GdiObject MakeFont(const Font& font) {
  static const Face face = ChooseFace();
  return MakeFont(font, face);
}

}  // namespace ui
