#include "engine/render/Picture.h"

#include <SDL_image.h>

#include "engine/render/Sdl.h"

namespace moonleaf {

Picture Picture::FromPng(std::string_view png) {
  const auto file = SdlOwned<SDL_Surface, SDL_FreeSurface>(SdlChecked(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG")));
  const auto rgba = SdlOwned<SDL_Surface, SDL_FreeSurface>(
      SdlChecked(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0)));
  Picture picture(rgba->w, rgba->h);
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                    SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.BytesPerRow());
  return picture;
}

std::string Picture::ToPng() const {
  const auto surface = SdlOwned<SDL_Surface, SDL_FreeSurface>(SdlChecked(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                         BytesPerRow(), SDL_PIXELFORMAT_RGBA32)));
  // Room for pixels that do not compress at all, and the headers.
  std::string png(2 * pixels.size() * sizeof(Pixel) + 1024, '\0');
  const auto stream = SdlOwned<SDL_RWops, SDL_RWclose>(
      SdlChecked(SDL_RWFromMem(png.data(), static_cast<int>(png.size()))));
  SdlCheck(IMG_SavePNG_RW(surface.get(), stream.get(), 0));
  return png.substr(0, SDL_RWtell(stream.get()));
}

}  // namespace moonleaf
