// The kinds of projectile. A kind's name (see EnumName) keys its row in Bullet.csv, its template
// and its pool.
#pragma once

// clang-format off
#define MOONLEAF_WEAPON_TYPES(X) \
  X(Empty) X(Shuriken) X(Arrow) \
  X(Bow) X(LunrudaoDanmaku) X(LunrudaoPos) \
  X(bullet_shuriken) X(bullet_arrow) X(bullet_lunrudao1) \
  X(bullet_lunrudao2) X(bullet_kunai_1) X(bullet_artillery1) \
  X(bullet_red1) X(bullet_ghost1) X(bullet_ghost2) \
  X(bullet_ghost3) X(bullet_jianqi1) X(bullet_jianqi2) \
  X(bullet_yellow1) X(bullet_yellowlaser) X(bullet_purplelaser) \
  X(bullet_sandartillery) X(bullet_fengwan) X(bullet_lord) \
  X(bullet_artillery2) X(bullet_puple1) X(bullet_lunrudao3) \
  X(bullet_lunrudao4) X(bullet_kunai_2) X(bullet_kunai_3) \
  X(bullet_kunai_4) X(bullet_ghost4) X(bullet_guardian) \
  X(bullet_sord) X(bullet4_iceghost) X(bullet4_iceghostelite) \
  X(bullet4_snowball) X(bullet4_kunai) X(bullet4_shuriken) \
  X(bullet4_arrow1) X(bullet4_arrow2) X(BrimoArrow) \
  X(BrimoCrossbow) X(bullet5_fire) X(bullet5_spider) \
  X(bullet5_shuriken) X(bullet5_artillery) X(bullet5_jianqi) \
  X(bullet5_split1) X(bullet5_split2) X(bullet5_crow) \
  X(bullet4_snowmaiden2) X(bullet4_snowmaiden1) X(bullet5_wind) \
  X(bullet2_desert) X(Bullet07_Blitzball) X(Bullet07_feather) \
  X(bullet_jianqi3) X(bullet_jianqi4) X(bullet_jianqi5) \
  X(bullet_jianqi6) X(bullet6_toad1) X(bullet6_toad2) \
  X(bullet6_water1) X(bullet6_water2) X(bullet6_water3) \
  X(bullet6_water4) X(bullet6_blister) X(bullet_ninja_shuriken)
// clang-format on

namespace moonleaf {

// Each entry of the list becomes one enumerator with a trailing comma, which an enum may end with.
// The helper is undefined straight after the enum, so its name is free when the list is expanded
// again.
#define MOONLEAF_WEAPON_TYPE(name) name,
// The values follow the order of the list from 0: Empty is 0, Shuriken 1, Arrow 2. A kind put in
// the middle raises the value of those behind it, so add new ones at the end if a number is kept
// anywhere. The spelling matters as much, because the name is a key.
enum class WeaponType { MOONLEAF_WEAPON_TYPES(MOONLEAF_WEAPON_TYPE) };
#undef MOONLEAF_WEAPON_TYPE

}  // namespace moonleaf
