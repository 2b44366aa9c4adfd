/*
 * Checks the expressions that stand between double braces in a text. One table pairs texts with
 * what interpolate() makes of them, the other with a part of the error they raise, and both use
 * the same scope.
 */
#include <gmock/gmock.h>

#include "bake/art/Expression.h"
#include "bake/core/Files.h"

namespace hexwick::bake {
namespace {

// f is listed twice and the later entry wins, so the tables count on 3. The note is text: it
// prints as 01, yet adds up as 1.
const Scope SCOPE{{"f", 9.0}, {"f", 3.0}, {"colour", Value("red")}, {"note", Value("01")}};

TEST(Expression, IsWorkedOutInsideAText) {
    // Angles are in degrees, and a remainder takes the sign of the divisor, so -1 % 3 is 2. The
    // branch that is not chosen must raise no error: pick(f, 1, 2) has no third choice. Half of ff
    // is 127.5, which rounds to 80 in hexadecimal.
    const std::pair<const char*, const char*> cases[] = {
        {"x{{1 + 2 * f}} {{(1 + 2) * -f}}", "x7 -9"},
        {"{{10 - 4 - f}} {{1 / f}} {{-1 % f}}", "3 0.3333 2"},
        {"{{note}} {{note + 1}} {{colour + '_' + f}}", "01 2 red_3"},
        {"{{f ge 3 and not f > 3}} {{f lt 3 or colour != 'red'}}", "1 0"},
        {"{{f == 1 ? 'a' : f == 3 ? 'b' : 'c'}}", "b"},
        {"{{f > 2 ? 0 : pick(f, 1, 2) * colour}}", "0"},
        {"{{sin(30)}} {{cos(270)}} {{pow(2, f)}} {{round(2.5)}}", "0.5 0 8 3"},
        {"{{min(5, f, 4)}} {{clamp(f, 4, 6)}} {{pick(f, 'a', 'b', 'c')}}", "3 4 c"},
        {"{{mix(10, 20, .25)}} {{mix('#000', #ff0040, .5)}}", "12.5 #800020"},
        {"{{noise(1) != noise(2) and noise(1) == noise(1) and noise(-7) < 1}}", "1"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(interpolate(text, SCOPE), expected) << text;
}

TEST(Expression, AMistakeIsExplained) {
    // pick counts its choices from 1, so f = 3 asks for one more than the two given.
    const std::pair<const char*, const char*> cases[] = {
        {"{{g + 1}}", "unknown variable 'g'"}, {"{{tan(1)}}", "unknown function 'tan'"},
        {"{{mix(1, 2)}}", "cannot take 2"},    {"{{colour * 2}}", "'red' is not a number"},
        {"{{pick(f, 1, 2)}}", "no choice 3"},  {"{{1 / 0}}", "finite"},
        {"{{(1 + 2}}", ") is missing"},        {"{{1 2}}", "unexpected '2'"},
        {"{{f +}}", "a value is missing"},     {"{{f", "}} is missing"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { interpolate(each.first, SCOPE); },
                    testing::ThrowsMessage<BakeError>(testing::HasSubstr(each.second)));
    }
}

}  // namespace
}  // namespace hexwick::bake
