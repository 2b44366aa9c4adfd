// The time bar of a rush: a fill that shrinks and changes colour, with the time left in a bubble at its end.
// Its origin is its top left corner. Owned by the top bar.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace hexwick {

class CustomLabel;
class ProgressFill;

/// Rounded up, as "2:06".
std::string getTimeText(double seconds);

class EndlessProgressBar final : public Node {
public:
    EndlessProgressBar();

    /// The time that counts as a full bar. Until there is one, the bar stands still.
    void setMaxValue(double value) { maxValue = value; }
    void updateSocreBar(double value);

    /// Of the fill: "green", "yellow" or "red".
    std::string_view getColor() const { return color; }

private:
    void changeColor(std::string_view newColor);
    void updateTimeLabel(double value, double percentage);

    std::optional<double> maxValue;
    std::string_view color;
    Handle<ProgressFill> fill;
    Node& timeBubble;
    CustomLabel& timeLabel;
};

}  // namespace hexwick
