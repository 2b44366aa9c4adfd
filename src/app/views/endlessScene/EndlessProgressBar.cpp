/*
 * Turns the seconds left into a fill length, a fill colour and the text and place of the time
 * bubble. An update picks the colour first, since that may replace the fill, and then sets the
 * length on whichever fill is there.
 */
#include "app/views/endlessScene/EndlessProgressBar.h"

#include <cmath>

#include <fmt/core.h>

#include "app/string/CustomLabel.h"
#include "app/views/playLevelScene/ProgressFill.h"
#include "engine/scene/Sprite.h"

namespace hexwick {
namespace {

constexpr double FILL_TRAVEL = 207;

// The limits are in seconds, not shares of the bar: 15 seconds is yellow on a long bar and on a
// short one.
std::string_view getColorFor(double seconds) {
    if (seconds >= 20) return "green";
    return seconds >= 10 ? "yellow" : "red";
}

}  // namespace

std::string getTimeText(double seconds) {
    // Rounding up keeps "0:00" for when no time is left: 0.3 reads "0:01", and 125.2 becomes 126,
    // or "2:06".
    const int whole = static_cast<int>(std::ceil(seconds));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

EndlessProgressBar::EndlessProgressBar()
    : timeBubble(add<Node>({.z = 2})),
      timeLabel(timeBubble.add<CustomLabel>({.at = {0, -2}, .z = 1}, AllFont::Instruction_Small_White)) {
    add<Sprite>({.anchor = Anchor::TOP_LEFT}, "#progress_bar_fill_bg.png");
    timeBubble.add<Sprite>({}, "#time_bg.png");
    updateTimeLabel(0, 1);
}

void EndlessProgressBar::updateSocreBar(double value) {
    if (!maxValue) return;
    // Time above the maximum leaves the bar full, while the label still tells the real time.
    const double percentage = std::min(value / *maxValue, 1.0);
    changeColor(getColorFor(value));
    fill->setPercentage(percentage);
    updateTimeLabel(value, percentage);
}

void EndlessProgressBar::changeColor(std::string_view newColor) {
    if (std::exchange(color, newColor) == newColor) return;
    removeIfAny(fill);
    fill = add<ProgressFill>({.z = 1}, fmt::format("#progress_bar_fill_{}.png", color), FILL_TRAVEL);
}

void EndlessProgressBar::updateTimeLabel(double value, double percentage) {
    timeBubble.setVisible(percentage > 0);
    timeBubble.setPosition({28 + FILL_TRAVEL * percentage, -40});
    timeLabel.setText(getTimeText(value));
}

}  // namespace hexwick
