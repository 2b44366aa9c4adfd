/*
 * Drives the drawing reader from template text to finished SVG. The fixture writes one small kit
 * to a scratch folder, read() wraps a body in an svg element and expands it against that kit, and
 * the tests look for fragments of the result or for the text of a BakeError. Each test gets a new
 * folder, so a file that one test adds to the kit does not reach the next.
 */
#include <gmock/gmock.h>

#include "bake/art/Drawing.h"
#include "bake/art/Kit.h"
#include "support/ScratchFolder.h"

namespace hexwick::bake {
namespace {

using testing::HasSubstr;
using testing::Not;

// The braces inside the style's comment must not be taken for a rule. The coin reaches the gold
// gradient through its class, while nothing in the coin leads to wood, so a test can tell what was
// pulled in from what was left behind.
constexpr std::string_view KIT = R"svg(<svg>
  <style>/* a {comment} */ .gold { fill: url(#gold) } .wood { fill: url(#wood) }</style>
  <linearGradient repeat="name=gold|wood" id="{{name}}"/>
  <symbol id="coin"><circle class="gold" r="1"/></symbol>
  <?let pole="7"?>
  <template id="flag" cloth="red" wave="0"><path fill="{{cloth}}" d="M{{wave}},{{pole}}"/></template>
</svg>)svg";

class DrawingTest : public testing::Test {
protected:
    DrawingTest() { folder.write("kit/base.svg", KIT); }

    std::vector<Picture> read(const std::string& body, const std::string& instructions = "") {
        const std::string text = instructions + "\n<svg width='4' height='4'>\n" + body + "</svg>";
        return readDrawings({folder.write("thing.svg", text)}, Kit(folder.pathOf("kit")));
    }

    std::string svgOf(const std::string& body) { return read(body).at(0).svg; }

    ScratchFolder folder;
};

TEST_F(DrawingTest, ListsGoInStepAndLinesMultiply) {
    // The lists c and ink share one instruction and advance together, giving two pairs; f stands
    // in its own and multiplies them to four pictures. Picture 2 is b_1: ink is #222, half is 1 /
    // 2 = 0.5 and t is 1.5.
    const auto pictures = read("<g fill='{{ink}}' x='{{t}}'/>",
                               "<?bake name='{{c}}_{{f}}'?><?each c='a|b' ink='#111|#222'?>"
                               "<?each f='1..2'?><?let half='f / 2' t='half + 1'?>");
    std::vector<std::string> names;
    names.reserve(pictures.size());
    for (const Picture& picture : pictures) names.push_back(picture.name);
    EXPECT_THAT(names, testing::ElementsAre("a_1", "a_2", "b_1", "b_2"));
    EXPECT_THAT(pictures[2].svg, HasSubstr(R"(<g fill="#222" x="1.5">)"));
}

TEST_F(DrawingTest, RepeatsDropsAndCalls) {
    // k runs over 1, 2, 3 beside y = 7, 8, 9. The copy dropped at k = 2 still uses up its 8, so 7
    // and 9 remain.
    EXPECT_THAT(svgOf("<?let n='3'?><g repeat='k=1..n; y=7|8|9' if='k != 2' y='{{y}}'/>"),
                HasSubstr(R"(</style><g y="7"></g><g y="9"></g><defs>)"));
    // wave replaces the template's default and cloth keeps its own. opacity is no parameter of the
    // template, so it lands on the group around the copy. The 7 comes from the kit's own variable.
    EXPECT_THAT(svgOf("<call template='flag' wave='{{1 + 1}}' opacity='.5'/>"),
                HasSubstr(R"(<g opacity=".5"><path fill="red" d="M2,7"></path></g>)"));
    // A template in the drawing wins over the kit's template of the same id.
    EXPECT_THAT(svgOf("<template id='flag'><own/></template><call template='flag'/>"), HasSubstr("<own>"));
    EXPECT_THAT(svgOf("<text>{{'a'}} &amp; b</text>"), HasSubstr("<text>a &amp; b</text>"));
}

TEST_F(DrawingTest, TakesOnlyWhatItReachesFromTheKit) {
    EXPECT_THAT(svgOf("<use href='#coin'/>"),
                testing::AllOf(HasSubstr(".gold {"), HasSubstr(R"(id="gold")"), Not(HasSubstr("wood"))));
    EXPECT_THAT(svgOf("<radialGradient id='gold'/><use href='#coin'/>"), Not(HasSubstr("linearGradient")));
}

TEST_F(DrawingTest, AnErrorNamesTheFileAndTheProblem) {
    const struct {
        std::string body, instructions, message;
    } cases[] = {
        {"<use href='#nothing'/>", "", "thing.svg: #nothing is not defined"},
        {"<g style='fill: url(#nothing)'/>", "", "thing.svg: #nothing is not defined"},
        {"<g><?let a='1'?></g>\n<g x='{{a}}'/>", "", "thing.svg:4: unknown variable 'a'"},
        {"<g>", "", "thing.svg:3: Start-end tags mismatch"},
        {"<call template='flog'/>", "", "thing.svg:3: unknown template 'flog'"},
        {"<template id='t'><call template='t'/></template><call template='t'/>", "", "calls itself"},
        {"", "<?each a='1|2' b='1'?>", "thing.svg:1: 'b' has 1 values but 'a' has 2"},
        {"", "<?each f='1..2'?>", "two variants are named thing"},
        {"", "<?bake name='/../out'?>", "can't be named"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { read(each.body, each.instructions); },
                    testing::ThrowsMessage<BakeError>(HasSubstr(each.message)));
    }
    // The body is empty and uses no coin: two kit files that define the same id are an error in
    // themselves.
    folder.write("kit/more.svg", "<svg><g id='coin'/></svg>");
    EXPECT_THAT([&] { read(""); }, testing::ThrowsMessage<BakeError>(HasSubstr("#coin is also defined in")));
}

}  // namespace
}  // namespace hexwick::bake
