-- wrk script: sign in again and again with a connection key. Every sign-in trades the key for a
-- new one, so each wrk thread keeps a queue of live keys of its own account (one per connection)
-- and puts back the key each answer brings.
-- Arguments: KEYS_FILE KEYS_PER_THREAD. Each line of KEYS_FILE: "email key"; thread i takes the
-- lines i*K .. i*K+K-1, all of one account.

local counter = 0

function setup(thread)
    thread:set("id", counter)
    counter = counter + 1
end

function init(args)
    local per = tonumber(args[2])
    keys = {}
    local index = 0
    for line in io.lines(args[1]) do
        if index >= id * per and index < (id + 1) * per then
            local mail, key = line:match("(%S+) (%S+)")
            email = mail
            table.insert(keys, key)
        end
        index = index + 1
    end
end

local headers = { ["Content-Type"] = "application/json" }

function request()
    local key = table.remove(keys, 1) or "exhausted"
    local body = '{"login":"' .. email .. '","password":"","connectionKey":"' .. key .. '","qrData":""}'
    return wrk.format("POST", "/api/login.php", headers, body)
end

function response(status, _, body)
    local key = body:match('"connectionKey":"([^"]+)"')
    if status == 200 and key then table.insert(keys, key) end
end

dofile(debug.getinfo(1, "S").source:sub(2):match("(.*/)") .. "report.lua")
