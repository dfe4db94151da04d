-- wrk scenario: a child's inventory read again and again (profile pick, burrow).
-- Environment: QUILLANE_BENCH_KEY (connection key), QUILLANE_BENCH_PROFILE (profile id).
wrk.method = "POST"
wrk.path = "/api/inventory.php"
wrk.headers["Content-Type"] = "application/json"
wrk.headers["Authorization"] = "Bearer " .. os.getenv("QUILLANE_BENCH_KEY")
wrk.body = '{"profileId":' .. os.getenv("QUILLANE_BENCH_PROFILE") .. '}'

function response(status, headers, body)
  if status ~= 200 then error("inventory answered " .. status .. ": " .. body) end
end
