// Places, sizes, colours and fonts. Lengths are in twips, 1440 to the inch.
#pragma once

#include <cstdint>
#include <optional>

namespace ui {

struct Point {
  int x, y;
};

struct Size {
  int width, height;
};

struct Rect {
  int left, top, width, height;
};

struct Color {
  std::uint8_t red, green, blue;

  bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0};

struct Font {
  double points = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

enum class Align { kLeft, kCenter, kRight };

// What every control has. A colour that is not given is the system's.
struct Look {
  Font font;
  std::optional<Color> foreColor;
  std::optional<Color> backColor;
};

}  // namespace ui
