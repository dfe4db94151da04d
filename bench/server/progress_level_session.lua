-- wrk scenario: levels played one after the other, each created then ended with its rewards
-- (createLevelSession, then updateLevelSession with the id it returned). Run with as many
-- connections as threads (-tN -cN) so that each connection's answers come back in order.
-- Environment: QUILLANE_BENCH_LOGIN, QUILLANE_BENCH_KEY, QUILLANE_BENCH_PROFILE.
local login = os.getenv("QUILLANE_BENCH_LOGIN")
local key = os.getenv("QUILLANE_BENCH_KEY")
local profile = os.getenv("QUILLANE_BENCH_PROFILE")
local credentials = '"login":"' .. login .. '","password":"","connectionKey":"' .. key .. '","qrData":""'
local headers = {["Content-Type"] = "application/json"}
local session = nil

function request()
  if session == nil then
    return wrk.format("POST", "/api/createLevelSession.php", headers,
      '{' .. credentials .. ',"profileId":' .. profile .. ',"levelType":3,"levelIndex":2}')
  end
  local body = '{' .. credentials .. ',"profileId":' .. profile .. ',"sessionId":' .. session ..
    ',"cancelled":false,"duration":42,"durationScore":42,"allowRewards":true,"newApi":true}'
  session = nil
  return wrk.format("POST", "/api/updateLevelSession.php", headers, body)
end

function response(status, headers, body)
  if status ~= 200 then error("answered " .. status .. ": " .. body) end
  -- Only a creation answer is an id alone (rewards carry ids too). Kept as text: it needs all 64
  -- bits, which a Lua number would round.
  session = body:match('^{"error":"","id":(%d+)}$')
end
