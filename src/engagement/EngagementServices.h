#pragma once

namespace Quillane {

// The reminders' services, on a persistent object of their own ("Notifications").
void StartEngagementServices();

} // namespace Quillane
