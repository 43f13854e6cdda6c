#include "Audit.h"

#include <fmt/format.h>

#include <functional>
#include <regex>
#include <set>

#include "Needs.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "kinds/Kinds.h"

namespace moonleaf::pack {
namespace {

using Names = std::set<std::string, std::less<>>;
using namespace needs;

struct Table {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
  Names keys;

  // The column's index, or -1.
  int Column(std::string_view name) const {
    const auto found = std::ranges::find(columns, name);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
  }
};

Table ReadTable(const Bytes& text) {
  Table table;
  const std::vector<std::string> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string> cells = Split(lines[i], '\t');
    for (std::string& cell : cells) cell = std::string(Trim(cell));
    if (i == 0) table.columns = std::move(cells);
    if (i < 2 || cells.empty()) continue;
    table.keys.insert(cells[0]);
    table.rows.push_back(std::move(cells));
  }
  return table;
}

bool IsNothing(std::string_view value) { return value.empty() || value == "0" || value == "none"; }

std::vector<std::string> ValuesOf(const std::string& cell, Cell kind) {
  std::vector<std::string> values;
  const auto add = [&](std::string_view value) {
    if (!IsNothing(Trim(value))) values.emplace_back(Trim(value));
  };
  if (IsNothing(cell)) return values;
  if (kind == Cell::One) add(cell);
  if (kind == Cell::Commas) std::ranges::for_each(Split(cell, ','), add);
  if (kind == Cell::Entries) {
    for (const std::string& entry : Split(cell, '|')) add(Split(entry, '^').front());
  }
  if (kind == Cell::Ranges) {
    for (const std::string& entry : Split(cell, '|')) {
      const std::vector<std::string> ends = Split(Split(entry, '#').front(), '-');
      const int first = std::stoi(ends.front()), last = std::stoi(ends.back());
      for (int id = first; id <= last; ++id) add(std::to_string(id));
    }
  }
  return values;
}

// Visits an object of a template and all below it.
void ForEachObject(const Value& object, const std::function<void(const Value&)>& visit) {
  visit(object);
  for (const ValueEntry& child : object["children"].AsMap()) ForEachObject(child.value, visit);
}

std::string NameOf(std::string_view key) { return Split(key, '#').front(); }

// The first object below `object` that has the name, at any depth.
std::optional<Value> FindBelow(const Value& object, std::string_view name) {
  for (const ValueEntry& child : object["children"].AsMap()) {
    if (NameOf(child.key.AsString()) == name) return child.value;
    if (auto found = FindBelow(child.value, name)) return found;
  }
  return std::nullopt;
}

// Visits the components of a class, such as those under `SkeletonRenderer#2`.
void ForEachComponent(const Value& object, std::string_view type,
                      const std::function<void(const Value&)>& visit) {
  for (const ValueEntry& component : object["components"].AsMap()) {
    if (NameOf(component.key.AsString()) == type) visit(component.value);
  }
}

class Auditor {
 public:
  explicit Auditor(const Sources& sources) : sources_(sources) {
    for (std::string_view name : kTables) {
      const std::string path = fmt::format("Setting/{}.csv", name);
      if (Has(path)) tables_[std::string(name)] = ReadTable(sources_.Read(path));
    }
  }

  std::vector<std::string> Run() {
    CheckFiles();
    CheckRows();
    CheckEquipment();
    CheckReferences();
    CheckItemIcons();
    CheckSounds();
    CheckNamedChildren();
    CheckAnimations();
    CheckTexts();
    return std::move(errors_);
  }

 private:
  bool Has(const std::string& path) const {
    const std::vector<std::string> paths = sources_.Under(path);
    return std::ranges::find(paths, path) != paths.end();
  }
  bool HasSound(const std::string& clip) const {
    return Has("Sounds/" + clip + ".sox") || Has("Sounds/" + clip + ".abc");
  }
  const Table* TableOf(std::string_view name) const {
    const auto found = tables_.find(name);
    return found == tables_.end() ? nullptr : &found->second;
  }

  template <class... Args>
  void Blame(const std::string& source, fmt::format_string<Args...> message, Args&&... args) {
    errors_.push_back(source + ": " + fmt::format(message, std::forward<Args>(args)...));
  }

  void Need(const std::string& path) {
    if (!Has(path)) Blame(path, "the game loads it, but there is no such file");
  }

