-- Runs an action after some seconds, even while the game is paused.
return function(seconds, action)
  Tween.Sequence(UIModule.Instance.UIRoot):SetUnscaled():AppendInterval(seconds):OnComplete(action)
end
