#pragma once

namespace Quillane {

class NotificationsCanceller {
public:
    // Every pending reminder forgotten, every shown one taken back.
    static void CancelAllNotifications();
};

} // namespace Quillane