  void CheckFiles() {
    for (std::string_view file : kFiles) Need(std::string(file));
    for (std::string_view table : kTables) Need(fmt::format("Setting/{}.csv", table));
    for (std::string_view language : kLanguages) Need(fmt::format("Setting/I18N/{}.txt", language));
    for (std::string_view window : kWindows) {
      Need(fmt::format("ui/{}.prefab.json", window));
      Need(fmt::format("Lua/UI/{}.lua", window));
    }
    for (std::string_view atlas : kAtlases) {
      if (sources_.Under(fmt::format("Art/{}/", atlas)).empty()) {
        Blame(fmt::format("Art/{}", atlas), "the game loads this atlas, but it has no sprites");
      }
    }
    if (const Table* groups = TableOf("MapGroup")) {
      const int prefab = groups->Column("Prefab"), folder = groups->Column("Path");
      for (const auto& row : groups->rows) {
        const std::string map = fmt::format("Map/{}/{}.tmj", row.at(folder), row.at(prefab));
        if (!Has(map))
          Blame("Setting/MapGroup.csv", "group {} draws {}, which is missing", row[0], map);
      }
    }
  }

  // Equipment has its icons apart from other items.
  void CheckItemIcons() {
    const Table* items = TableOf("Props");
    if (!items) return;
    const int type = items->Column("Type"), icon = items->Column("Icon"),
              frame = items->Column("Frame");
    if (std::min({type, icon, frame}) < 0)
      return Blame("Setting/Props.csv", "lacks a column of icons");
    for (const auto& row : items->rows) {
      const std::string folder = row.at(type) == kEquipmentType ? "Icon/equip" : "Icon/prop";
      for (const auto& [column, kind] : {std::pair{icon, "ico"}, std::pair{frame, "board"}}) {
        const std::string file = fmt::format("{}/{}/{}.svg", folder, kind, row.at(column));
        if (!Has(file))
          Blame("Setting/Props.csv", "row {} shows {}, which is missing", row[0], file);
      }
    }
  }

  void CheckRows() {
    for (const auto& [name, ids] : kRows) {
      const Table* table = TableOf(name);
      if (!table) continue;
      for (const int id : ids) {
        if (!table->keys.contains(std::to_string(id))) {
          Blame(fmt::format("Setting/{}.csv", name), "the game reads row {}, which is missing", id);
        }
      }
    }
    const auto isHero = [](const auto& row) { return row.size() > 1 && row[1] == kHeroName; };
    if (const Table* bios = TableOf("Bio"); bios && std::ranges::none_of(bios->rows, isHero)) {
      Blame("Setting/Bio.csv", "the game reads the row named {}, which is missing", kHeroName);
    }
  }

  // The menus show an item of the equipment type by its row of Equipment.
  void CheckEquipment() {
    const Table* items = TableOf("Props");
    const Table* equipment = TableOf("Equipment");
    const int type = items ? items->Column("Type") : -1;
    if (!equipment || type < 0) return;
    for (const auto& row : items->rows) {
      if (row.at(type) == kEquipmentType && !equipment->keys.contains(row[0])) {
        Blame("Setting/Props.csv", "row {} is equipment, but no row of Setting/Equipment.csv",
              row[0]);
      }
    }
  }

