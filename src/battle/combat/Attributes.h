// The list of creature attributes. AttrType.csv has a row for each id. Distances and speeds are in
// pixels, and a "Percent" is a fraction. Some are only carried for the scripts.
#pragma once

// clang-format off
#define MOONLEAF_ATTRIBUTES(X) \
  X(101, Hp) \
  X(102, HpPercent) \
  X(201, Attack) \
  X(202, GroundAttack) \
  X(203, AirAttack) \
  X(204, MeleeAttack) \
  X(205, LongAttack) \
  X(206, AttackPercent) \
  X(207, GroundAttackPercent) \
  X(208, AirAttackPercent) \
  X(209, MeleeAttackPercent) \
  X(210, LongAttackPercent) \
  X(211, MoveType) \
  X(212, EnemyAttackPercent) \
  X(301, Defense) \
  X(302, MeleeDefense) \
  X(303, LongDefense) \
  X(304, DefensePercent) \
  X(305, MeleeDefensePercent) \
  X(306, LongDefensePercent) \
  X(307, MonsterAttackPercent) \
  X(308, BossAttackPercent) \
  X(309, MonsterAttack) \
  X(310, BossAttack) \
  X(311, ReboundDamagePercent) \
  X(401, IncreasedDamage) \
  X(402, GroundIncreasedDamage) \
  X(403, AirIncreasedDamage) \
  X(404, MeleeIncreasedDamage) \
  X(405, LongIncreasedDamage) \
  X(501, Resistance) \
  X(502, MeleeResistance) \
  X(503, LongResistance) \
  X(601, Hit) \
  X(602, Dodge) \
  X(603, Crit) \
  X(604, CritDamage) \
  X(605, AttackRange) \
  X(606, MinAttackInterval) \
  X(607, MaxAttackInterval) \
  X(608, AttackSpeed) \
  X(609, BulletInitialSpeed) \
  X(610, BulletSpeed) \
  X(611, BulletKnockback) \
  X(612, BulletResistance) \
  X(613, MovingSpeed) \
  X(614, MovingSpeedPercent) \
  X(615, JumpNumber) \
  X(616, JumpHeight) \
  X(617, JumpHeightPercent) \
  X(618, LandingSpeed) \
  X(619, LandingSpeedPercent) \
  X(620, EnemyBulletSpeed) \
  X(621, OneKill) \
  X(622, KIllResponsePercent) \
  X(623, Size) \
  X(624, BulletTracking) \
  X(625, UpgradeHeal) \
  X(626, BasicWeaponAttributes) \
  X(627, BasicArmorAttributes) \
  X(628, BasicRingAttributes) \
  X(631, CoinDrop) \
  X(632, TreasureDrop) \
  X(633, FirstMinAttackInterval) \
  X(634, FirstMaxAttackInterval) \
  X(635, UpgradeHealPercent) \
  X(636, Shield) \
  X(637, RoomHeal) \
  X(638, HitDamagePercent) \
  X(639, HiddenDamagePercent) \
  X(640, HealEffetPercent) \
  X(641, RoomHealPercent) \
  X(642, EnemySpeed) \
  X(643, BattleExp) \
  X(644, EnemyAttackSpeed) \
  X(645, DodgePercent) \
  X(646, CoinDrop2) \
  X(647, Scorepercent) \
  X(701, BackShot) \
  X(702, ArmorPiercing) \
  X(703, VerticalHiddenUp) \
  X(704, Bounces) \
  X(705, Concealed) \
  X(706, Increased) \
  X(707, Rebound) \
  X(708, FireDamage) \
  X(709, PoisonDamage) \
  X(710, ThunderDamage) \
  X(711, Scattering) \
  X(712, VerticalHiddenDown) \
  X(713, Ninja) \
  X(714, ConcealedMax) \
  X(715, FireDamage2) \
  X(716, FireDamage3) \
  X(717, PoisonDamage2) \
  X(718, PoisonDamage3) \
  X(719, ThunderDamage2) \
  X(720, ThunderDamage3) \
  X(721, Ice) \
  X(802, SettlementExp) \
  X(803, Awakening)
// clang-format on

namespace moonleaf::AttrId {

// Turns an entry of the list into a constant, so that X(101, Hp) becomes an int named Hp with the
// value 101. AttrTypeGroup expands the same list into its members and its lookup table, which
// keeps ids and names in step. Names must be unique, or the constants and members clash. A
// repeated id would still compile, but SetValue would reach only the first entry that has it.
#define MOONLEAF_ATTRIBUTE_ID(id, name) inline constexpr int name = id;
// The constants sit in a namespace of their own, so short names such as Hp or Size don't collide
// with others. The macro supplies each semicolon, hence none follows here. A new entry also needs
// its table row: without one, Init logs an error, the default is 0 and no range is enforced.
// Changing an id redirects whatever refers to the attribute by number, including texts read by
// ReadAttrMap.
MOONLEAF_ATTRIBUTES(MOONLEAF_ATTRIBUTE_ID)
#undef MOONLEAF_ATTRIBUTE_ID

}  // namespace moonleaf::AttrId
