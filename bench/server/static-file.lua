-- wrk script: the same request size against a static file (the ceiling).
-- Argument: BODY_BYTES, the size of the request body to send along.

local headers = { ["Content-Type"] = "application/json" }

function init(args)
    body = string.rep("x", tonumber(args[1] or "0"))
end

function request()
    return wrk.format("GET", "/answer.json", headers, body)
end

dofile(debug.getinfo(1, "S").source:sub(2):match("(.*/)") .. "report.lua")
