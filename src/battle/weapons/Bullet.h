// A pooled projectile. It flies along its own x axis and, as its record and its weapon say, homes,
// orbits, arcs, sways, bounces off walls and creatures, pierces, forks or blasts; or it is a ray,
// or a field. When it ends it shows its impact, and returns to its pool in the next physics step.
//
// Its object needs a RigidBody and a CircleCollider. A step in free flight neither allocates nor
// looks anything up: what a bullet needs of its firer and its weapon, which may both be gone before
// it is, it notes when it starts.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "battle/combat/Calc.h"
#include "battle/weapons/BulletData.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace moonleaf {

class CircleCollider;
class GameScene;
class LineRenderer;
class PlayerBullet;
class RigidBody;
class Room;
class Template;

class Bullet final : public Component {
 public:
  void Run(const BulletData& record);
  const BulletData& Record() const { return bd; }

  void OnTriggerEnter(Collider& other) override;

  // Set in the template. Times are seconds.
  Ref<SceneObject> child;  // the picture: upside down while the bullet flies to the left
  bool isUseChild = true;  // in an orbit the picture faces the way it goes
  float delayTime = 0.2f;  // for which a bullet that leaves its orbit turns to its target
  std::shared_ptr<Template> effByBio;
  std::shared_ptr<Template> effByEnv;

  Ref<LineRenderer> line;
  float LaserWidth = 0.1f;
  Ref<Collider> domainColl;  // its width is the radius of the field

  // An arc needs both scales. The bullet flies straight for the delay, and then falls.
  float gravityScaleStart = 0;
  float gravityScaleEnd = 0;
  float gravityStartDelayTime = 0;
  float gravityBetweenTime = 0;

  // A sway needs both bounds. It takes over the bullet's x, so it suits those that rise or fall.
  float leftAndRightMin = 0;
  float leftAndRightMax = 0;
  float leftAndRightTimeMin = 0;
  float leftAndRightTimeMax = 0;

 private:
  // What is noted of the firer and the weapon.
  struct Nature {
    TeamType team = TeamType::Neutra;
    float track = 0;  // the percentage of the way to its target that it turns in a step
    bool isNinjaShuriken = false;
    bool isBombEx = false;
    bool isLaser = false;
    bool isDomain = false;
    bool isGhost = false;
    bool isLetGo = false;  // its orbit ends after `againTime`
  };

  // Begins anew with each use.
  struct Flight {
    bool isRun = false;
    bool isWaitRec = false;
    bool isFork = false;
    bool isRebound = false;  // off a creature
    bool isPonged = false;   // off a wall
    bool isPlayLaser = false;
    bool isLaserHurted = false;  // the ray or the field has dealt its one hit
    Ref<Bio> mother;             // just bounced from: the next contact with it does not count
    Vec2 oldPos;
    float curSpeed = 0;
    float shootTime = 0;  // spent speeding up
    float runTime = 0;
    float againTime = 0;
    float curDelayTime = 0;
    float curDelayTimeAim = 0;
    float aimMsg = kMaxFloat;  // the closest it has come to its target
    float aimTimeOut = 0;      // the way flown without coming closer
    float curGravityScale = 0;
    float curGravityStartDelayTime = 0;
    float curLaserTime = 0;
  };

  // Life: Bullet.cpp.
  void OnCreate() override;
  void OnStep() override;
  void OnDisable() override;
  void PlayShotSounds() const;
  void NoteNature();
  void ResetData();
  void Dress() const;
  bool IsLost(const Room& room) const;
  void Bomb(bool isWall, bool isWaitRec);
  void Rec();

  // Flight: BulletFlight.cpp.
  void Shooting();
  void UpdateSpeed();
  bool Arcs() const { return gravityScaleStart != 0 && gravityScaleEnd != 0; }
  bool TickGravity();
  void Orbit();
  void AgainShoot();
  void StartSway();
  void PingPong(float from, float to);
  void Face(Vec2 point) const;
  void ProbeWalls(const Room& room);
  void TriggerSel(Vec2 normal);
  void Pong(Vec2 touchedNormal);

  // Targets: BulletHoming.cpp.
  void KeepTarget(const Room& room);
  void Home();
  void Aim(Vec2 targetPos);
  void DropTarget();
  // The nearest with room for a clear path, of `clearance` times its radius, wins over any without.
  // Without a clearance the nearest wins, seen or not.
  static constexpr float kClearance = 1.5f;
  Bio* GetNearBio(const Bio* ext, float dis, std::optional<float> clearance) const;
  Bio* NearestMonster(const Room& room, const Bio* ext, float dis,
                      std::optional<float> clearance) const;

  // Contacts with creatures: BulletHits.cpp.
  void NinjaShurikenHurt(Bio& bio) const;
  void NormalBulletHurt(Bio& bio);
  float WithBonuses(float amount) const;
  void ApplyElements(Bio& bio) const;
  void TouchBio();
  Bio* NextInChain() const;
  void Fork();
  void StartAsFork(const Bullet& parent, Bio& next);
  void Bounce();

  // Blasts, fields and rays: BulletAreas.cpp.
  void BombEx() const;
  void BombDomain();
  void AdvanceLaser();
  void PlayLaser(Vec2 pos, float rate);
  void RayBomb(Vec2 start, Vec2 end) const;
  bool IsVictim(const Bio& creature) const;
  void AreaHurt(Bio& victim, float rate, std::string_view effectName) const;

  Flight flight_;
  Nature nature_;
  Ref<RigidBody> rb;
  Ref<CircleCollider> coll;
  BulletData bd;
  Ref<PlayerBullet> pb;
  Tween sway_;
};

}  // namespace moonleaf
