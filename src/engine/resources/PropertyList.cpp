/*
 * Turns the element tree from parseXml into JSON by recursion: Reader::value picks a conversion by
 * tag, and the containers call it again for what they hold. Input that doesn't fit throws a
 * FileError, so a caller gets a whole list or none.
 */
#include "engine/resources/PropertyList.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/resources/Xml.h"

namespace hexwick {
namespace {

using nlohmann::json;

constexpr int MAX_DEPTH = 32;

class Reader {
public:
    explicit Reader(std::string_view fileName) : fileName(fileName) {}

    json value(pugi::xml_node element, int depth) const {
        // Bounds the recursion: the root is at depth 0, so depth 32 is still read and 33 throws.
        if (depth > MAX_DEPTH) throw FileError(fileName, "nested too deeply");
        const std::string_view tag = element.name();
        if (tag == "dict") return dictionary(element, depth);
        if (tag == "array") return array(element, depth);
        if (tag == "integer") return number<std::int64_t>(element);
        if (tag == "real") return number<double>(element);
        if (tag == "true" || tag == "false") return tag == "true";
        if (tag == "string" || tag == "data" || tag == "date") return element.child_value();
        throw FileError(fileName, fmt::format("expected a value, found <{}>", tag));
    }

private:
    json dictionary(pugi::xml_node element, int depth) const {
        json entries = json::object();
        // Keys and values alternate as siblings, so a round moves on by two. A last key without a
        // value hands value() an empty node, which throws; a repeated key keeps its last value.
        for (auto key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
            if (std::string_view(key.name()) != "key") throw FileError(fileName, "a value has no key");
            entries[key.child_value()] = value(key.next_sibling(), depth + 1);
        }
        return entries;
    }

    json array(pugi::xml_node element, int depth) const {
        json items = json::array();
        for (const pugi::xml_node item : element) items.push_back(value(item, depth + 1));
        return items;
    }

    template <class T>
    T number(pugi::xml_node element) const {
        const std::string_view text = element.child_value();
        const char* last = text.data() + text.size();
        T parsed{};
        const auto [end, error] = std::from_chars(text.data(), last, parsed);
        // The whole text must be used up: "12px" stops at the p and fails, as do an empty text, an
        // overflow and a real written as inf or nan.
        if (error == std::errc{} && end == last && std::isfinite(parsed)) return parsed;
        throw FileError(fileName, fmt::format("\"{}\" is not a valid <{}>", text, element.name()));
    }

    std::string_view fileName;
};

}  // namespace

json parsePropertyList(std::string_view text, std::string_view fileName) {
    const pugi::xml_document document = parseXml(text, fileName);
    // Without a plist element the first child is null too, so one test covers a missing and an
    // empty one.
    const pugi::xml_node root = document.child("plist").first_child();
    if (!root) throw FileError(fileName, "not a property list");
    return Reader(fileName).value(root, 0);
}

}  // namespace hexwick
