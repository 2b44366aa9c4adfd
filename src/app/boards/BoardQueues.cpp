/*
 * Sees off pieces in two stages: removals pop at a steady pace, and drops are held back until no
 * removal is left. Entries are handles, so a piece that goes away while it waits leaves an empty
 * one, which is skipped.
 */
#include "app/boards/BoardQueues.h"

#include <algorithm>

namespace hexwick {

void BoardQueues::addRemoval(Piece& bubble, RemoveQueue queue) {
    removals[static_cast<std::size_t>(queue)].emplace_back(bubble);
}

bool BoardQueues::isRemoving() const {
    return std::ranges::any_of(removals, [](const auto& queue) { return !queue.empty(); });
}

void BoardQueues::play(PlayScene& scene, const std::function<void(RowCol)>& onPopped) {
    for (const RemoveQueue kind : {RemoveQueue::Scored, RemoveQueue::Around, RemoveQueue::NoScore}) {
        auto& queue = removals[static_cast<std::size_t>(kind)];
        if (queue.empty()) continue;
        Piece* bubble = queue.front();
        queue.pop_front();
        // An empty handle still uses up its queue's turn for this frame.
        if (!bubble) continue;
        bubble->onRemoveAnimation(scene, kind != RemoveQueue::NoScore);
        onPopped(bubble->getCell().value());
    }
    // Tested after the pops, so drops can start in the same frame as the last removal.
    if (dropFlag && !isRemoving()) playDrops(scene);
}

// The newest first. What a drop itself queues, as a pufferfish does, waits for a later frame.
void BoardQueues::playDrops(PlayScene& scene) {
    // The table is emptied before the loop, so a drop added by `onDrop` can't disturb the
    // iteration.
    const std::vector<Drop> due = std::exchange(myDropTable, {});
    for (auto drop = due.rbegin(); drop != due.rend(); ++drop) {
        if (drop->bubble) drop->bubble->onDrop(scene, drop->direction);
    }
}

}  // namespace hexwick
