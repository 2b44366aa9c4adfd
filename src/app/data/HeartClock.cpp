/*
 * Takes hearts and gives them back with time: catchUp by the wall clock since OSTime, tick by
 * adding up dt.
 */
#include "app/data/HeartClock.h"

#include "app/data/PlayerData.h"

namespace hexwick::HeartClock {
namespace {

bool isFull(const PlayerData& player) {
    return player.getHeart() >= HEART_MAX;
}

}  // namespace

bool useHeart(PlayerData& player, std::int64_t now) {
    if (player.getHeart() == 0) return false;
    // Only a full stock starts a new period; later losses leave the running one alone.
    if (isFull(player)) player.setOSTime(now);
    player.addHeart(-1);
    return true;
}

void catchUp(PlayerData& player, std::int64_t now) {
    std::int64_t interval = now - player.getOSTime();
    // After 2.5 periods with three or more hearts missing, two come back and OSTime lands half a
    // period before now.
    while (!isFull(player) && interval >= HEART_RESTORE_TIME) {
        player.addHeart(1);
        interval = isFull(player) ? 0 : interval - HEART_RESTORE_TIME;
        player.setOSTime(now - interval);
    }
    if (!isFull(player)) player.setHeartCountTime(static_cast<double>(interval));
}

void tick(PlayerData& player, double dt, std::int64_t now) {
    if (isFull(player)) return;
    player.setHeartCountTime(player.getHeartCountTime() + dt);
    if (player.getHeartCountTime() <= HEART_RESTORE_TIME) return;

    player.setHeartCountTime(player.getHeartCountTime() - HEART_RESTORE_TIME);
    player.addHeart(1);
    // Keeps catchUp from giving this heart again.
    player.setOSTime(now);
}

}  // namespace hexwick::HeartClock
