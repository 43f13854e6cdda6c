/*
 * Turns PNG bytes into pictures and back through SDL surfaces that borrow the picture's own
 * memory, so the picture has to outlive the surface laid over it.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>

#include "engine/render/Sdl.h"

namespace moonleaf {
namespace {

using Surface = SdlOwned<SDL_Surface, SDL_FreeSurface>;

// Shares the picture's pixels.
Surface SurfaceOver(const Picture& picture) {
  return Surface(SdlChecked(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(picture.pixels.data()), picture.width, picture.height, 32,
      picture.BytesPerRow(), SDL_PIXELFORMAT_RGBA32)));
}

}  // namespace

Picture Picture::FromPng(std::string_view png) {
  const Surface file(SdlChecked(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG")));
  Picture picture(file->w, file->h);
  // Blending would mix the image into the clear pixels beneath and darken its soft edges; a plain
  // copy keeps colour and alpha as they are in the file.
  SDL_SetSurfaceBlendMode(file.get(), SDL_BLENDMODE_NONE);
  SdlCheck(SDL_BlitSurface(file.get(), nullptr, SurfaceOver(picture).get(), nullptr));
  return picture;
}

std::string Picture::ToPng() const {
  // Room for pixels that do not compress at all, and the headers.
  std::string png(2 * pixels.size() * sizeof(Pixel) + 1024, '\0');
  const auto stream = SdlOwned<SDL_RWops, SDL_RWclose>(
      SdlChecked(SDL_RWFromMem(png.data(), static_cast<int>(png.size()))));
  SdlCheck(IMG_SavePNG_RW(SurfaceOver(*this).get(), stream.get(), 0));
  // The stream's position is the number of bytes written, so the unused tail is cut off.
  return png.substr(0, SDL_RWtell(stream.get()));
}

}  // namespace moonleaf
