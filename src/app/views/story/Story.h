// A story as a table: its stages, and the pictures that each brings onto the panel.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/string/LangEx.h"
#include "engine/scene/Node.h"

namespace hexwick {

/// How a picture comes in: what it looks like when it is made, and what it does then.
struct StoryEntry {
    Action action;
    Vec2 scale{1, 1};
    double opacity = OPAQUE;
    double rotation = 0;
};

struct StoryPicture {
    std::string_view name;  ///< Between "story/story_" and ".png".
    Vec2 anchor;
    int z;
    Vec2 start;  ///< From the panel's centre.
    double at;   ///< Seconds after the first picture of its stage.
    StoryEntry entry;
    std::optional<Action> idle{};  ///< From the end of its entry on.
    std::optional<Action> exit{};  ///< For the next stage that clears. Without one it stays to the end.
    bool mirrored = false;
};

/// When the pictures that have an exit take it, as the last caption fades.
enum class Clearing { Never, WithCaption, AfterCaption };

/// What one press shows, in this order, once the last caption has gone.
struct StoryStage {
    Clearing clearing = Clearing::Never;
    std::vector<StoryPicture> pictures{};
    double pause = 0;
    std::optional<Phrase> caption{};
};

/// Stories count from 1. Any other number has no stages.
std::vector<StoryStage> getStoryStages(int story);

}  // namespace hexwick
