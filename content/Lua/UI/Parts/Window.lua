-- What the windows' scripts share. All motion is on unscaled time, since they also open in a pause.
local Account = import("Game/Account")

local RAYS_TURN = 40 -- seconds

local Window = {}

function Window.open(name, ...) UIModule.Instance:OpenWindow(name, ...) end
function Window.close(window) UIModule.Instance:CloseWindow(window.Controller.UIName) end

function Window.onClick(button, action)
  button.onClick = function()
    Globals.PlayClick()
    action()
  end
end

function Window.textAt(object, path) return object:Find(path):GetComponent("Text") end

function Window.setCaption(button, text) Window.textAt(button.owner, "Text").text = text end

-- Gives `count` active rows, which are copies of the parent's first child.
function Window.rows(parent, count)
  local rows = parent.children
  for i = #rows + 1, count do rows[i] = rows[1]:Copy(parent) end
  for i, row in ipairs(rows) do row.active = i <= count end
  return table.move(rows, 1, count, 1, {})
end

function Window.selectTab(tabs, name)
  tabs:OnPointerClick(tabs.owner:Find(name):GetComponent("TabButton"))
end

-- A closed window stays active, so its texts do not notice a change of language by themselves.
function Window.translate(window)
  for _, label in ipairs(window.Controller.gameObject:GetComponentsBelow("I18NText", true)) do
    label.owner:GetComponent("Text").text = I18N.Get(label.langId)
  end
end

-- Has `window:Refresh()` called whenever the account changes while the window is open.
function Window.followAccount(window)
  Account.onChange(function()
    if window.Controller.isVisiable then window:Refresh() end
  end)
end

function Window.fadeIn(object, seconds)
  local group = object:GetComponent("CanvasGroup") or object:AddComponent("CanvasGroup")
  group.alpha = 0
  return Tween.Fade(object, 1, seconds):SetUnscaled()
end

function Window.pop(object, fromScale)
  Tween.KillAll(object)
  object.localScale = { x = fromScale, y = fromScale }
  return Tween.Scale(object, 1, 0.28):SetEase("OutBack"):SetUnscaled()
end

function Window.spin(object, secondsPerTurn)
  Tween.Number(object, 0, -360, secondsPerTurn, function(angle) object.localRotation = angle end)
    :SetEase("Linear"):SetLoops(-1):SetUnscaled()
end

-- Selects the first tab, and from then on lets each page fade in.
function Window.animateTabs(tabs)
  Window.selectTab(tabs, tabs.buttons[1].owner.name)
  tabs.onActivePage = function(index)
    Globals.PlayClick()
    Window.fadeIn(tabs.pages[index + 1], 0.2)
  end
end

-- For the windows that extend ui/_parts/dialog.
function Window.initDialog(window)
  local close, rays = window.panel:Find("close"), window.panel:Find("alcove/view/rays")
  if close then
    Window.onClick(close:GetComponent("Button"), function() Window.close(window) end)
  end
  if rays then Window.spin(rays, RAYS_TURN) end
end

function Window.showDialog(window)
  Window.translate(window)
  Window.fadeIn(window.shade, 0.18)
  Window.pop(window.panel, 0.85)
  Window.fadeIn(window.panel, 0.12)
end

return Window
