#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Quillane {

// Named handlers registered per component type, once for the process: Dispatch calls every handler of
// that name whose type matches a component of the object (derived types match too). Registering the
// same type and name again replaces the handler. Main thread only.
template <typename... Args> class ComponentHandlerRegistry {
public:
    template <typename T>
    requires std::derived_from<T, Component>
    static void Register(std::string name, std::function<void(T&, Args...)> handler) {
        Entry entry{&typeid(T),
                    [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
                    [handler = std::move(handler)](Component& component, Args... args) {
                        handler(dynamic_cast<T&>(component), args...);
                    }};
        auto& list = Handlers()[std::move(name)];
        for (Entry& existing : list) {
            if (*existing.type == typeid(T)) {
                existing = std::move(entry);
                return;
            }
        }
        list.push_back(std::move(entry));
    }

    // Calls the handlers of `name` for the object's components; returns how many ran.
    static int Dispatch(GameObject& object, std::string_view name, Args... args) {
        const auto found = Handlers().find(name);
        if (found == Handlers().end()) return 0;
        const std::vector<Entry> entries = found->second; // a handler may register others
        std::vector<Ref<Component>> components;
        for (const auto& component : object.components())
            components.emplace_back(*component);
        int ran = 0;
        for (const Ref<Component>& component : components) {
            for (const Entry& entry : entries) {
                if (!component || !entry.accepts(*component)) continue; // a handler may destroy one
                entry.call(*component, args...);
                ++ran;
            }
        }
        return ran;
    }

    // Whether a component of the object takes `name`.
    static bool Handles(const GameObject& object, std::string_view name) {
        const auto found = Handlers().find(name);
        if (found == Handlers().end()) return false;
        for (const auto& component : object.components())
            for (const Entry& entry : found->second)
                if (entry.accepts(*component)) return true;
        return false;
    }

private:
    struct Entry {
        const std::type_info* type;
        std::function<bool(const Component&)> accepts;
        std::function<void(Component&, Args...)> call;
    };
    static std::map<std::string, std::vector<Entry>, std::less<>>& Handlers() {
        static std::map<std::string, std::vector<Entry>, std::less<>> handlers;
        return handlers;
    }
};

} // namespace Quillane
