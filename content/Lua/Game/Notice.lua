-- Toasts. They keep to the top of the screen, above every window and the battle, unless the
-- window in front keeps a place of its own for them, clear of what it shows.
local Items = import("Game/Items")

local Notice = {}

local function place()
  local front = UIModule.Instance:FrontWindow()
  return front and front.gameObject:Find("notices") or World.Find("ToastTop")
end

function Notice.show(title, text) Globals.PlayToast(title, text, place()) end

function Notice.hint(key, ...)
  Notice.show(I18N.Get("common_title_tips"), I18N.Get(key, ...))
end

function Notice.refusal(reason) Notice.hint("refusal_" .. reason) end

-- For the answer to a request.
function Notice.ifRefused(isGranted, refusal)
  if not isGranted then Notice.refusal(refusal) end
end

function Notice.received(item, count)
  Globals.RandomPlay("coinCollect")
  Notice.show(I18N.Get("shop_received"), Items.label(item, count))
end

return Notice
