-- Fills ui/_parts/ranking with the rivals and the player. Gives the player's row.
local Account = import("Game/Account")
local Window = import("UI/Parts/Window")

local OWN_COLOR, RIVAL_COLOR = "#ffcf4a", "#ffffff50"

return function(object)
  local rank, entries = Account.arenaStanding(), { table.unpack(Account.rivals) }
  local own = rank > 0 and rank or #entries + 1
  table.insert(entries, own, { name = I18N.Get("arena_you"), score = Account.data.bestScore })
  local rows = Window.rows(object, #entries)
  for i, row in ipairs(rows) do
    row:GetComponent("Image").color = i == own and OWN_COLOR or RIVAL_COLOR
    Window.textAt(row, "rank").text = i == own and rank == 0 and "-" or i
    Window.textAt(row, "name").text = entries[i].name
    Window.textAt(row, "score").text = entries[i].score
  end
  return rows[own]
end
