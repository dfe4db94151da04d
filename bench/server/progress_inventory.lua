-- wrk scenario: a child's inventory read again and again (profile pick, burrow).
package.path = debug.getinfo(1, "S").source:match("@(.*/)") .. "?.lua;" .. package.path
local common = require("progress_common")
local prepared

function init(args)
    local player = common.player(args)
    prepared = wrk.format("POST", "/api/inventory.php",
        { ["Content-Type"] = "application/json", ["Authorization"] = "Bearer " .. player.key },
        '{"profileId":' .. player.profile .. '}')
end

function request() return prepared end

dofile(debug.getinfo(1, "S").source:sub(2):match("(.*/)") .. "report.lua")
