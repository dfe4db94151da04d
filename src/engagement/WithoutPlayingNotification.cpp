/*
 * Picks one of a fixed table of texts at random and schedules it with a short delay. The table is
 * built on first use and shared by later calls.
 */
#include "engagement/WithoutPlayingNotification.h"

#include "engagement/NotificationScheduler.h"
#include "progression/Random.h"

namespace Quillane {

const std::array<WithoutPlayingNotification::Texts, 3>& WithoutPlayingNotification::Pairs() {
    static const std::array<Texts, 3> pairs = {{
        {"Fenouil le Renard 🦊 vous attend !",
         "Retrouvez vite Fenouil le Renard 🦊 pour apprendre à lire 📖 tout en s’amusant ! "},
        {"Avec Quillane, la lecture 📚 est un jeu d'enfant !",
         "Les parents n’ont plus qu’à suivre les progrès de leurs champions 🏅!"},
        {"🌟 Avec Quillane, apprendre à lire est un jeu d’enfant !",
         "15 minutes de lecture 📖 par jour pour devenir un 🏆 de la lecture !"},
    }};
    return pairs;
}

NotificationInfo WithoutPlayingNotification::Info(int i) {
    // Valid indexes are 0 to 2. at() throws std::out_of_range for others, a negative one included,
    // as the cast makes it huge.
    const Texts& pair = Pairs().at(static_cast<std::size_t>(i));
    return {pair.title, pair.text, {0, 0, 10, 0}};
}

void WithoutPlayingNotification::ScheduleNotification() {
    // The bound follows the table's size, so a pair added there joins the draw.
    NotificationScheduler::Schedule(Info(Random::Range(0, static_cast<int>(Pairs().size()))));
}

} // namespace Quillane
