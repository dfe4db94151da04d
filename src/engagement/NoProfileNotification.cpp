/*
 * Composes one fixed reminder and passes it to the scheduler.
 */
#include "engagement/NoProfileNotification.h"

#include "engagement/NotificationScheduler.h"

namespace Quillane {

NotificationInfo NoProfileNotification::Info() {
    // The last braces are days, hours, minutes, seconds: seven days after scheduling, once. It
    // returns only if scheduled again.
    return {"Le saviez-vous ?",
            "Saviez-vous que 15 minutes de lecture 📖 par jour améliorent considérablement l’apprentissage de "
            "la lecture ? Quillane attend vos champions 🏆!",
            {7, 0, 0, 0}};
}

void NoProfileNotification::ScheduleNoProfile() {
    NotificationScheduler::Schedule(Info());
}

} // namespace Quillane
