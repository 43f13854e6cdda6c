/*
 * Describes the weapon components and their fields to the engine under text names, each tied to a
 * pointer to its member. There is nothing to call: the constants do their work while they are
 * initialized, from top to bottom within this file but in no fixed order against other source
 * files. Nothing refers to them either, so a build that puts this code into a static library has
 * to make the linker keep it. The names are plain strings, so renaming a member in C++ leaves its
 * described name as it was.
 */
#include "battle/creature/Bio.h"
#include "battle/weapons/AimRay.h"
#include "battle/weapons/BuffBall.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/BulletControl.h"
#include "battle/weapons/BulletManager.h"
#include "battle/weapons/MeleeWeapon.h"
#include "battle/weapons/PlayerBullet.h"
#include "battle/weapons/RangedWeapon.h"
#include "battle/weapons/Shuriken.h"
#include "battle/world/SpiderBg.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Template.h"

namespace moonleaf {
namespace {

// Stands above kMeleeWeapon, which has a field of this type, so that the names are there before
// the field is described. A new kind needs an entry here to have a name, and also a case in
// MeleeWeapon::Attack, which throws for a kind that it does not handle.
const DescribeEnum<MeleeWeaponType> kMeleeWeaponType("MeleeWeaponType",
                                                     {{"Empty", MeleeWeaponType::Empty},
                                                      {"ThreeStageAtk",
                                                       MeleeWeaponType::ThreeStageAtk},
                                                      {"RedHeadRush", MeleeWeaponType::RedHeadRush},
                                                      {"Normal", MeleeWeaponType::Normal},
                                                      {"BigSpider", MeleeWeaponType::BigSpider}});

// Of the public fields, fire, config and bulletControls are left out because Init sets them, and
// target and pos because Shoot does. Some described values are only a start: Init may replace
// curWeaponType and waveStartTime, and for the player also waveMinTime and waveMaxTime. Spellings
// such as isFilpX and idel are part of the names, so a string corrected here no longer matches
// anything that still uses the old one.
const auto kRangedWeapon = Describe<RangedWeapon, Component>("RangedWeapon")
                               .Field("curWeaponType", &RangedWeapon::curWeaponType)
                               .Field("wave", &RangedWeapon::wave)
                               .Field("maxWave", &RangedWeapon::maxWave)
                               .Field("waveStartTime", &RangedWeapon::waveStartTime)
                               .Field("waveMinTime", &RangedWeapon::waveMinTime)
                               .Field("waveMaxTime", &RangedWeapon::waveMaxTime)
                               .Field("isAim", &RangedWeapon::isAim)
                               .Field("isRand", &RangedWeapon::isRand)
                               .Field("isReuse", &RangedWeapon::isReuse)
                               .Field("isFilpX", &RangedWeapon::isFilpX)
                               .Field("isFollowFace", &RangedWeapon::isFollowFace)
                               .Field("leftAndRight", &RangedWeapon::leftAndRight)
                               .Field("upAndDown", &RangedWeapon::upAndDown)
                               .Field("tr", &RangedWeapon::tr)
                               .Field("isBombEx", &RangedWeapon::isBombEx)
                               .Field("isLaser", &RangedWeapon::isLaser)
                               .Field("isDomain", &RangedWeapon::isDomain)
                               .Field("isGhost", &RangedWeapon::isGhost)
                               .Field("againShootTime", &RangedWeapon::againShootTime)
                               .Field("againShootSingleTime", &RangedWeapon::againShootSingleTime)
                               .Field("rangedWeaponWallUp", &RangedWeapon::rangedWeaponWallUp)
                               .Field("rangedWeaponWallDown", &RangedWeapon::rangedWeaponWallDown)
                               .Field("rangedWeaponWallLeft", &RangedWeapon::rangedWeaponWallLeft)
                               .Field("rangedWeaponWallRight", &RangedWeapon::rangedWeaponWallRight)
                               .Field("aniStartTime", &RangedWeapon::aniStartTime)
                               .Field("ps", &RangedWeapon::ps)
                               .Field("readyEffect", &RangedWeapon::readyEffect)
                               .Field("idel", &RangedWeapon::idel)
                               .Field("idelShowTime", &RangedWeapon::idelShowTime)
                               .Field("isBioMaker", &RangedWeapon::isBioMaker)
                               .Field("makerBioList", &RangedWeapon::makerBioList)
                               .Field("makerBioDelayTime", &RangedWeapon::makerBioDelayTime)
                               .Field("makerPopTimeMin", &RangedWeapon::makerPopTimeMin)
                               .Field("makerPopTimeMax", &RangedWeapon::makerPopTimeMax)
                               .Field("makerAngleMin", &RangedWeapon::makerAngleMin)
                               .Field("makerAngleMax", &RangedWeapon::makerAngleMax)
                               .Field("makerMagMin", &RangedWeapon::makerMagMin)
                               .Field("makerMagMax", &RangedWeapon::makerMagMax)
                               .Field("isWind", &RangedWeapon::isWind)
                               .Field("windDelay", &RangedWeapon::windDelay)
                               .Field("wind", &RangedWeapon::wind)
                               .Field("warningArea", &RangedWeapon::warningArea)
                               .Field("mw", &RangedWeapon::mw)
                               .Field("atkPoint", &RangedWeapon::atkPoint)
                               .Field("spiderBg", &RangedWeapon::spiderBg);

// One weapon may have several of these on its object, each with its own values. Not all of them
// last: an aimed wave overwrites selfRotation and reads angle as an offset or a spread, while an
// unaimed random wave overwrites both. Only a weapon with isAim and isRand off leaves the two as
// they are described here.
const auto kBulletControl = Describe<BulletControl, Component>("BulletControl")
                                .Field("count", &BulletControl::count)
                                .Field("lifeTime", &BulletControl::lifeTime)
                                .Field("speed", &BulletControl::speed)
                                .Field("acc", &BulletControl::acc)
                                .Field("accTime", &BulletControl::accTime)
                                .Field("angle", &BulletControl::angle)
                                .Field("distance", &BulletControl::distance)
                                .Field("selfRotation", &BulletControl::selfRotation)
                                .Field("addRotationMin", &BulletControl::addRotationMin)
                                .Field("addRotationMax", &BulletControl::addRotationMax)
                                .Field("centerDis", &BulletControl::centerDis)
                                .Field("bulletColor", &BulletControl::bulletColor)
                                .Field("offset", &BulletControl::offset)
                                .Field("delayTime", &BulletControl::delayTime)
                                .Field("delayTimeAim", &BulletControl::delayTimeAim)
                                .Field("circleAngleSpeed", &BulletControl::circleAngleSpeed);

// Described for its name alone. Its one public variable, Instance, is static and is set by
// OnCreate, so no object has a value of its own to fill in.
const auto kBulletManager = Describe<BulletManager, Component>("BulletManager");

// On a bullet with a PlayerBullet, effByBio and effByEnv are only a start: SetAni replaces each of
// them when its own list has an entry for the chosen look.
const auto kBullet = Describe<Bullet, Component>("Bullet")
                         .Field("child", &Bullet::child)
                         .Field("isUseChild", &Bullet::isUseChild)
                         .Field("delayTime", &Bullet::delayTime)
                         .Field("effByBio", &Bullet::effByBio)
                         .Field("effByEnv", &Bullet::effByEnv)
                         .Field("line", &Bullet::line)
                         .Field("LaserWidth", &Bullet::LaserWidth)
                         .Field("domainColl", &Bullet::domainColl)
                         .Field("gravityScaleStart", &Bullet::gravityScaleStart)
                         .Field("gravityScaleEnd", &Bullet::gravityScaleEnd)
                         .Field("gravityStartDelayTime", &Bullet::gravityStartDelayTime)
                         .Field("gravityBetweenTime", &Bullet::gravityBetweenTime)
                         .Field("leftAndRightMin", &Bullet::leftAndRightMin)
                         .Field("leftAndRightMax", &Bullet::leftAndRightMax)
                         .Field("leftAndRightTimeMin", &Bullet::leftAndRightTimeMin)
                         .Field("leftAndRightTimeMax", &Bullet::leftAndRightTimeMax);

// The lists are read by position: Normal is 0, Thunder 1, Fire 2, Poison 3 and Ice 4. Their order
// therefore carries the meaning, and a look added in the middle of EffType would shift the entries
// after it. EffType itself needs no description, as no field holds one.
const auto kPlayerBullet = Describe<PlayerBullet, Component>("PlayerBullet")
                               .Field("bullet", &PlayerBullet::bullet)
                               .Field("effByBio", &PlayerBullet::effByBio)
                               .Field("effByEnv", &PlayerBullet::effByEnv)
                               .Field("effAni", &PlayerBullet::effAni);

// The default of 720 makes two turns a second, or 12 degrees in a frame of 1/60 second. A negative
// speed spins the other way.
const auto kShuriken = Describe<Shuriken, Component>("Shuriken").Field("speed", &Shuriken::speed);

const auto kBuffBall = Describe<BuffBall, Component>("BuffBall").Field("ht", &BuffBall::ht);

// Which values count depends on the kind. Normal uses atkCollider and skillBallTime; RedHeadRush
// uses rushTime and rushMag; ThreeStageAtk uses time, speed and three entries in aniName, and
// shows atkCollider if there is one; BigSpider uses time, BigSpiderWarnTime and atkCollider. Its
// eff and warning may stay empty: it then spins no web or gives no warning. The wielder, the tween
// and the stored callback are private state of a running weapon and are not described.
const auto kMeleeWeapon = Describe<MeleeWeapon, Component>("MeleeWeapon")
                              .Field("meleeWeaponType", &MeleeWeapon::meleeWeaponType)
                              .Field("atkCollider", &MeleeWeapon::atkCollider)
                              .Field("aniName", &MeleeWeapon::aniName)
                              .Field("time", &MeleeWeapon::time)
                              .Field("speed", &MeleeWeapon::speed)
                              .Field("rushTime", &MeleeWeapon::rushTime)
                              .Field("rushMag", &MeleeWeapon::rushMag)
                              .Field("skillBallTime", &MeleeWeapon::skillBallTime)
                              .Field("BigSpiderWarnTime", &MeleeWeapon::BigSpiderWarnTime)
                              .Field("eff", &MeleeWeapon::eff)
                              .Field("warning", &MeleeWeapon::warning);

// RangedWeapon::StopAimRay switches off the object that holds this component and does not touch
// these fields itself.
const auto kAimRay = Describe<AimRay, Component>("AimRay")
                         .Field("isStopFollow", &AimRay::isStopFollow)
                         .Field("isFreeze", &AimRay::isFreeze)
                         .Field("isExReflect", &AimRay::isExReflect)
                         .Field("reflectNum", &AimRay::reflectNum);

}  // namespace
}  // namespace moonleaf
