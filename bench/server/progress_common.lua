-- Shared by the progress scenarios: who plays (wrk arguments LOGIN KEY PROFILE, else the
-- environment QUILLANE_BENCH_LOGIN, QUILLANE_BENCH_KEY, QUILLANE_BENCH_PROFILE) and the RESULT
-- line the load runner collects.
local common = {}

function common.player(args)
    return {
        login = args[1] or os.getenv("QUILLANE_BENCH_LOGIN"),
        key = args[2] or os.getenv("QUILLANE_BENCH_KEY"),
        profile = args[3] or os.getenv("QUILLANE_BENCH_PROFILE"),
    }
end

function common.done(summary, latency)
    io.write(string.format("RESULT requests_per_second=%.0f p99_us=%d errors=%d\n",
        summary.requests / (summary.duration / 1e6), latency:percentile(99),
        summary.errors.status + summary.errors.connect + summary.errors.read + summary.errors.write +
            summary.errors.timeout))
end

return common
