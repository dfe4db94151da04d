-- wrk script: GET of one file, the same for quillane-server and nginx.
-- Arguments: PATH [HEADER VALUE], a request header to send along (Range, If-None-Match).

local path, headers

function init(args)
    path = args[1]
    headers = {}
    if args[2] then headers[args[2]] = args[3] end
end

function request()
    return wrk.format("GET", path, headers)
end

dofile(debug.getinfo(1, "S").source:sub(2):match("(.*/)") .. "report.lua")
