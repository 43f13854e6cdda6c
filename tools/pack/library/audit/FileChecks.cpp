// Files that the game loads by name, and the rows, files and sounds that table cells name.
#include "Needs.h"
#include "audit/Auditor.h"
#include "audit/TemplateTree.h"
#include "engine/core/Text.h"

namespace moonleaf::pack::audit {

using namespace needs;

void Auditor::CheckFiles() {
  for (std::string_view file : kFiles) Need(std::string(file));
  for (std::string_view table : kTables) Need(fmt::format("Setting/{}.csv", table));
  for (std::string_view language : kLanguages) Need(fmt::format("Setting/I18N/{}.txt", language));
  // A window is a pair of files of one name, so a new entry in kWindows asks for both its template
  // and its script.
  for (std::string_view window : kWindows) {
    Need(fmt::format("ui/{}.prefab.json", window));
    Need(fmt::format("Lua/UI/{}.lua", window));
  }
  // An atlas is a folder and not a file, so it counts as present as soon as anything lies under
  // it.
  for (std::string_view atlas : kAtlases) {
    if (sources_.Under(fmt::format("Art/{}/", atlas)).empty()) {
      Blame(fmt::format("Art/{}", atlas), "the game loads this atlas, but it has no sprites");
    }
  }
  if (const Table* groups = TableOf("MapGroup")) {
    const int prefab = groups->Column("Prefab"), folder = groups->Column("Path");
    for (const auto& row : groups->rows) {
      // The row gives folder and file apart: Path "cave" and Prefab "c1" lead to Map/cave/c1.tmj.
      const std::string map = fmt::format("Map/{}/{}.tmj", row.at(folder), row.at(prefab));
      if (!Has(map))
        Blame("Setting/MapGroup.csv", "group {} draws {}, which is missing", row[0], map);
    }
  }
}

// Equipment has its icons apart from other items.
void Auditor::CheckItemIcons() {
  const Table* items = TableOf("Props");
  if (!items) return;
  const int type = items->Column("Type"), icon = items->Column("Icon"),
            frame = items->Column("Frame");
  // Must come before the loop, where at() would throw on the index -1 of a missing column. One
  // message then stands for the whole table.
  if (std::min({type, icon, frame}) < 0)
    return Blame("Setting/Props.csv", "lacks a column of icons");
  for (const auto& row : items->rows) {
    const std::string folder = row.at(type) == kEquipmentType ? "Icon/equip" : "Icon/prop";
    // Each row needs two files from the folder of its type. An equipment row with Icon 12 and
    // Frame 3 needs Icon/equip/ico/12.svg and Icon/equip/board/3.svg.
    for (const auto& [column, kind] : {std::pair{icon, "ico"}, std::pair{frame, "board"}}) {
      const std::string file = fmt::format("{}/{}/{}.svg", folder, kind, row.at(column));
      if (!Has(file)) Blame("Setting/Props.csv", "row {} shows {}, which is missing", row[0], file);
    }
  }
}

void Auditor::CheckRows() {
  for (const auto& [name, ids] : kNeededRows) {
    const Table* table = TableOf(name);
    if (!table) continue;
    for (const int id : ids) {
      // Keys are text, so the id must match as it is written: 7 finds the row "7" but not "07".
      if (!table->keys.contains(std::to_string(id))) {
        Blame(fmt::format("Setting/{}.csv", name), "the game reads row {}, which is missing", id);
      }
    }
  }
  // The hero is found by the second cell, its name, and not by its key. The size is tested first
  // because a row may have a single cell.
  const auto isHero = [](const auto& row) { return row.size() > 1 && row[1] == kHeroRowName; };
  if (const Table* bios = TableOf("Bio"); bios && std::ranges::none_of(bios->rows, isHero)) {
    Blame("Setting/Bio.csv", "the game reads the row named {}, which is missing", kHeroRowName);
  }
}

// The menus show an item of the equipment type by its row of Equipment.
void Auditor::CheckEquipment() {
  const Table* items = TableOf("Props");
  const Table* equipment = TableOf("Equipment");
  // A missing table and a missing column both end as -1, so the one test below covers both, and
  // past it `items` can't be null.
  const int type = items ? items->Column("Type") : -1;
  if (!equipment || type < 0) return;
  for (const auto& row : items->rows) {
    if (row.at(type) == kEquipmentType && !equipment->keys.contains(row[0])) {
      Blame("Setting/Props.csv", "row {} is equipment, but no row of Setting/Equipment.csv",
            row[0]);
    }
  }
}

// Goes through the cells of each referring column: ValuesOf splits a cell into names and Follow
// looks up each of them. A missing column gets one message, and the other references are still
// checked.
void Auditor::CheckReferences() {
  for (const Reference& reference : kReferences) {
    const Table* table = TableOf(reference.table);
    if (!table) continue;
    const std::string source = fmt::format("Setting/{}.csv", reference.table);
    const int column = table->Column(reference.column);
    if (column < 0) {
      Blame(source, "has no column {}", reference.column);
      continue;
    }
    for (const auto& row : table->rows) {
      // A row may end before this column; it then names nothing.
      if (column >= static_cast<int>(row.size())) continue;
      for (const std::string& value : ValuesOf(row[column], reference.cell)) {
        // A value equal to `itself` is exempt and isn't looked up.
        if (value != reference.itself) Follow(reference, source, row[0], value);
      }
    }
  }
}

// Judges rows, files and sounds at once, but only gathers texts in textKeys_. CheckTexts compares
// those with the languages, so it must run after this, or the texts named by tables would be left
// out.
void Auditor::Follow(const Reference& reference, const std::string& source, const std::string& row,
                     const std::string& value) {
  const auto blame = [&](std::string_view what) {
    Blame(source, "{} of row {} names {}, {}", reference.column, row, value, what);
  };
  switch (reference.target) {
    case Target::Row:
      // If the target table can't be had, no value is blamed for it.
      if (const Table* target = TableOf(reference.name); target && !target->keys.contains(value)) {
        blame(fmt::format("which is no row of Setting/{}.csv", reference.name));
      }
      break;
    case Target::File:
      // The pattern comes from the reference and not from a literal, so fmt can't check it when
      // compiling; a malformed one throws when it is used.
      if (!Has(fmt::format(fmt::runtime(reference.name), value))) blame("which is missing");
      break;
    case Target::Sound:
      if (!HasSound(value)) blame("which is no sound in Sounds/");
      break;
    case Target::Text:
      textKeys_.insert(value);
      break;
  }
}

void Auditor::CheckSounds() {
  if (!HasSound("bgMain")) Blame("Sounds/bgMain", "the menu plays it, but there is no such sound");
  const Table* effects = TableOf("MusicEffect");
  if (!effects) return;
  for (std::string_view key : kSoundKeys) {
    // These keys are compared with the rows of MusicEffect, not with the files in Sounds/.
    if (!effects->keys.contains(key)) {
      Blame("Setting/MusicEffect.csv", "the game plays {}, which is no row", key);
    }
  }
}

void Auditor::CheckNamedChildren() {
  // Several entries may look into the same source, which is flattened only once.
  std::map<std::string, Value> flat;
  for (const NamedChildren& named : kNamedChildren) {
    const std::string source(named.source);
    if (!Has(source)) continue;
    if (!flat.contains(source)) flat[source] = FlatTemplateAt(source);
    // An empty owner stands for the root of the template.
    const std::optional<Value> owner =
        named.owner.empty() ? flat[source] : FindBelow(flat[source], named.owner);
    if (!owner) {
      Blame(source, "has no {}, which the game looks for", named.owner);
      continue;
    }
    for (std::string_view path : named.children) {
      std::optional<Value> object = owner;
      // Each step may skip levels: "a/b" takes the first `a` anywhere below the owner, then any
      // `b` below that one. A second `a` isn't tried.
      for (const std::string& name : Split(path, '/')) {
        // Once a step finds nothing, the remaining ones do nothing, and the empty result is
        // reported below.
        if (object) object = FindBelow(*object, name);
      }
      if (!object) Blame(source, "has no {}/{}, which the game looks for", named.owner, path);
    }
  }
  CheckCreatureBodies();
}

// A creature turns round by its child `Filp`, and a boss shows its portrait when it comes.
void Auditor::CheckCreatureBodies() {
  const Table* bios = TableOf("Bio");
  if (!bios) return;
  const int type = bios->Column("BioType");
  for (const auto& row : bios->rows) {
    const std::string path = "Monster/" + row.at(1) + ".prefab.json";
    if (Has(path) && !FindBelow(FlatTemplateAt(path), "Filp")) {
      Blame(path, "has no Filp, which holds the body");
    }
    // Stands apart from the test above, so a boss needs its portrait even if it has no template
    // under Monster/.
    if (type >= 0 && row.at(type) == kBossType) {
      Need(fmt::format("GameOther/UIMonster/{}.prefab.json", row.at(1)));
    }
  }
}

}  // namespace moonleaf::pack::audit
