// The rows of the settings tables that the rules know by id.
#pragma once

namespace moonleaf {

namespace SkillId {
// The ids are plain ints, so the compiler accepts an item's id where a skill's is meant; only the
// namespace written at the point of use tells them apart.
inline constexpr int kPierce = 1005;
inline constexpr int kRicochet = 1009;
inline constexpr int kRebound = 1013;
inline constexpr int kFire = 1019;
inline constexpr int kInferno = 1020;
inline constexpr int kPoison = 1021;
inline constexpr int kVenom = 1022;
inline constexpr int kThunder = 1023;
inline constexpr int kStorm = 1024;
inline constexpr int kGiant = 1028;
inline constexpr int kBandage = 1033;
inline constexpr int kComposure = 1042;
inline constexpr int kCombo = 1043;
inline constexpr int kFrost = 1048;
inline constexpr int kFireOrb = 1049;
inline constexpr int kIceOrb = 1051;
inline constexpr int kThunderOrb = 1052;
// Together with kDeathBurn this fills Skill::DeadAniSkill. The two are not neighbours in number,
// so test for membership of that array, not for a range.
inline constexpr int kDeathFreeze = 1053;
inline constexpr int kDeathBurn = 1055;
inline constexpr int kKindling = 1057;
inline constexpr int kWither = 1058;
inline constexpr int kNumb = 1059;
inline constexpr int kSecondWind = 1061;
inline constexpr int kBowPierce = 1200;
// ItemId has a kCure as well, with the value 201. Keep the qualifier, since opening both
// namespaces in one scope makes the bare name ambiguous.
inline constexpr int kCure = 1300;
inline constexpr int kMoonSlash = 9001;
inline constexpr int kFrogSeal = 9002;
}  // namespace SkillId

namespace ItemId {
inline constexpr int kCoins = 102;
inline constexpr int kJade = 103;
inline constexpr int kAccountExp = 105;
inline constexpr int kBattleExp = 106;
inline constexpr int kReviveCoin = 107;
inline constexpr int kCure = 201;
}  // namespace ItemId

// The Type column of Props.csv.
namespace ItemType {
// These are values of a column, not ids of rows, so compare them with a prop's type and not with
// its id.
inline constexpr int kBlueprint = 6;
inline constexpr int kEquipment = 11;
}  // namespace ItemType

namespace BioId {
inline constexpr int kRecoiler = 43;
inline constexpr int kDaruma = 20003;  // never an elite, never copied
inline constexpr int kFrog = 20010;
}  // namespace BioId

// Rows of ComConfig.csv.
namespace ConfigId {
// Equal numbers in two namespaces are unrelated: 11 is kPatrol here and kEquipment in ItemType.
inline constexpr int kWaves = 5;
inline constexpr int kPickUpsShown = 8;
inline constexpr int kRevive = 10;
inline constexpr int kPatrol = 11;
inline constexpr int kCopies = 12;
inline constexpr int kAdFree = 15;
inline constexpr int kPrices = 17;
inline constexpr int kMystery = 18;
inline constexpr int kArena = 19;
inline constexpr int kNinjaShuriken = 24;
}  // namespace ConfigId

}  // namespace moonleaf
