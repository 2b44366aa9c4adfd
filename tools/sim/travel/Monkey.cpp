#include "sim/travel/Monkey.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "app/boards/BubbleBoard.h"
#include "app/data/PlayerData.h"
#include "app/utils/CommonEx.h"
#include "app/views/playLevelScene/HudScene.h"
#include "app/views/playLevelScene/PhysicalWorldNode.h"
#include "engine/scene/Stage.h"
#include "sim/travel/FallWatch.h"
#include "sim/travel/Traveller.h"

namespace hexwick::sim {
namespace {

constexpr std::int64_t DAY = std::int64_t{24} * 60 * 60;
constexpr double SECONDS_TO_REACH_THE_TITLE = 180;
/// What a board waits on, an item, a blast or a fall, is over in 3 s in the levels and the rushes, and in 4 s
/// in random play with items. One that stays unsettled far longer is stuck, and the level with it.
constexpr double MOST_UNSETTLED_SECONDS = 30;

/// Times the longest stretch for which the board in play has not settled. It steps with the game.
class SettleWatch final : public Node {
public:
    SettleWatch() { scheduleUpdate(); }

    void require() const {
        if (longest > MOST_UNSETTLED_SECONDS)
            throw std::runtime_error(fmt::format("a board has not settled for {:.0f} seconds", longest));
    }

private:
    void onFrameUpdate(double dt) override {
        const auto* scene = dynamic_cast<const HudScene*>(engine().stage().getScene());
        BubbleBoard* board = scene ? scene->board.get() : nullptr;
        unsettled = board && board == watched.get() && !board->isSettled() ? unsettled + dt : 0;
        watched = board;
        longest = std::max(longest, unsettled);
    }

    Handle<BubbleBoard> watched;
    double unsettled = 0;
    double longest = 0;
};

/// Half of the players are new, as that is where the tutorials and the locks are.
GameOptions makeSavedGame(std::uint64_t seed, Random& random) {
    Traveller game({.platform = random.pick(std::array{Platform::Generic, Platform::Android, Platform::WP8}),
                    .language = random.pick(std::array{"en", "cn"}),
                    .screenHeight = random.pick(std::array{800.0, 854.0, 1067.0, 1152.0}),
                    .seed = seed});
    skipToLevel(random.between(1, random.pick(std::array{5, 30, 105, LEVEL_MAX + 1})));
    playerData().addDiamond(random.pick(std::array{0, 3, 500}));
    playerData().addCoin(random.pick(std::array{-1000, 0, 50'000}));
    playerData().addHeart(-random.between(0, HEART_MAX));
    playerData().setOSTime(game.getClock().now());
    GameOptions options = game.quit();
    options.run = true;
    return options;
}

Vec2 drawPoint(Random& random) {
    return {random.real(0, screenSize().width), random.real(0, screenSize().height)};
}

/// Most of a screen is bare, so most taps are aimed: at a control of the top card, or at any.
Vec2 drawControl(Traveller& game, Random& random) {
    const BaseScene& scene = *game.findScene<BaseScene>();
    const bool staysOnCard = scene.getTopPopUp() && random.between(1, 4) > 1;
    std::vector<Node*> controls =
        findAll<Node>(staysOnCard ? static_cast<const Node&>(*scene.getTopPopUp()) : scene);
    std::erase_if(controls, [](const Node* node) {
        return !node->isTouchEnabled() || !Rect{{}, screenSize()}.contains(node->getTouchRect().center());
    });
    return controls.empty() ? drawPoint(random) : random.pick(controls)->getTouchRect().center();
}

void holdAndPressBack(Traveller& game, Vec2 point, Random& random) {
    game.press(point);
    game.step(random.between(0, 30));
    game.backKey();
    game.step(random.between(0, 60));
    game.release(point);
}

void act(Traveller& game, Random& random) {
    const int roll = random.between(1, 100);
    if (roll <= 40) return game.tap(drawControl(game, random));
    if (roll <= 72) return game.tap(drawPoint(random));
    if (roll <= 78) {
        const Vec2 from = drawPoint(random);
        return game.drag(from, drawPoint(random), 6);
    }
    if (roll <= 80) return game.turnWheel(drawPoint(random), {0, static_cast<double>(random.between(-4, 4))});
    if (roll <= 85) return game.backKey();
    if (roll <= 87) return holdAndPressBack(game, drawControl(game, random), random);
    if (roll <= 88) return game.leaveFor(random.pick(std::array<std::int64_t, 4>{1, 2000, 3 * DAY, -DAY}));
    if (roll <= 89) return game.getClock().advance(random.between(-2, 2) * DAY);
    game.goOn(10);  // Chance alone would never win a level.
}

void requireSoundBalances() {
    for (const GoodsRow& goods : GoodsType) {
        if (playerData().getAmount(static_cast<Goods>(&goods - &*GoodsType.begin())) < 0)
            throw std::runtime_error(std::string(goods.Name) + " has gone below zero");
    }
    if (playerData().getHeart() < 0 || playerData().getHeart() > HEART_MAX)
        throw std::runtime_error("the hearts are out of range");
}

/// A bubble that a trap keeps from the buckets would go on scoring for ever.
void requireFallsEnd(Traveller& game, FallWatch& watch) {
    if (const auto* field = game.find<PhysicalWorldNode>()) watch.look(*field, game.getSeconds());
    if (watch.getLongest() > LONGEST_FALL + STEP_TIME)
        throw std::runtime_error(fmt::format("a bubble has been falling for {:.1f} s", watch.getLongest()));
}

GameOptions quitAndReadBack(Traveller& game) {
    GameOptions options = game.quit();
    MemoryStorage copy = options.storage;
    if (SaveFile(copy).load(getPlatform()) != playerData().getGameData())
        throw std::runtime_error("the saved game does not read back");
    return options;
}

void returnToTitle(Traveller& game) {
    const double limit = game.getSeconds() + SECONDS_TO_REACH_THE_TITLE;
    for (; !game.isAtTitle() && !engine().isExiting(); game.goBack()) {
        if (game.getSeconds() > limit) throw std::runtime_error("the title cannot be reached");
    }
}

}  // namespace

void runMonkeyStretch(std::uint64_t seed, double minutes) {
    Random random(seed);
    GameOptions options = makeSavedGame(seed, random);
    for (double left = 60 * minutes; left > 0;) {  // The back key on the title ends a game.
        Traveller game(options);
        const SettleWatch& watch = engine().timers().add<SettleWatch>();
        FallWatch falls;
        while (game.getSeconds() < left && !engine().isExiting()) {
            act(game, random);
            game.step(random.pick(std::array{0, 0, 3, 10, 20, 30, 45, 90}));
            requireSoundBalances();
            watch.require();
            requireFallsEnd(game, falls);
        }
        left -= game.getSeconds();
        returnToTitle(game);
        watch.require();
        game.requireAllAssets();
        options = quitAndReadBack(game);
    }
}

}  // namespace hexwick::sim
