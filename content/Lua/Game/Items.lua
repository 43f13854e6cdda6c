-- How the rows of Props are shown.
local Items = {}

function Items.label(item, count)
  local name = I18N.Get(PropsSettings.Get(item).Name)
  return (count or 1) > 1 and ("%s ×%d"):format(name, count) or name
end

-- Not for weapons.
function Items.iconPath(item) return "Icon/prop/ico/" .. PropsSettings.Get(item).Icon .. ".png" end

return Items
