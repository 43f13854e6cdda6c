// The warning line of a monster that takes aim, drawn by the LineRenderer on its object. It is thin
// while it follows the target and twice as thick once the aim is locked. It is only for show.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace moonleaf {

class Bio;
class LineRenderer;

class AimRay final : public Component {
 public:
  void TryDraw();
  Vec2 GetFreezePos() const;

  // The point `addLen` beyond `mid`; `mid` itself if the two points give no direction.
  static Vec2 CalcExtendedLine(Vec2 begin, Vec2 mid, float addLen);
  // Appends where a ray bounces off walls, at most `times` times and `dis` apart.
  static void GetRenderPoints(Vec2 start, Vec2 dir, float dis, int times, std::vector<Vec2>& ret);

  Ref<Bio> bio;
  bool isStopFollow = false;  // the aim is locked
  bool isFreeze = false;      // it points straight ahead rather than at the target
  bool isExReflect = false;   // it bounces off walls
  int reflectNum = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool DrawLocked();
  void DrawFollowing(Vec2 aimed);
  void SetWidth(float factor);
  Vec2 Start() const;

  Ref<LineRenderer> line;
  Vec2 posEnd;  // zero until a straight line has been drawn
  std::vector<Vec2> reflectPos;
  float startWidth = 0;
  float endWidth = 0;
};

}  // namespace moonleaf
