-- Shared by the progress scenarios: who plays (wrk arguments LOGIN KEY PROFILE).
local common = {}

function common.player(args)
    return { login = args[1], key = args[2], profile = args[3] }
end

return common
