/*
 * Builds up SVG text and, as each piece is appended, records the ids it defines, the classes it
 * carries and the ids it points to, so that nobody has to parse the text again.
 */
#include "bake/art/Markup.h"

#include "bake/core/Text.h"

namespace hexwick::bake {
namespace {

void appendEscaped(std::string& text, std::string_view raw) {
    for (const char letter : raw) {
        switch (letter) {
            case '&': text += "&amp;"; break;
            case '<': text += "&lt;"; break;
            case '"': text += "&quot;"; break;
            default: text += letter;
        }
    }
}

}  // namespace

void Markup::addAttribute(std::string_view name, std::string_view value) {
    if (name == "id") ids.emplace(value);
    if (name.ends_with("href") && value.starts_with('#')) references.emplace(value.substr(1));
    if (name == "class") {
        for (const std::string_view word : split(value, ' ')) classes.emplace(word);
    }
    text.append(" ").append(name).append("=\"");
    addContent(value);
    text += '"';
}

void Markup::addContent(std::string_view content) {
    noteUrls(content);
    appendEscaped(text, content);
}

// Cuts the content down past each match, so the search always moves on. From "url(#a) url(#b)" it
// notes a and b; without a closing bracket the rest of the content becomes the id.
void Markup::noteUrls(std::string_view content) {
    constexpr std::string_view OPENING = "url(#";
    for (size_t start = content.find(OPENING); start != content.npos; start = content.find(OPENING)) {
        content.remove_prefix(start + OPENING.size());
        references.emplace(content.substr(0, content.find(')')));
    }
}

}  // namespace hexwick::bake
