/*
 * Paints pictures and lines straight onto a window's device context. A drawing enters its window's
 * list on construction and leaves it on destruction, so the window must outlive it. A Picture does
 * its costly work once, in the constructor: it loads the resource, scales it if the DPI calls for
 * that, and keeps a bitmap that Paint repeats over the place. A Line is a filled rectangle.
 */
#include "app/toolkit/drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "app/toolkit/native.h"
#include "app/toolkit/window.h"

namespace ui {
namespace {

constexpr int kTwipsPerPixel = 15;  // at 96 DPI

using Pixel = std::array<BYTE, 4>;  // blue, green, red, alpha

// Rows run bottom-up, and the colours are multiplied by alpha, as GdiAlphaBlend wants them.
struct Image {
  Size size{};
  std::vector<Pixel> pixels;

  // Clamps at the far edges, so Scale may ask for the neighbour of the last pixel and gets that
  // pixel again. Coordinates must not be negative.
  const Pixel& At(int x, int y) const {
    return pixels[std::min(y, size.height - 1) * size.width + std::min(x, size.width - 1)];
  }
};

Image LoadImageResource(const wchar_t* name) {
  HRSRC resource = FindResourceW(nullptr, name, RT_BITMAP);
  const auto* header =
      static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(nullptr, resource)));
  // The pixels are taken to follow the header directly, so the resource must be an uncompressed
  // 32-bit bitmap with a positive height.
  const auto* first = reinterpret_cast<const Pixel*>(header + 1);
  const Size size{header->biWidth, header->biHeight};
  Image image{size, {first, first + std::ptrdiff_t{size.width} * size.height}};
  for (Pixel& pixel : image.pixels) {
    // The alpha byte itself stays as it is. A colour of 200 with alpha 128 becomes 200 * 128 / 255
    // = 100.
    for (int color = 0; color < 3; ++color) pixel[color] = pixel[color] * pixel[3] / 255;
  }
  return image;
}

// Bilinear. GDI's own stretching of a picture with alpha just repeats pixels.
Image Scale(const Image& source, Size size) {
  const auto sourcePlace = [](int index, int count, int sourceCount) {
    // Maps pixel centres to pixel centres. From 2 pixels to 3, the indexes 0, 1 and 2 land at 0
    // (raised from -0.17), 0.5 and 1.17.
    return std::max(0.0, (index + 0.5) * sourceCount / count - 0.5);
  };
  Image scaled{size, {}};
  for (int row = 0; row < size.height; ++row) {
    for (int column = 0; column < size.width; ++column) {
      const double x = sourcePlace(column, size.width, source.size.width);
      const double y = sourcePlace(row, size.height, source.size.height);
      const int left = static_cast<int>(x);
      const int low = static_cast<int>(y);
      Pixel& pixel = scaled.pixels.emplace_back();
      for (std::size_t i = 0; i < pixel.size(); ++i) {
        const auto across = [&](int at) {
          return std::lerp(source.At(left, at)[i], source.At(left + 1, at)[i], x - left);
        };
        pixel[i] = static_cast<BYTE>(std::lround(std::lerp(across(low), across(low + 1), y - low)));
      }
    }
  }
  return scaled;
}

GdiObject ToBitmap(const Image& image) {
  const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), image.size.width, image.size.height, 1, 32}};
  void* bits = nullptr;
  GdiObject bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (bitmap) std::ranges::copy(image.pixels, static_cast<Pixel*>(bits));
  return bitmap;
}

// Grows the line by half its width on each side. From (300, 600) to (1200, 600) with 15 twips,
// this gives the corner (293, 593) and the size 915 by 15. The end must not lie left of or above
// the start, or the size could turn negative.
Rect Around(Point from, Point to, int twips) {
  return {from.x - twips / 2, from.y - twips / 2, to.x - from.x + twips, to.y - from.y + twips};
}

}  // namespace

Drawing::Drawing(Window& window, const Rect& place) : window_(window), place_(place) {
  window_.drawings_.push_back(this);
}

Drawing::~Drawing() { std::erase(window_.drawings_, this); }

bool Drawing::Covers(Point pixel) const {
  const RECT area = ToPixels(place_);
  return PtInRect(&area, {pixel.x, pixel.y});
}

Picture::Picture(Window& window, const Rect& place, const wchar_t* resource)
    : Drawing(window, place) {
  const Image image = LoadImageResource(resource);
  // Goes through twips to get the size at the current DPI. At 96 DPI a width of 40 pixels is 600
  // twips and comes back as 40, so the image is used unscaled.
  pixels_ = {ToPixels(image.size.width * kTwipsPerPixel),
             ToPixels(image.size.height * kTwipsPerPixel)};
  bitmap_ = pixels_.width == image.size.width ? ToBitmap(image) : ToBitmap(Scale(image, pixels_));
}

void Picture::Paint(HDC dc) const {
  const Canvas source(bitmap_);
  const RECT area = ToPixels(place());
  for (int y = area.top; y < area.bottom; y += pixels_.height) {
    for (int x = area.left; x < area.right; x += pixels_.width) {
      // The last tile in a row or column is cut to what is left: a place 100 pixels wide takes
      // tiles of 40 as 40, 40 and 20.
      const int width = std::min<int>(pixels_.width, area.right - x);
      const int height = std::min<int>(pixels_.height, area.bottom - y);
      GdiAlphaBlend(dc, x, y, width, height, source.dc(), 0, 0, width, height,
                    {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
    }
  }
}

Line::Line(Window& window, Point from, Point to, int width, Color color)
    : Drawing(window, Around(from, to, width * kTwipsPerPixel)), color_(color) {}

void Line::Paint(HDC dc) const { Fill(dc, ToPixels(place()), ToNative(color_)); }

}  // namespace ui
