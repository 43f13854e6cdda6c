#include "framework/util/ZTool.h"

namespace moonleaf {
namespace {

// Places one step apart and centred on 0: the negative side first, then the middle if there is one.
std::vector<float> Spread(int count, float step) {
  std::vector<float> offsets;
  const int half = count - count / 2;
  for (int i = 1; i <= count; ++i) {
    const float steps = static_cast<float>(i % half) + (count % 2 == 0 ? 0.5f : 0);
    offsets.push_back((i <= half ? -steps : steps) * step);
  }
  return offsets;
}

}  // namespace

float ZTool::GetNormalizedAngle(float angle) {
  const float turned = std::fmod(angle, 360.0f);
  // The second fmod catches a tiny negative angle, which the addition rounds to 360.
  return turned < 0 ? std::fmod(turned + 360, 360.0f) : turned;
}

float ZTool::Angle(Vec2 from, Vec2 to) {
  return GetNormalizedAngle(AngleOf({Dot(from, to), Cross(from, to)}));
}

Vec2 ZTool::GetRelativePositionOfEllipse(float a, float b, float angle) {
  return Vec2(a, b) * Direction(angle);
}

bool ZTool::LineIntersectionPoint(Vec2& point, Vec2 s1, Vec2 e1, Vec2 s2, Vec2 e2) {
  const float slant = Cross(e1 - s1, e2 - s2);
  point = slant == 0 ? Vec2() : Lerp(s1, e1, Cross(s2 - s1, e2 - s2) / slant);
  return slant != 0;
}

std::vector<Vec2> ZTool::GetSmartNpcPoints(Vec2 direction, int count, Vec2 anchor, float angle,
                                           float radius) {
  std::vector<Vec2> points;
  for (const float turn : Spread(count, angle)) {
    points.push_back(anchor + Rotated(direction * radius, turn));
  }
  return points;
}

std::vector<Vec2> ZTool::GetParallelPoints(Vec2 start, Vec2 direction, int count, float interval) {
  std::vector<Vec2> points;
  for (const float offset : Spread(count, interval)) {
    points.push_back(start + Perpendicular(direction) * offset);
  }
  return points;
}

}  // namespace moonleaf
