-- wrk script: the same request size against a static file (the ceiling), with the done() report
-- of the other scripts. Argument: BODY_BYTES, the size of the request body to send along.

local headers = { ["Content-Type"] = "application/json" }

function init(args)
    body = string.rep("x", tonumber(args[1] or "0"))
end

function request()
    return wrk.format("GET", "/answer.json", headers, body)
end

function done(summary, latency, _)
    io.write(string.format("RESULT requests_per_second=%.0f p99_us=%d errors=%d\n",
        summary.requests / (summary.duration / 1e6), latency:percentile(99),
        summary.errors.status + summary.errors.connect + summary.errors.read + summary.errors.write + summary.errors.timeout))
end
