-- The one result line every scenario prints for run-load.sh.

function done(summary, latency, _)
    local errors = summary.errors
    io.write(string.format("RESULT requests_per_second=%.0f p99_us=%d errors=%d\n",
        summary.requests / (summary.duration / 1e6), latency:percentile(99),
        errors.status + errors.connect + errors.read + errors.write + errors.timeout))
end
