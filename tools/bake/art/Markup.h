// Plain SVG text as it is written out, with what it defines and what it leans on.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace hexwick::bake {

struct Markup {
    std::string text;
    std::set<std::string> ids;
    std::set<std::string> references;
    std::set<std::string> classes;

    void addAttribute(std::string_view name, std::string_view value);
    /// The words inside an element, or the rules inside <style>.
    void addContent(std::string_view content);
    /// Counts each url(#id) among the references.
    void noteUrls(std::string_view content);
};

}  // namespace hexwick::bake
