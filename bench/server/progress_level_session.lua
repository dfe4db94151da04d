-- wrk scenario: levels played one after the other, each created then ended with its rewards
-- (createLevelSession, then updateLevelSession with the id it returned). Run with as many
-- connections as threads (-tN -cN) so that each connection's answers come back in order.
package.path = debug.getinfo(1, "S").source:match("@(.*/)") .. "?.lua;" .. package.path
local common = require("progress_common")
local headers = { ["Content-Type"] = "application/json" }
local prefix
local session = nil

function init(args)
    local player = common.player(args)
    prefix = '{"login":"' .. player.login .. '","password":"","connectionKey":"' .. player.key ..
        '","qrData":"","profileId":' .. player.profile
end

function request()
    if session == nil then
        return wrk.format("POST", "/api/createLevelSession.php", headers, prefix .. ',"levelType":3,"levelIndex":2}')
    end
    local body = prefix .. ',"sessionId":' .. session ..
        ',"cancelled":false,"duration":42,"durationScore":42,"allowRewards":true,"newApi":true}'
    session = nil
    return wrk.format("POST", "/api/updateLevelSession.php", headers, body)
end

function response(status, _, body)
    -- Only a creation answer is an id alone (rewards carry ids too). Kept as text: it needs all 64
    -- bits, which a Lua number would round.
    if status == 200 then session = body:match('^{"error":"","id":(%d+)}$') end
end

dofile(debug.getinfo(1, "S").source:sub(2):match("(.*/)") .. "report.lua")
