// The audit's checks, spread over files by topic: files and tables, weapons, animations, texts.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Sources.h"
#include "audit/Table.h"
#include "engine/core/Value.h"

namespace moonleaf::pack::audit {

class Auditor {
 public:
  explicit Auditor(const Sources& sources);

  // What is missing; each message begins with the source at fault.
  std::vector<std::string> Run();

 private:
  // The animations of a skeleton, or nothing when there is no such skeleton.
  using AnimationsOfSkeleton = std::function<const std::optional<Names>&(const std::string&)>;

  bool Has(const std::string& path) const;
  bool HasSound(const std::string& clip) const;
  const Table* TableOf(std::string_view name) const;
  // The template at the path, with what it extends and nests filled in.
  Value FlatTemplateAt(const std::string& path) const;

  template <class... Args>
  void Blame(const std::string& source, fmt::format_string<Args...> message, Args&&... args) {
    errors_.push_back(source + ": " + fmt::format(message, std::forward<Args>(args)...));
  }
  void Need(const std::string& path);

  void CheckFiles();
  void CheckItemIcons();
  void CheckRows();
  void CheckEquipment();
  void CheckReferences();
  void Follow(const needs::Reference& reference, const std::string& source, const std::string& row,
              const std::string& value);
  void CheckSounds();
  void CheckNamedChildren();
  void CheckCreatureBodies();
  void CheckCreatureWeapons();
  void CheckAttackGroups(const std::vector<std::string>& row, int skill, const Value& creature);
  void CheckCharges(const std::string& path, const Value& creature);

  std::optional<Names> AnimationsOf(const std::string& skeleton) const;
  void CheckAnimations();
  void CheckCreatures(const AnimationsOfSkeleton& animations);
  void CheckSummons(const std::string& path, bool flies, const Value& creature,
                    const AnimationsOfSkeleton& animations);

  void CheckTexts();
  void CollectTextsOfTemplates();
  void CollectTextsOfScripts();

  const Sources& sources_;
  std::map<std::string, Table, std::less<>> tables_;
  Names textKeys_;
  std::vector<std::string> errors_;
};

}  // namespace moonleaf::pack::audit
