-- A message box that hides the screen.
return import("UI/Parts/Message")()
