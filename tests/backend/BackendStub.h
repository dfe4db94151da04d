/*
 * Starts a local HTTP server on construction and sends each POST under /api/ through one handler,
 * which records the request before answering it. Tests give BaseUrl to the client, set the reply
 * with Answer or AnswerJson, then read the traffic back through Seen and Paths. The server answers
 * on its own threads, so the script is shared state guarded by a mutex, and a new script applies
 * to requests handled after it is set.
 */
#pragma once

// A scripted backend for what a real server would not do: every POST under /api/ is recorded and
// answered by the current script (by default {} with status 200).

#include "HttpStubPeer.h"

#include <functional>
#include <mutex>
#include <string>

namespace Quillane::Testing {

class BackendStub {
public:
    using Script = std::function<void(const httplib::Request&, httplib::Response&)>;

    BackendStub() {
        _stub.server().Post(R"(/api/.*)",
                            [this](const httplib::Request& request, httplib::Response& response) {
                                _stub.Record(request);
                                Script script;
                                {
                                    // The script is copied under the lock and run outside it, so
                                    // one that blocks does not keep Answer waiting.
                                    std::lock_guard lock(_mutex);
                                    script = _script;
                                }
                                if (script)
                                    script(request, response);
                                else
                                    response.set_content("{}", "application/json");
                            });
        // Started last, so the route is in place before a request can arrive.
        _stub.Start();
    }

    void Answer(Script script) {
        std::lock_guard lock(_mutex);
        _script = std::move(script);
    }
    // The same JSON answer to every call.
    void AnswerJson(const std::string& json, int status = 200) {
        Answer([json, status](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(json, "application/json");
        });
    }

    std::string BaseUrl() const { return _stub.Url("/"); }
    std::vector<SeenRequest> Seen() const { return _stub.Seen(); }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& seen : _stub.Seen())
            paths.push_back(seen.path);
        return paths;
    }
    StubServer& stub() { return _stub; }

private:
    StubServer _stub;
    std::mutex _mutex;
    Script _script;
};

} // namespace Quillane::Testing
