-- A message box over the dimmed screen.
return import("UI/Parts/Message")()