  void CheckReferences() {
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
        if (column >= static_cast<int>(row.size())) continue;
        for (const std::string& value : ValuesOf(row[column], reference.cell)) {
          if (value != reference.itself) Follow(reference, source, row[0], value);
        }
      }
    }
  }

  void Follow(const Reference& reference, const std::string& source, const std::string& row,
              const std::string& value) {
    const auto blame = [&](std::string_view what) {
      Blame(source, "{} of row {} names {}, {}", reference.column, row, value, what);
    };
    switch (reference.target) {
      case Target::Row:
        if (const Table* target = TableOf(reference.name);
            target && !target->keys.contains(value)) {
          blame(fmt::format("which is no row of Setting/{}.csv", reference.name));
        }
        break;
      case Target::File:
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

  void CheckSounds() {
    if (!HasSound("bgMain"))
      Blame("Sounds/bgMain", "the menu plays it, but there is no such sound");
    const Table* effects = TableOf("MusicEffect");
    if (!effects) return;
    for (std::string_view key : kSoundKeys) {
      if (!effects->keys.contains(key)) {
        Blame("Setting/MusicEffect.csv", "the game plays {}, which is no row", key);
      }
    }
  }

  void CheckNamedChildren() {
    std::map<std::string, Value> flat;
    for (const NamedChildren& named : kNamedChildren) {
      const std::string source(named.source);
      if (!Has(source)) continue;
      if (!flat.contains(source))
        flat[source] = FlatTemplate(sources_, ParseJson(sources_.Read(source)));
      const std::optional<Value> owner =
          named.owner.empty() ? flat[source] : FindBelow(flat[source], named.owner);
      if (!owner) {
        Blame(source, "has no {}, which the game looks for", named.owner);
        continue;
      }
      for (std::string_view path : named.children) {
        std::optional<Value> object = owner;
        for (const std::string& name : Split(path, '/')) {
          if (object) object = FindBelow(*object, name);
        }
        if (!object) Blame(source, "has no {}/{}, which the game looks for", named.owner, path);
      }
    }
    CheckCreatureBodies();
  }

  // A creature turns round by its child `Filp`, and a boss shows its portrait when it comes.
  void CheckCreatureBodies() {
    const Table* bios = TableOf("Bio");
    if (!bios) return;
    const int type = bios->Column("BioType");
    for (const auto& row : bios->rows) {
      const std::string path = "Monster/" + row.at(1) + ".prefab.json";
      if (Has(path) && !FindBelow(FlatTemplate(sources_, ParseJson(sources_.Read(path))), "Filp")) {
        Blame(path, "has no Filp, which holds the body");
      }
      if (type >= 0 && row.at(type) == kBossType) {
        Need(fmt::format("GameOther/UIMonster/{}.prefab.json", row.at(1)));
      }
    }
  }

  // The animations of the skeleton that a template's first SkeletonRenderer shows.
  std::optional<Names> AnimationsOf(const std::string& skeleton) {
    const std::string path = "Skeleton/" + skeleton + ".skeleton.json";
    if (!Has(path)) return std::nullopt;
    const Value flat =
        SkeletonData::Flatten(ParseJson(sources_.Read(path)), [&](const std::string& base) {
          return ParseJson(sources_.Read("Skeleton/" + base + ".skeleton.json"));
        });
    Names names;
    for (const ValueEntry& animation : flat["animations"].AsMap()) {
      names.insert(animation.key.AsString());
    }
    return names;
  }

  void CheckAnimations() {
    std::map<std::string, std::optional<Names>> skeletons;
    const auto animations = [&](const std::string& skeleton) -> const std::optional<Names>& {
      if (!skeletons.contains(skeleton)) skeletons[skeleton] = AnimationsOf(skeleton);
      return skeletons[skeleton];
    };
    for (const std::string& path : sources_.Under("")) {
      if (Sources::IsHelper(path) ||
          !(path.ends_with(".prefab.json") || path.ends_with(".scene.json"))) {
        continue;
      }
      const Value flat = FlatTemplate(sources_, ParseJson(sources_.Read(path)));
      ForEachObject(flat, [&](const Value& object) {
        for (std::string_view type : {"SkeletonRenderer", "SkeletonGraphic"}) {
          ForEachComponent(object, type, [&](const Value& shown) {
            const Value name = shown["animation"];
            if (!name.IsString() || name.AsString().empty()) return;
            const auto& names = animations(shown["skeleton"].ToString());
            if (names && !names->contains(name.AsString())) {
              Blame(path, "plays {}, which skeleton {} lacks", name.AsString(),
                    shown["skeleton"].ToString());
            }
          });
        }
      });
    }
    CheckCreatures(animations);
  }

  void CheckCreatures(
      const std::function<const std::optional<Names>&(const std::string&)>& animations) {
    const Table* bios = TableOf("Bio");
    if (!bios) return;
    const int type = bios->Column("BioType"), atkType = bios->Column("AtkType");
    for (const auto& row : bios->rows) {
      const std::string& name = row.at(1);
      const std::string path = "Monster/" + name + ".prefab.json";
      if (!Has(path) || type < 0 || atkType < 0) continue;
      const Value flat = FlatTemplate(sources_, ParseJson(sources_.Read(path)));
      std::string skeleton;
      ForEachObject(flat, [&](const Value& object) {
        ForEachComponent(object, "SkeletonRenderer", [&](const Value& shown) {
          if (skeleton.empty()) skeleton = shown["skeleton"].ToString();
        });
      });
      const auto& names = animations(skeleton);
      if (!names) {
        Blame(path, "shows no skeleton of Skeleton/");
        continue;
      }
      for (const std::string& wanted :
           AnimationsWaitedFor(name, row.at(type), row.at(atkType), flat)) {
        if (!names->contains(wanted))
          Blame(path, "must play {}, which skeleton {} lacks", wanted, skeleton);
      }
    }
  }

  static std::vector<std::string> AnimationsWaitedFor(const std::string& name,
                                                      const std::string& bioType,
                                                      const std::string& atkType,
                                                      const Value& creature) {
    std::vector<std::string> names;
    if (bioType == "0") {
      for (std::string_view weapon : kHeroWeapons) {
        for (std::string_view move : kHeroMoves) {
          const bool isNumbered = move.back() == '2' && move.starts_with("attack");
          names.push_back(isNumbered ? fmt::format("attack{}2", weapon)
                                     : fmt::format("{}{}", move, weapon));
        }
      }
      names.insert(names.end(), std::begin(kHeroOnly), std::end(kHeroOnly));
      return names;
    }
    if (bioType == "3") {
      names.push_back("idle");
      if (name == "luckycat") names.push_back("jump");
      return names;
    }
    names = {"idle", "move", "death"};
    ForEachObject(creature, [&](const Value& object) {
      ForEachComponent(object, "MeleeWeapon", [&](const Value& weapon) {
        for (const Value& stage : weapon["aniName"].AsList()) names.push_back(stage.AsString());
      });
      // Ranged weapon i plays attack, attack2, ...; one that attacks both ways plays `attack`.
      ForEachComponent(object, "Monster", [&](const Value& monster) {
        const size_t ranged = monster["rangedWeapon"].AsList().size();
        const size_t melee = monster["meleeWeapon"].AsList().size();
        const size_t attacks = atkType == "0"   ? melee
                               : atkType == "1" ? ranged
                                                : ranged + melee > 0;
        for (size_t i = 0; i < attacks; ++i) {
          names.push_back(i == 0 ? "attack" : fmt::format("attack{}", i + 1));
        }
      });
    });
    return names;
  }

  void CheckTexts() {
    textKeys_.insert(std::begin(kTextKeys), std::end(kTextKeys));
    CollectTextsOfTemplates();
    CollectTextsOfScripts();
    std::map<std::string, Names> languages;
    Names everyKey = textKeys_;
    for (std::string_view language : kLanguages) {
      const std::string path = fmt::format("Setting/I18N/{}.txt", language);
      if (!Has(path)) continue;
      languages[path] = KeysOfLanguage(sources_.Read(path));
      everyKey.insert(languages[path].begin(), languages[path].end());
    }
    for (const auto& [path, keys] : languages) {
      std::vector<std::string> missing;
      std::ranges::set_difference(everyKey, keys, std::back_inserter(missing));
      if (!missing.empty()) Blame(path, "lacks the texts {}", Join(missing, ", "));
    }
  }

  void CollectTextsOfTemplates() {
    for (const std::string& path : sources_.Under("")) {
      if (!path.ends_with(".prefab.json") && !path.ends_with(".scene.json")) continue;
      ForEachObject(ParseJson(sources_.Read(path)), [&](const Value& object) {
        ForEachComponent(object, "I18NText", [&](const Value& text) {
          if (text["langId"].IsString()) textKeys_.insert(text["langId"].AsString());
        });
      });
    }
  }

  void CollectTextsOfScripts() {
    static const std::regex kLiteral(R"re(I18N\.Get\("([^"]+)"\))re");
    for (const std::string& path : sources_.Under("Lua/")) {
      const Bytes& script = sources_.Read(path);
      for (auto match = std::sregex_iterator(script.begin(), script.end(), kLiteral);
           match != std::sregex_iterator(); ++match) {
        textKeys_.insert((*match)[1].str());
      }
    }
  }

  static Names KeysOfLanguage(const Bytes& text) {
    Names keys;
    for (const std::string& line : SplitLines(text)) {
      const bool isComment =
          line.starts_with('#') || line.starts_with('/') || (line.size() > 1 && line[1] == '/');
      const size_t equals = line.find('=');
      if (!isComment && equals != std::string::npos) keys.emplace(Trim(line.substr(0, equals)));
    }
    return keys;
  }

  const Sources& sources_;
  std::map<std::string, Table, std::less<>> tables_;
  Names textKeys_;
  std::vector<std::string> errors_;
};

}  // namespace

std::vector<std::string> Audit(const Sources& sources) { return Auditor(sources).Run(); }

}  // namespace moonleaf::pack
