-- Makes the script of a message box with one or two buttons.
local Window = import("UI/Parts/Window")

return function()
  local Message = {}

  function Message:OnInit() end

  -- The box closes first, since the callback may open it again.
  function Message:Offer(button, caption, callback)
    Window.setCaption(button, caption)
    Window.onClick(button, function()
      Window.close(self)
      if callback then callback() end
    end)
  end

  function Message:OnOpen(buttons, title, message, confirm, cancel, onConfirm, onCancel)
    self.title.text, self.message.text = title, message
    self:Offer(self.accept, confirm, onConfirm)
    self:Offer(self.decline, cancel or "", onCancel)
    self.decline.owner.active = buttons == 2
    Window.showDialog(self)
  end

  return Message
end
