/*
 * Maps between the protected store's optional entry and a plain string, where empty stands for no
 * key in both directions.
 */
#include "backend/ConnectionKeyStore.h"

#include "platform/io/ProtectedStore.h"

namespace Quillane {

std::string ConnectionKeyStore::Get() {
    return ProtectedStore::Main().Get(KEY).value_or(std::string());
}

void ConnectionKeyStore::Set(std::string_view key) {
    if (key.empty())
        ProtectedStore::Main().Delete(KEY);
    else
        ProtectedStore::Main().Set(KEY, key);
}

} // namespace Quillane
