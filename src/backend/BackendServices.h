#pragma once

namespace Quillane {

// Puts the backend client in place before the first call: the account as the shell's account state,
// the analytics bridge, the connection error modal and the session refresh (both kept across loads).
void StartBackendServices();

} // namespace Quillane
