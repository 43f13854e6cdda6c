-- Shows a rewarded advertisement. `done` gets whether it was watched to its end.
local Notice = import("Game/Notice")

return function(placement, done)
  AdMob.Show(placement, function()
    Notice.hint("ad_unavailable")
    done(false)
  end, done)
end
