// The pictures, glyphs and sounds that were asked for and not found. Play goes on without them, but a
// test fails when any was met. The engine owns the list.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace hexwick {

class MissingAssets {
public:
    /// Notes the name, and logs it the first time.
    void report(std::string_view name);

    const std::set<std::string, std::less<>>& getNames() const { return names; }

private:
    std::set<std::string, std::less<>> names;
};

}  // namespace hexwick
