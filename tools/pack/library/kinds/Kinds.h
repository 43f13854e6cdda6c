// The kinds of source. A new one takes a function here and a row in Kinds.cpp. Each function packs
// one source, given by its path, and throws when it is at fault.
#pragma once

#include "Project.h"
#include "engine/core/Value.h"

namespace moonleaf::pack {

void PackAtlas(Project& project, const std::string& folder);
void PackIcon(Project& project, const std::string& path);
void PackRecipe(Project& project, const std::string& path);
void PackTune(Project& project, const std::string& path);
void PackTemplate(Project& project, const std::string& path);
void PackScene(Project& project, const std::string& path);
void PackMap(Project& project, const std::string& path);
void PackSkeleton(Project& project, const std::string& path);
void PackTable(Project& project, const std::string& path);
void PackScript(Project& project, const std::string& path);
void PackPlainFile(Project& project, const std::string& path);

// What a "template" asset holds: the JSON with every `extends` carried out.
Value FlatTemplate(const Sources& sources, const Value& source);

// Packs every source by its kind, on all cores.
void PackSources(Project& project);

}  // namespace moonleaf::pack
