/*
 * Gathers the shared templates, definitions and style rules of a folder, and adds to a drawing
 * just those that it needs. The constructor sorts the pieces of each file into rules and
 * definitions. complete() then starts from the drawing's references and classes, and reach()
 * follows them through the kit until nothing new turns up.
 */
#include "bake/art/Kit.h"

#include <algorithm>

#include <fmt/core.h>

#include "bake/core/Text.h"

namespace hexwick::bake {
namespace {

/// The rules inside a <style> element, without their comments.
std::string styleSheetOf(const std::string& element) {
    const size_t start = element.find('>') + 1;
    std::string sheet = element.substr(start, element.rfind('<') - start);
    for (size_t open = sheet.find("/*"); open != sheet.npos; open = sheet.find("/*", open)) {
        const size_t close = sheet.find("*/", open);
        sheet.erase(open, close == sheet.npos ? close : close + 2 - open);
    }
    return sheet;
}

std::set<std::string> classesIn(std::string_view selector) {
    std::set<std::string> classes;
    const std::vector<std::string_view> pieces = split(selector, '.');
    // What precedes the first dot is no class, so counting starts at 1: "g.card.red > b" gives
    // card and red.
    for (size_t i = 1; i < pieces.size(); ++i) {
        classes.emplace(pieces[i].substr(0, pieces[i].find_first_of(" \t\n,>+~:[#")));
    }
    return classes;
}

}  // namespace

Kit::Kit(const Path& folder) {
    const std::vector<Path> paths = listFiles(folder, ".svg");
    // All templates are gathered before any file is expanded, so a file can call one from a file
    // that comes later.
    for (const Path& path : paths) addTemplates(files.emplace_back(path));
    // Steps along with `files`, which was filled in the same order, to name each definition's
    // file.
    auto path = paths.begin();
    for (const SvgFile& file : files) {
        for (Markup& markup : expandSeparately(file, templates)) {
            if (markup.text.starts_with("<style")) {
                addRules(styleSheetOf(markup.text));
            } else {
                addDefinition(std::move(markup), path->string());
            }
        }
        ++path;
    }
}

std::string Kit::complete(const Markup& body) const {
    Needs needs;
    reach(body, body, needs);
    // The kit's rules come first and its definitions last, so that the drawing's own win over both.
    std::string text = "<style>";
    for (const size_t rule : needs.rules) text += rules[rule].markup.text;
    text += "</style>" + body.text + "<defs>";
    for (const size_t definition : needs.definitions) text += definitions[definition].markup.text;
    return text + "</defs>";
}

void Kit::addTemplates(const SvgFile& file) {
    for (const auto& [id, part] : templatesOf(file)) {
        const auto [known, isNew] = templates.emplace(id, part);
        if (isNew) continue;
        throw BakeError(fmt::format("{}: template '{}' is also defined at {}", file.placeOf(part.element), id,
                                    known->second.file->placeOf(known->second.element)));
    }
}

void Kit::addDefinition(Markup markup, const std::string& file) {
    for (const std::string& id : markup.ids) {
        // The size is the index that this definition gets below, so it must be added after its
        // ids. One without an id is never found by reach().
        const auto [known, isNew] = definitionOfId.emplace(id, definitions.size());
        if (isNew) continue;
        throw BakeError(
            fmt::format("{}: #{} is also defined in {}", file, id, definitions[known->second].file));
    }
    definitions.push_back({std::move(markup), file});
}

void Kit::addRules(std::string_view styleSheet) {
    // The split takes the closing brace away, so it is put back on each rule.
    for (const std::string_view text : split(styleSheet, '}')) {
        if (text.empty()) continue;
        Rule rule{.classes = classesIn(text.substr(0, text.find('{')))};
        rule.markup.text = std::string(text) + '}';
        // reach() follows a rule's references as it does a drawing's, so they have to be noted
        // here.
        rule.markup.noteUrls(text);
        rules.push_back(std::move(rule));
    }
}

void Kit::reach(const Markup& markup, const Markup& body, Needs& needs) const {
    for (const std::string& id : markup.references) {
        // The drawing's own definition of an id is used, and the kit's is not brought in.
        if (body.ids.contains(id)) continue;
        const auto found = definitionOfId.find(id);
        if (found == definitionOfId.end()) throw BakeError(fmt::format("#{} is not defined", id));
        // Only a first visit goes deeper, so definitions that refer to each other in a circle come
        // to an end.
        if (needs.definitions.insert(found->second).second)
            reach(definitions[found->second].markup, body, needs);
    }
    const auto isUsed = [&](const std::string& name) { return markup.classes.contains(name); };
    for (size_t i = 0; i < rules.size(); ++i) {
        // A rule without classes is always taken. Otherwise one class in use is enough, so ".a .b"
        // comes along for b alone.
        const bool applies = rules[i].classes.empty() || std::ranges::any_of(rules[i].classes, isUsed);
        if (applies && needs.rules.insert(i).second) reach(rules[i].markup, body, needs);
    }
}

}  // namespace hexwick::bake
