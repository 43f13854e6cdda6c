// Parts that act on a whole branch of the interface.
#pragma once

#include "engine/ui/CanvasPart.h"

namespace moonleaf {

// Fades its object and all below it, and switches their input. It needs no rectangle.
class CanvasGroup final : public CanvasPart {
 public:
  float alpha = 1;
  bool interactable = true;    // off: controls below ignore touches, but still catch them
  bool blocksRaycasts = true;  // off: touches fall through

  void Affect(CanvasState& state) const override;
};

// Cuts the pictures and the touches of its object and all below it to its rectangle.
class RectMask : public CanvasPart {
 public:
  void Affect(CanvasState& state) const override;

 protected:
  void OnCreate() override { Rect(); }
};

}  // namespace moonleaf
