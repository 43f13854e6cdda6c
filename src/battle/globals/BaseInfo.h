// The player's account. The scripts fill it in; the game only reads it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace moonleaf {

struct BaseInfo : Described {
  int userid = 0;
  std::string name;
  int lev = 0;
  int exp = 0;
  int nextexp = 0;
  int title = 0;
  int curstamina = 0;
  int maxstamina = 0;
  int staminarecovertime = 0;
  int coin = 0;
  int jade = 0;
  int passid = 0;
  int chapterid = 0;
  int awardfightid = 0;
  int awardstate = 0;
  int curfighttype = 0;
  std::int64_t lastpaytime = 0;  // Unix seconds
  int elitepassid = 0;
  int elitechapterid = 0;
  int eliteawardfightid = 0;
  int eliteawardstate = 0;
};

}  // namespace moonleaf
