/*
 * Collects a message for each thing missing from the sources. The constructor reads the tables
 * first, since the checks look rows up in them, and Run then goes through the checks in turn.
 */
#include "Audit.h"

#include "Needs.h"
#include "audit/Auditor.h"
#include "engine/core/Json.h"
#include "kinds/Kinds.h"

namespace moonleaf::pack {
namespace audit {

Auditor::Auditor(const Sources& sources) : sources_(sources) {
  for (std::string_view name : needs::kTables) {
    const std::string path = fmt::format("Setting/{}.csv", name);
    // A table without a file is left out, and TableOf then gives null for it.
    if (Has(path)) tables_[std::string(name)] = ReadTable(sources_.Read(path));
  }
}

std::vector<std::string> Auditor::Run() {
  CheckFiles();
  CheckRows();
  CheckEquipment();
  CheckReferences();
  CheckItemIcons();
  CheckSounds();
  CheckNamedChildren();
  CheckCreatureWeapons();
  CheckAnimations();
  CheckTexts();
  // Moves the messages out, so an Auditor serves for one Run.
  return std::move(errors_);
}

bool Auditor::Has(const std::string& path) const {
  // Under may list more than the path itself, so only an exact match counts.
  const std::vector<std::string> paths = sources_.Under(path);
  return std::ranges::find(paths, path) != paths.end();
}

bool Auditor::HasSound(const std::string& clip) const {
  // A clip may come from either kind of source.
  return Has("Sounds/" + clip + ".sox") || Has("Sounds/" + clip + ".abc");
}

const Table* Auditor::TableOf(std::string_view name) const {
  const auto found = tables_.find(name);
  return found == tables_.end() ? nullptr : &found->second;
}

Value Auditor::FlatTemplateAt(const std::string& path) const {
  return FlatTemplate(sources_, ParseJson(sources_.Read(path)));
}

void Auditor::Need(const std::string& path) {
  if (!Has(path)) Blame(path, "the game loads it, but there is no such file");
}

}  // namespace audit

std::vector<std::string> Audit(const Sources& sources) { return audit::Auditor(sources).Run(); }

}  // namespace moonleaf::pack
