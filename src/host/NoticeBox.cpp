/*
 * Puts a note into the running scene just above the top edge of the screen, from where its own
 * chain of actions slides it in, holds it, slides it out and removes it. The caller therefore
 * keeps no handle to it. Notes are found again by their type when a new one has to replace them.
 */
#include "host/NoticeBox.h"

#include "app/data/GlobalData.h"
#include "app/string/CustomLabel.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace hexwick {
namespace {

constexpr int NOTICE_ZORDER = NO_TOUCH_ZORDER + 1;
constexpr Size PANEL{440, 150};
constexpr Rect PANEL_CENTER{31.5, 31.5, 40, 40};
constexpr double TEXT_WIDTH = 380;
constexpr double TITLE_Y = 34;
constexpr double TEXT_Y = -18;
// The centre starts 75 above the edge and drops 158 to rest 83 below it, which leaves a gap of 8
// over the panel.
constexpr double DROP = PANEL.height + 8;
constexpr double SLIDE_TIME = 0.3;
constexpr double READING_TIME = 4;

class NoticeBox final : public Node {
public:
    NoticeBox(const std::string& title, const std::string& text) {
        add<NineSlice>({}, "#popup_bg.png", PANEL_CENTER, PANEL);
        add<CustomLabel>({.at = {0, TITLE_Y}}, AllFont::Instruction_Big, title);
        add<CustomLabel>({.at = {0, TEXT_Y}}, AllFont::Instruction_Small.wrappedAt(TEXT_WIDTH), text);
        // The two moves cancel out, and removal must come last; the whole run takes 0.3 + 4 + 0.3
        // = 4.6 seconds.
        run(sequence(sineOut(moveBy(SLIDE_TIME, {0, -DROP})), wait(READING_TIME),
                     sineIn(moveBy(SLIDE_TIME, {0, DROP})), removeSelf()));
    }
};

}  // namespace

void showNotice(const std::string& title, const std::string& text) {
    Scene* scene = engine().stage().getScene();
    if (!scene) return logLine(title + ": " + text);

    for (NoticeBox* earlier : findAll<NoticeBox>(*scene)) earlier->remove();
    const Vec2 aboveScreen{screenCenter().x, screenSize().height + PANEL.height / 2};
    scene->add<NoticeBox>({.at = aboveScreen, .z = NOTICE_ZORDER}, title, text);
}

}  // namespace hexwick
