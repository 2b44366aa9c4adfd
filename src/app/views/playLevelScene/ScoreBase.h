// What the score keepers of levels and of rushes share: points and their floating numbers, the combo
// with the bumpers that it earns, and the count of fever time. A child of the play scene, at its origin.
#pragma once

#include <map>

#include "app/play/ScoreKeeper.h"
#include "engine/scene/Node.h"

namespace hexwick {

class HudScene;
class ScoreDisplay;

/// Where in the drop field points come from: a bumper's slot, or a bucket.
struct ScoreSource {
    enum class Type { ZHANGYU, TONG } scoreType;
    int index;

    auto operator<=>(const ScoreSource&) const = default;
};

class ScoreBase : public Node, public ScoreKeeper {
public:
    const PlayTally& getTally() const final { return tally; }
    void countShot() { ++tally.useBubble; }
    void setUseItem() { tally.useItem = true; }
    /// The result has been recorded: what still bursts or falls scores no more.
    void closeTally() { isClosed = true; }

    void addScore(int points, Vec2 at) final;
    /// The points of one source add up in its number for as long as that shows.
    void addScore(int points, Vec2 at, ScoreSource source);

    int getComboCount() const final { return comboCount; }
    void updateComboCount(bool add) final;

    bool isTargetComplete() const final { return targetComplete; }

    /// Whether shots can run out.
    virtual bool hasBudget() const = 0;
    /// In fever time both are about the fever shots instead.
    int getBubbleAmount() const final;
    void changeBubbleAmount(int by) final;

    /// The launcher has run dry.
    virtual void onBubbleUsedUp() {}
    virtual bool isBubbleUsedUp() const { return false; }

    void startHeroMode();
    void endHeroMode() { heroCount = 0; }

protected:
    ScoreBase(HudScene& scene, int bubbleAmount);

    virtual void onScoreChanged() = 0;

    HudScene& scene;
    PlayTally tally;
    bool targetComplete = false;

private:
    /// False once the tally is closed.
    bool credit(int points);
    void growCombo();

    std::map<ScoreSource, Handle<ScoreDisplay>> liveDisplays;
    int bubbleAmount;
    int bubbleAmountHero = 0;
    int comboCount = 0;
    int heroCount = 0;  ///< Bursting shots towards the next fever time.
    bool isClosed = false;
};

}  // namespace hexwick
