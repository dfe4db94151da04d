#pragma once

#include <filesystem>
#include <vector>

#include <sys/types.h>

namespace Quillane::Testing {

// nginx as a user process in front of server instances, configured as in
// server/deploy/nginx-quillane.conf (without TLS): an upstream of the instances with kept-alive
// connections and X-Real-IP set. Stopped on destruction.
class NginxProxy {
public:
    NginxProxy(const std::filesystem::path& directory, const std::vector<int>& instancePorts);
    ~NginxProxy();
    NginxProxy(const NginxProxy&) = delete;
    NginxProxy& operator=(const NginxProxy&) = delete;

    int Port() const { return _port; }

private:
    pid_t _pid = -1;
    int _port = 0;
};

} // namespace Quillane::Testing
