// The column list of every table. It serves both the loader and the scripts.
#include "framework/settings/Settings.h"

#include <algorithm>

#include "framework/settings/SettingsTableLoading.h"

// Ties each row struct to its file and columns. A LayoutOf specialisation gives the base name and
// the field for each column, and the explicit instantiation after it emits the table's members
// from SettingsTableLoading.h. The specialisation must stand first, because the instantiation uses
// it. Loading goes by position and never compares header names, so each list must follow the order
// of the file, key first. COLUMN takes the name from the field itself, so scripts see the spelling
// of the struct.
#define COLUMN(name) Column<Row>(#name, &Row::name)

namespace moonleaf {

template <>
TableLayout<AttrTypeSetting> LayoutOf() {
  using Row = AttrTypeSetting;
  // The base name gives both the file, AttrType.csv, and the script class, AttrTypeSettings.
  return {"AttrType",
          {COLUMN(Id), COLUMN(Name), COLUMN(NameZH), COLUMN(DefaultValue), COLUMN(Min), COLUMN(Max),
           COLUMN(Language), COLUMN(ChangeShow), COLUMN(Ifdecimal)}};
}
template class SettingsTable<AttrTypeSetting>;

template <>
TableLayout<BattleLevelSetting> LayoutOf() {
  using Row = BattleLevelSetting;
  return {"BattleLevel", {COLUMN(Level), COLUMN(Exp)}};
}
template class SettingsTable<BattleLevelSetting>;

template <>
TableLayout<BioSetting> LayoutOf() {
  using Row = BioSetting;
  // Hp is the seventh entry and so takes cell 6, whatever the header calls it. A row needs at
  // least 23 cells: a shorter one throws, and cells beyond them are ignored.
  return {"Bio",
          {COLUMN(Id),
           COLUMN(Name),
           COLUMN(BioType),
           COLUMN(PlatformType),
           COLUMN(AtkType),
           COLUMN(Level),
           COLUMN(Hp),
           COLUMN(Attack),
           COLUMN(Defense),
           COLUMN(Arms),
           COLUMN(Skill),
           COLUMN(DeathSplit),
           COLUMN(Toward),
           COLUMN(AttackMode),
           COLUMN(MoveMode),
           COLUMN(FirstFlash),
           COLUMN(Flash),
           COLUMN(Teleport),
           COLUMN(TeleportDistance),
           COLUMN(JumpFrequency),
           COLUMN(Attributes),
           COLUMN(DeathMusic),
           COLUMN(DeathDrop)}};
}
template class SettingsTable<BioSetting>;

template <>
TableLayout<BulletSetting> LayoutOf() {
  using Row = BulletSetting;
  return {"Bullet",
          {COLUMN(BulletName), COLUMN(TrackForce), COLUMN(ExplosionRange), COLUMN(Stucktime),
           COLUMN(Iflong), COLUMN(Rebounds), COLUMN(Bulletdelaytime), COLUMN(Bulletknockback),
           COLUMN(BulletSpeed), COLUMN(AimingTime), COLUMN(PauseTime), COLUMN(AttackSound),
           COLUMN(HitSound), COLUMN(HitWallSound)}};
}
// The key is text, so the second argument must say so: Fill asks the first column for a member of
// the key type and would throw on the default int.
template class SettingsTable<BulletSetting, std::string>;

template <>
TableLayout<ChapterSetting> LayoutOf() {
  using Row = ChapterSetting;
  // Name and Description are ints in this table, unlike the text columns of the same names in
  // Ninjutsu and Props.
  return {"Chapter",
          {COLUMN(ChapterId), COLUMN(Name), COLUMN(Description), COLUMN(Image), COLUMN(Icon),
           COLUMN(Number), COLUMN(ReelEvent)}};
}
template class SettingsTable<ChapterSetting>;

template <>
TableLayout<ComConfigSetting> LayoutOf() {
  using Row = ComConfigSetting;
  // All the columns are ints, so neither the compiler nor the parser can notice two that have
  // changed places.
  return {
      "ComConfig",
      {COLUMN(Id), COLUMN(Param1), COLUMN(Param2), COLUMN(Param3), COLUMN(Param4), COLUMN(Param5),
       COLUMN(Param6), COLUMN(Param7), COLUMN(Param8), COLUMN(Param9), COLUMN(Param10)}};
}
template class SettingsTable<ComConfigSetting>;

template <>
TableLayout<DropSetting> LayoutOf() {
  using Row = DropSetting;
  return {"Drop", {COLUMN(Id), COLUMN(DropGrope)}};
}
template class SettingsTable<DropSetting>;

template <>
TableLayout<EquipmentSetting> LayoutOf() {
  using Row = EquipmentSetting;
  // Synthesis is an int between text columns; one place off, it would be parsed from the text of a
  // neighbour.
  return {"Equipment",
          {COLUMN(Id), COLUMN(Quality), COLUMN(Location), COLUMN(ArmsType), COLUMN(BasicAttribute),
           COLUMN(ExtraAttribute), COLUMN(BreakDown), COLUMN(Synthesis), COLUMN(Material),
           COLUMN(Cost)}};
}
template class SettingsTable<EquipmentSetting>;

template <>
TableLayout<GameLevelsSetting> LayoutOf() {
  using Row = GameLevelsSetting;
  // A new column goes in at the same place here and in the file. Added to the file alone before
  // Drop, it would shift the later values by one, and Exp, cell 12, would receive the value of
  // Drop.
  return {"GameLevels",
          {COLUMN(Id),
           COLUMN(Chapter),
           COLUMN(LevelType),
           COLUMN(Number),
           COLUMN(Type),
           COLUMN(AttackDifficulty),
           COLUMN(HpDifficulty),
           COLUMN(MonsterMaxNumber),
           COLUMN(MobsCoin),
           COLUMN(BossCoin),
           COLUMN(LoveDrop),
           COLUMN(Drop),
           COLUMN(Exp),
           COLUMN(Wave),
           COLUMN(SpecialMaps),
           COLUMN(MapGroup),
           COLUMN(Turntable),
           COLUMN(ChapterGift),
           COLUMN(Advertise),
           COLUMN(Scene),
           COLUMN(BattleExp),
           COLUMN(Score),
           COLUMN(AttributeCorrection),
           COLUMN(ReelEvent),
           COLUMN(OnHook),
           COLUMN(OnDrop),
           COLUMN(CopyWeight),
           COLUMN(EliteProbability),
           COLUMN(EliteAttributeCorrection)}};
}
template class SettingsTable<GameLevelsSetting>;

template <>
TableLayout<MapGroupSetting> LayoutOf() {
  using Row = MapGroupSetting;
  // GroupId must be unique like any key, so the maps of a group share one row, as a list in
  // Prefab.
  return {"MapGroup",
          {COLUMN(GroupId), COLUMN(Prefab), COLUMN(BattleExp), COLUMN(SpecialMonster), COLUMN(Path),
           COLUMN(ChapterScene)}};
}
template class SettingsTable<MapGroupSetting>;

template <>
TableLayout<MusicEffectSetting> LayoutOf() {
  using Row = MusicEffectSetting;
  return {"MusicEffect", {COLUMN(Name), COLUMN(TypeId), COLUMN(Ifcycle), COLUMN(Music)}};
}
template class SettingsTable<MusicEffectSetting, std::string>;

template <>
TableLayout<NinjutsuConditionsSetting> LayoutOf() {
  using Row = NinjutsuConditionsSetting;
  // Param1 is a list of ints here, but an int in ComConfig and a float in Ninjutsu; the field's
  // type picks the ReadCell overload.
  return {"NinjutsuConditions", {COLUMN(Id), COLUMN(Param1)}};
}
template class SettingsTable<NinjutsuConditionsSetting>;

template <>
TableLayout<NinjutsuSetting> LayoutOf() {
  using Row = NinjutsuSetting;
  // CoverId becomes a list of ints at load, while FrontId beside it stays text. The small letter
  // of effect matters, since scripts use that spelling as the key.
  return {
      "Ninjutsu",
      {COLUMN(Id),          COLUMN(Star),          COLUMN(Staricon),       COLUMN(Type),
       COLUMN(FrontId),     COLUMN(CoverId),       COLUMN(Chapter),        COLUMN(NumberOfStudies),
       COLUMN(StartWeight), COLUMN(UpGradeWeight), COLUMN(StartWeightOne), COLUMN(UpGradeWeightOne),
       COLUMN(AngleWeight), COLUMN(AltarWeight),   COLUMN(ScrollWeight),   COLUMN(Icon),
       COLUMN(Name),        COLUMN(Description),   COLUMN(Condition),      COLUMN(effect),
       COLUMN(Param1),      COLUMN(Param2),        COLUMN(Param3),         COLUMN(Param4),
       COLUMN(Param5),      COLUMN(Param6)}};
}
template class SettingsTable<NinjutsuSetting>;

template <>
TableLayout<PictureLanguageSetting> LayoutOf() {
  using Row = PictureLanguageSetting;
  return {"PictureLanguage", {COLUMN(Key), COLUMN(Dir), COLUMN(En)}};
}
template class SettingsTable<PictureLanguageSetting, std::string>;

template <>
TableLayout<PropsSetting> LayoutOf() {
  using Row = PropsSetting;
  return {"Props",
          {COLUMN(Id), COLUMN(Type), COLUMN(Name), COLUMN(Icon), COLUMN(Description), COLUMN(Frame),
           COLUMN(EffectDescription), COLUMN(Drop)}};
}
template class SettingsTable<PropsSetting>;

template <>
TableLayout<QualityColorSetting> LayoutOf() {
  using Row = QualityColorSetting;
  return {
      "QualityColor",
      {COLUMN(Id), COLUMN(Star), COLUMN(SmallBox), COLUMN(BigBox), COLUMN(Droplight), COLUMN(Hex),
       COLUMN(Stroke), COLUMN(Name), COLUMN(BigIcon), COLUMN(CornerIcon), COLUMN(CornerLeft),
       COLUMN(Decorate1), COLUMN(Shadow1), COLUMN(Decorate2), COLUMN(Shadow2)}};
}
template class SettingsTable<QualityColorSetting>;

template <>
TableLayout<WeaponSpecialPowerSetting> LayoutOf() {
  using Row = WeaponSpecialPowerSetting;
  // ID is in capitals, and so is the key that scripts must use.
  return {"WeaponSpecialPower",
          {COLUMN(ID), COLUMN(Prefab), COLUMN(AttackFactor), COLUMN(SpeedFactor),
           COLUMN(SpecialPower), COLUMN(MinTime), COLUMN(MaxTime), COLUMN(OneKillRate)}};
}
template class SettingsTable<WeaponSpecialPowerSetting>;

const BioSetting* BioSettings::GetByName(std::string_view name) {
  const auto& rows = GetAll();
  // Scans in file order, as byKey_ serves only Id. Names are not checked for duplicates, so the
  // first match wins. The pointer holds until the table is loaded anew.
  const auto found = std::ranges::find(rows, name, &BioSetting::Name);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace moonleaf
